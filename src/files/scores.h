// The five place files and the others file: ranking a result and reading them back.
#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace ruk {

inline constexpr int kPlaces = 5;

// "nej1.dat" .. "nej5.dat", in the working directory.
QString placeFileName(int place);
QString othersFileName(); // "nejost.dat"
// "nej.lock", beside them: an empty file that games sharing the folder lock
// while they file a result. Made by the first filing, never removed, and
// never written to.
QString lockFileName();

// How long a filing waits for another game's to end before it goes on
// without the lock. A filing takes milliseconds; a lock held longer belongs to
// a game that is stopped or hung, or to somebody holding it on purpose, and a
// result filed past it loses nothing unless that game wakes mid-step, while
// one given up would be lost every time. The window does not answer while a
// filing waits, so the wait is short.
inline constexpr std::chrono::milliseconds kScoreLockWait{2000};

// Files a finished game's score, given as the score label's text, under the
// name: into the first place whose stored score it beats, else appended to the
// others file. Every failure is passed over silently: the player is told
// nothing, and the caller only learns whether the result was filed (true also
// when the file holds it but the medium did not confirm the folder's entry).
// Scores compare as whole numbers (a sign and decimal digits, blanks around
// allowed); any other text, the empty one included, counts as 0. A missing or
// unreadable place is judged by the nearest readable place above it.
// A result that takes a place overwrites it: nothing moves down, so the result
// that held the place is lost, neither in a lower place nor in the others file.
// A place file is replaced whole, and neither it nor the others file is ever
// left half written. The whole step, from reading the first place to the end
// of the write, holds the lock file's lock (flock), so two games filing in one
// folder at once each see the other's result; where the lock file cannot be
// made or opened (a folder the player may not write, another user's file
// closed to the player, anything but a plain file), the result is filed
// without it.
bool rankResult(const QString &scoreText, const QString &name, const QDateTime &now);

struct PlaceRecord {
    QString score;
    QString name;
};

// The first two fields of a place file; nothing when it is missing, unreadable
// or holds fewer than two fields.
std::optional<PlaceRecord> readPlace(int place);

struct OthersReading {
    std::optional<QString> last; // the last record read; none if the file gave none
    bool reached = false;        // whether the asked-for record exists
};

// Reads records 1 to number of the others file, as the browser pages.
OthersReading readOthers(int number);

} // namespace ruk
