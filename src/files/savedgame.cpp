// The saved game: written whole or not at all, loaded all or nothing.
#include "savedgame.h"

#include "recordfile.h"

#include <cerrno>

namespace ruk {

namespace {

const QString kTagLine = QStringLiteral(" RUK");
const QString kVersionLine = QStringLiteral(" Verze 1.0");
const QString kVersion = QStringLiteral("Verze 1.0");

bool damaged(const TextRecordFile &input)
{
    const auto failure = input.readFailure();
    return failure == TextRecordFile::ReadFailure::Damaged
        || failure == TextRecordFile::ReadFailure::ReadError;
}

} // namespace

SaveStatus saveGame(const QString &path, const QStringList &cells)
{
    // A board of any other size is a caller's mistake; better no file than a
    // file that loads as a different board.
    if (cells.size() != kSavedCells)
        return SaveStatus::WriteFailed;

    TextRecordFile::closeAllFiles();
    TextRecordFile file;
    if (!file.openForOutput(path)) {
        // A full medium may refuse even the empty new file; that is no
        // matter of the name or the rights, and the player should hear so.
        const int error = file.lastError();
        if (error == ENAMETOOLONG)
            return SaveStatus::NameTooLong;
        return error == ENOSPC || error == EDQUOT ? SaveStatus::WriteFailed
                                                  : SaveStatus::CannotCreate;
    }
    bool written = file.writeUnquoted(kTagLine) && file.writeUnquoted(kVersionLine);
    for (const QString &cell : cells)
        written = written && file.writeValue(cell);
    const bool closed = file.closeFile();
    if (written && closed)
        return SaveStatus::Saved;
    // Once renamed the file is the new game, whatever failed after.
    return written && file.targetReplaced() ? SaveStatus::SavedNotSynced : SaveStatus::WriteFailed;
}

LoadedGame readSavedGame(TextRecordFile &input)
{
    // The tag line is never looked at.
    if (!input.readField())
        return {damaged(input) ? LoadStatus::Incomplete : LoadStatus::WrongVersion, {}};
    const std::optional<QString> version = input.readField();
    if (!version)
        return {damaged(input) ? LoadStatus::Incomplete : LoadStatus::WrongVersion, {}};
    if (*version != kVersion)
        return {LoadStatus::WrongVersion, {}};

    QStringList cells;
    cells.reserve(kSavedCells);
    for (int cell = 1; cell <= kSavedCells; ++cell) {
        std::optional<QString> text = input.readField();
        if (!text)
            return {LoadStatus::Incomplete, {}};
        cells.append(*text);
    }
    return {LoadStatus::Loaded, cells};
}

LoadedGame loadGame(const QString &path)
{
    TextRecordFile::closeAllFiles();
    TextRecordFile file;
    if (!file.openForInput(path))
        return {LoadStatus::CannotOpen, {}};
    return readSavedGame(file);
}

} // namespace ruk
