// The saved game: a tag line, a version line and the 81 cell texts, one a line.
#pragma once

#include <QString>
#include <QStringList>

namespace ruk {

inline constexpr int kSavedCells = 81;

enum class SaveStatus {
    Saved,
    // The file holds the new game, but the medium did not confirm the
    // folder's new entry: after a power cut the name may still hold the old
    // file, or none.
    SavedNotSynced,
    CannotCreate, // empty name, missing folder, a folder as the name, no right to
                  // write, a link the system would not follow for the player
    NameTooLong,  // a name or path longer than the file system takes
    WriteFailed,  // the medium refused the write or had no room even to begin
                  // it; the old file is untouched
};

// Writes the cells (cell 1 first) to path; any earlier file there is replaced
// only once the new one is complete. A list of other than 81 cells writes
// nothing and gives WriteFailed.
SaveStatus saveGame(const QString &path, const QStringList &cells);

enum class LoadStatus {
    Loaded,
    CannotOpen,   // missing, unreadable, not a plain file
    WrongVersion, // the second field is not "Verze 1.0", or the file ends before it
    Incomplete,   // the file ends before the last cell, or a field is far too long
};

struct LoadedGame {
    LoadStatus status = LoadStatus::CannotOpen;
    QStringList cells; // all 81 when Loaded, else empty: a load is all or nothing
};

LoadedGame loadGame(const QString &path);

class TextRecordFile;

// loadGame() on a record file that is already open for input (a file or bytes
// in memory); reads from its first field on.
LoadedGame readSavedGame(TextRecordFile &input);

} // namespace ruk
