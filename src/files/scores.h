// The five place files and the others file: ranking a result and reading them back.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace ruk {

inline constexpr int kPlaces = 5;

// "nej1.dat" .. "nej5.dat", in the working directory.
QString placeFileName(int place);
QString othersFileName(); // "nejost.dat"

// Files a finished game's score, given as the score label's text, under the
// name: into the first place whose stored score it beats, else appended to the
// others file. Every failure is passed over silently: the player is told
// nothing, and the caller only learns whether the result was filed.
// Scores compare as whole numbers (a sign and decimal digits, blanks around
// allowed); any other text, the empty one included, counts as 0. A missing or
// unreadable place is judged by the nearest readable place above it. A place
// file is replaced whole, and neither it nor the others file is ever left half
// written.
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
