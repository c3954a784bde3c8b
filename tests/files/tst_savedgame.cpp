// Saved games: the exact file image, what loads and what does not, and saves that fail.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/recordfile.h"
#include "files/savedgame.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace ruk;

using namespace testfiles;

namespace {

// The start board by rows, top to bottom; the file holds it column by column.
const char *const kStartRows[9] = {
    "XOXOXXOXX", "OXOOOXOOO", "XOXOXOXOX", "XOOOOXOXO", "XOXXOXXXX",
    "XOXOXOXOX", "XXOXOXOXO", "XOXOXOXOO", "OXOOXOXXX",
};

// Turns kStartRows into the file's column-by-column order, because the outer loop walks columns.
// Index column*9+row holds kStartRows[row][column]: index 1 is row 1 of column 0, 'O', and index 9
// is row 0 of column 1, also 'O'. The result is 81 one-letter strings.
QStringList startCells()
{
    QStringList cells;
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row)
            cells << QString(QChar::fromLatin1(kStartRows[row][column]));
    return cells;
}

// Ends every line with CR LF, the last one included, so an empty list gives an empty array and a
// list of one empty line gives just "\r\n".
QByteArray fileOf(const QByteArrayList &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Encodes each cell with encodeRecordText, the encoder the expected images are built from, so
// whatever it does with quotes, commas or characters is taken as right.
QByteArrayList cellLines(const QStringList &cells)
{
    QByteArrayList lines;
    for (const QString &cell : cells)
        lines << encodeRecordText(cell);
    return lines;
}

} // namespace

// Every test works with relative paths and lists QDir() expecting only its own files, so it relies
// on the scratch directory made in init being the working directory while it lives.
class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startBoardImage();
    void roundTrip();
    void load_data();
    void load();
    void cannotOpen_data();
    void cannotOpen();
    void loadClosesOpenFiles();
    void cannotCreate_data();
    void cannotCreate();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void folderThatCannotBeListed();
    void wrongCellCount();

private:
    std::unique_ptr<testfiles::ScratchDirectory> m_dir;
};

void TestSavedGame::init()
{
    // QtTest calls init before every data row as well as every test, so fixtures such as
    // folder.sav or pipe.sav are made afresh each time and their mkdir calls do not fail on a
    // later row.
    m_dir = std::make_unique<testfiles::ScratchDirectory>();
}

void TestSavedGame::cleanup()
{
    // Dropping the scratch directory after every row keeps one row's files out of the next.
    m_dir.reset();
}

// Pins the exact file image and length: the header " RUK\r\n" is 6 bytes and " Verze 1.0\r\n" is
// 12, and the 81 one-letter cells take 3 bytes each (243), so 6 + 12 + 243 = 261.
void TestSavedGame::startBoardImage()
{
    QCOMPARE(saveGame("Pozice.sav", startCells()), SaveStatus::Saved);
    const QByteArray bytes = readBytes("Pozice.sav");
    QCOMPARE(bytes.size(), 261);
    // The prefix shows that column 0 of kStartRows comes first, read top to bottom, and then
    // column 1 begins with O, X.
    QVERIFY(bytes.startsWith(" RUK\r\n Verze 1.0\r\nX\r\nO\r\nX\r\nX\r\nX\r\nX\r\nX\r\nX\r\nO\r\nO\r\nX\r\n"));
    QCOMPARE(bytes, fileOf(QByteArrayList{" RUK", " Verze 1.0"} + cellLines(startCells())));
}

void TestSavedGame::roundTrip()
{
    // Each changed cell checks one encoding case. The loaded list must equal the saved one
    // exactly, so every value has to be written in a form that reads back as itself.
    QStringList cells = startCells();
    cells[4] = "x";         // shows as it is, counts as no X
    cells[10] = "";         // an empty caption survives as a blank line
    cells[20] = "Ř";        // code page 1250
    cells[30] = "ab  ";     // blanks at the end are kept
    cells[40] = "a\"b";     // a quote inside is no quote at the start
    cells[50] = "a, b";     // as a quoted field of a loaded file gives it
    cells[60] = " c";       // the same
    QCOMPARE(saveGame("game", cells), SaveStatus::Saved);

    const LoadedGame loaded = loadGame("game");
    QCOMPARE(loaded.status, LoadStatus::Loaded);
    QCOMPARE(loaded.cells, cells);

    // Saving again under the same name replaces the file without a question.
    QCOMPARE(saveGame("game", startCells()), SaveStatus::Saved);
    QCOMPARE(loadGame("game").cells, startCells());

    // A name as a Czech player types it, outside code page 1250 too.
    const QString name = QStringLiteral("Hra č. 1 → konec.sav");
    QCOMPARE(saveGame(name, cells), SaveStatus::Saved);
    // The listing checks that the file name on disk is exactly the typed one, even with characters
    // that code page 1250 lacks.
    QVERIFY(QDir().entryList(QDir::Files).contains(name));
    QCOMPARE(loadGame(name).cells, cells);
}

// Each row gives the raw file bytes, the expected status and the expected cells. The cells list is
// empty for every status except Loaded.
void TestSavedGame::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LoadStatus>("status");
    QTest::addColumn<QStringList>("cells");

    const QStringList start = startCells();
    const QByteArrayList cells = cellLines(start);
    const QByteArray head(" RUK\r\n Verze 1.0\r\n");

    QTest::newRow("as saved") << head + fileOf(cells) << LoadStatus::Loaded << start;
    // Only the second line is checked, so the first may be anything, even empty.
    QTest::newRow("any first line") << fileOf(QByteArrayList{"Piškvorky 3.0", " Verze 1.0"} + cells)
                                    << LoadStatus::Loaded << start;
    QTest::newRow("empty first line") << fileOf(QByteArrayList{"", " Verze 1.0"} + cells)
                                      << LoadStatus::Loaded << start;
    // Blanks before the version text are ignored. A blank after it is not, as the "blank after the
    // version" row shows.
    QTest::newRow("version without the space") << fileOf(QByteArrayList{" RUK", "Verze 1.0"} + cells)
                                                << LoadStatus::Loaded << start;
    QTest::newRow("LF line ends") << QByteArray(head + fileOf(cells)).replace("\r\n", "\n")
                                  << LoadStatus::Loaded << start;
    // Lines after the 81st cell are ignored.
    QTest::newRow("lines after the last cell") << head + fileOf(cells + QByteArrayList{"O", "O"})
                                               << LoadStatus::Loaded << start;

    QStringList small = start;
    small[0] = "x";
    QTest::newRow("small x stays") << head + fileOf(cellLines(small)) << LoadStatus::Loaded << small;

    // "X,O" in cell 5: two fields, so every later cell takes the line before
    // its own, and the last line is never read.
    QByteArrayList withComma = cells;
    withComma[4] = "X,O";
    withComma[80] = "never read";
    // Trace: cells 1 to 4 are unchanged, then "X" and "O" become cells 5 and 6, and original
    // indices 5 to 79 fill indices 6 to 80. That gives 4 + 2 + 75 = 81 cells, so line index 80,
    // "never read", is left over.
    QStringList shifted = start.mid(0, 4) + QStringList{"X", "O"} + start.mid(5, 75);
    // This also confirms that kSavedCells is 81, the 4 + 2 + 75 built above.
    QCOMPARE(shifted.size(), kSavedCells);
    QTest::newRow("comma in a cell") << head + fileOf(withComma) << LoadStatus::Loaded << shifted;

    // The version text is compared case by case and in full, so "verze" and "1.1" are both
    // refused.
    QTest::newRow("small v") << fileOf(QByteArrayList{" RUK", " verze 1.0"} + cells)
                             << LoadStatus::WrongVersion << QStringList();
    QTest::newRow("other number") << fileOf(QByteArrayList{" RUK", " Verze 1.1"} + cells)
                                  << LoadStatus::WrongVersion << QStringList();
    QTest::newRow("empty version line") << fileOf(QByteArrayList{" RUK", ""} + cells)
                                        << LoadStatus::WrongVersion << QStringList();
    QTest::newRow("blank after the version") << fileOf(QByteArrayList{" RUK", " Verze 1.0 "} + cells)
                                             << LoadStatus::WrongVersion << QStringList();
    QTest::newRow("version moved by a comma in line 1")
        << fileOf(QByteArrayList{" RUK, 2", " Verze 1.0"} + cells) << LoadStatus::WrongVersion
        << QStringList();
    QTest::newRow("empty file") << QByteArray() << LoadStatus::WrongVersion << QStringList();
    QTest::newRow("only the first line") << QByteArray(" RUK\r\n") << LoadStatus::WrongVersion
                                         << QStringList();

    // The header is good, but fewer than 81 cells follow.
    QTest::newRow("ends after the version") << head << LoadStatus::Incomplete << QStringList();
    QTest::newRow("ends after cell 40") << head + fileOf(cells.mid(0, 40)) << LoadStatus::Incomplete
                                        << QStringList();
    QTest::newRow("ends before cell 81") << head + fileOf(cells.mid(0, 80)) << LoadStatus::Incomplete
                                         << QStringList();
    QByteArrayList longCell = cells;
    // A 70 KiB line is not read as a cell, and the load reports Incomplete, as for a file cut
    // short.
    longCell[30] = QByteArray(70 * 1024, 'X');
    QTest::newRow("70 KiB cell") << head + fileOf(longCell) << LoadStatus::Incomplete << QStringList();
    // Even in the first line, whose content is otherwise never checked, a line this long gives
    // Incomplete rather than WrongVersion.
    QTest::newRow("70 KiB first line") << QByteArray(70 * 1024, 'R') + "\r\n Verze 1.0\r\n" + fileOf(cells)
                                       << LoadStatus::Incomplete << QStringList();
    // 300 KiB with no line end at all also gives Incomplete, even though no version line was ever
    // read.
    QTest::newRow("no line ends") << QByteArray(300 * 1024, 'X') << LoadStatus::Incomplete
                                  << QStringList();
}

// Runs each row twice: through loadGame on a real file, and through readSavedGame on a
// TextRecordFile opened over the same bytes in memory. Both paths must agree on status and cells.
void TestSavedGame::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LoadStatus, status);
    QFETCH(QStringList, cells);

    writeBytes("game.sav", bytes);
    const LoadedGame loaded = loadGame("game.sav");
    QCOMPARE(loaded.status, status);
    QCOMPARE(loaded.cells, cells);

    TextRecordFile memory;
    QVERIFY(memory.openForInputBytes(bytes));
    const LoadedGame fromMemory = readSavedGame(memory);
    QCOMPARE(fromMemory.status, status);
    QCOMPARE(fromMemory.cells, cells);
}

void TestSavedGame::cannotOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << "missing.sav";
    QTest::newRow("empty path") << "";
    QTest::newRow("folder") << "folder.sav";
    QTest::newRow("pipe") << "pipe.sav";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("unreadable") << "locked.sav";
}

// Every fixture is made on every row, whichever path the row tests.
void TestSavedGame::cannotOpen()
{
    QFETCH(QString, path);
    // Root is not bound by the owner's permissions, so the unreadable file would open.
    if (path == "locked.sav" && ::geteuid() == 0)
        QSKIP("permissions do not bind root");
    QVERIFY(QDir().mkdir("folder.sav"));
    // Under POSIX, opening a FIFO for reading blocks while it has no writer, so this row also
    // checks that loadGame does not hang on it.
    QCOMPARE(::mkfifo("pipe.sav", 0600), 0);
    QCOMPARE(saveGame("locked.sav", startCells()), SaveStatus::Saved);
    // Write-only for the owner: the file exists, but it cannot be read.
    QVERIFY(QFile::setPermissions("locked.sav", QFile::WriteOwner));

    const LoadedGame loaded = loadGame(path);
    QCOMPARE(loaded.status, LoadStatus::CannotOpen);
    QVERIFY(loaded.cells.isEmpty());
}

void TestSavedGame::loadClosesOpenFiles()
{
    QCOMPARE(saveGame("game.sav", startCells()), SaveStatus::Saved);
    TextRecordFile left;
    // The output file is left open on purpose, with its value not yet closed off, to see what a
    // load does to it.
    QVERIFY(left.openForOutput("left.txt"));
    QVERIFY(left.writeValue("kept"));

    // Loading and saving begin by closing whatever record file is open.
    QCOMPARE(loadGame("game.sav").status, LoadStatus::Loaded);
    QVERIFY(!left.isOpen());
    // The file holds the value with its CR LF, so closing it finished the write and did not throw
    // the value away.
    QCOMPARE(readBytes("left.txt"), QByteArray("kept\r\n"));
}

void TestSavedGame::cannotCreate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("needsNonRoot");
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("missing folder") << "nowhere/Pozice.sav" << false;
    QTest::newRow("folder as the name") << "folder.sav" << false;
    // /proc refuses new files even for root, so this row runs without the non-root check.
    QTest::newRow("where nobody writes") << "/proc/Pozice.sav" << false;
    QTest::newRow("read-only file") << "readonly.sav" << true;
    QTest::newRow("read-only folder") << "locked/Pozice.sav" << true;
}

void TestSavedGame::cannotCreate()
{
    QFETCH(QString, path);
    QFETCH(bool, needsNonRoot);
    if (needsNonRoot && ::geteuid() == 0)
        QSKIP("permissions do not bind root");
    // As in cannotOpen, every fixture is built on every row. The locked folder can be entered and
    // read but not written.
    QVERIFY(QDir().mkdir("folder.sav"));
    QVERIFY(QDir().mkdir("locked"));
    QVERIFY(QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner));
    writeBytes("readonly.sav", "old");
    QVERIFY(QFile::setPermissions("readonly.sav", QFile::ReadOwner));

    QCOMPARE(saveGame(path, startCells()), SaveStatus::CannotCreate);
    // On every row, the read-only file keeps "old", so a failed save never touches an existing
    // file it may not write.
    QCOMPARE(readBytes("readonly.sav"), QByteArray("old"));
    QVERIFY(QFileInfo("folder.sav").isDir());
    QVERIFY(QFile::setPermissions("locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestSavedGame::failedSaveKeepsOldFile_data()
{
    // The medium fills up at the line-th line: it takes half of that line's
    // bytes, or none, and refuses the rest.
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("half");
    QTest::newRow("nothing written") << 1 << false;
    QTest::newRow("in the tag line") << 1 << true;
    QTest::newRow("in the cells") << 30 << true;
    QTest::newRow("one byte short") << 2 + kSavedCells << true;
}

// The same faults are used twice: once over an existing save and once for a new name. Both times
// the result must be WriteFailed.
void TestSavedGame::failedSaveKeepsOldFile()
{
    QFETCH(int, line);
    QFETCH(bool, half);
    using testing::FileFault;
    using testing::FileOperation;
    using testing::ScopedFault;
    QStringList old = startCells();
    old[0] = "old";
    QCOMPARE(saveGame("Pozice.sav", old), SaveStatus::Saved);
    const QByteArray before = readBytes("Pozice.sav");

    for (const char *name : {"Pozice.sav", "new.sav"}) {
        // The short write is armed only for half rows. It takes the given line, and the refusal
        // moves to the next one.
        std::optional<ScopedFault> halfWay;
        if (half)
            halfWay.emplace(FileOperation::Write, FileFault::ShortWrite, line);
        ScopedFault full(FileOperation::Write, FileFault::NoSpace, half ? line + 1 : line);
        QCOMPARE(saveGame(name, startCells()), SaveStatus::WriteFailed);
        // hit() confirms the injected refusal was reached, so WriteFailed came from it and not
        // from some other failure.
        QVERIFY(full.hit());
    }
    QCOMPARE(readBytes("Pozice.sav"), before);
    // Only Pozice.sav remains, hidden files included, so a failed save leaves no new.sav and no
    // other file behind.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Pozice.sav"});
    QCOMPARE(loadGame("Pozice.sav").cells, old);
}

void TestSavedGame::folderThatCannotBeListed()
{
    // A folder the player may write and enter but not list (mode -wx): the
    // save replaces the file, and says so. The folder cannot be opened to
    // push its entries to the medium, and nothing more can be done there.
    QVERIFY(QDir().mkdir("drop"));
    QStringList old = startCells();
    old[0] = "old";
    QCOMPARE(saveGame("drop/Pozice.sav", old), SaveStatus::Saved);
    // 0300 gives the owner write and search but no read, so the folder cannot be listed.
    QCOMPARE(::chmod("drop", 0300), 0);
    const SaveStatus status = saveGame("drop/Pozice.sav", startCells());
    const LoadedGame loaded = loadGame("drop/Pozice.sav");
    // Permissions are restored before any check, so a failed QCOMPARE cannot leave an unlistable
    // folder behind.
    QCOMPARE(::chmod("drop", 0700), 0);
    QCOMPARE(status, SaveStatus::Saved);
    QCOMPARE(loaded.cells, startCells());
    // The listing, hidden files included, shows that the replacing save left only the one file.
    QCOMPARE(QDir("drop").entryList(QDir::Files | QDir::Hidden), QStringList{"Pozice.sav"});
}

void TestSavedGame::wrongCellCount()
{
    // 80 cells instead of 81 is refused as WriteFailed, and no file is left by that name.
    QCOMPARE(saveGame("short.sav", startCells().mid(1)), SaveStatus::WriteFailed);
    QVERIFY(!QFile::exists("short.sav"));
}

QTEST_APPLESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
