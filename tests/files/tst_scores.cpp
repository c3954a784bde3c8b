// Score files: where a finished game's result goes, what a failure leaves, and reading the tables back.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/recordfile.h"
#include "files/scores.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ruk;
using testing::FileFault;
using testing::FileOperation;
using testing::ScopedFault;

using namespace testfiles;

namespace {

// A fixed time is passed to every rankResult, so the date and time lines of a place file can be
// compared byte for byte.
const QDateTime kNow(QDate(2000, 3, 1), QTime(9, 7, 5));
const QString kMissing = QStringLiteral("-");

// Builds a place file: score, name, then fixed date and time lines that ranking never reads.
QByteArray placeBytes(const QString &score, const QString &name)
{
    return encodeRecordText(score) + "\r\n" + encodeRecordText(name) + "\r\n11-12-1999\r\n17:05:00\r\n";
}

// Places given as their score texts, "-" for a missing file; each is held by "P<place>".
void writePlaces(const QStringList &scores)
{
    // Places are 1-based. Each "-" leaves its file absent, and each written name is P<place>, so a
    // check can tell which entry stayed where.
    for (int place = 1; place <= scores.size(); ++place)
        if (scores[place - 1] != kMissing)
            writeBytes(placeFileName(place), placeBytes(scores[place - 1], QString("P%1").arg(place)));
}

// Each place as "score name", "-" for a missing file.
QStringList places()
{
    QStringList result;
    for (int place = 1; place <= kPlaces; ++place) {
        if (!QFile::exists(placeFileName(place))) {
            result << kMissing;
            continue;
        }
        TextRecordFile file;
        if (!file.openForInput(placeFileName(place))) {
            result << "<unreadable>";
            continue;
        }
        const QString score = file.readField().value_or("<none>");
        result << score + " " + file.readField().value_or("<none>");
    }
    return result;
}

QStringList others()
{
    // Gives {"-"} when the others file cannot be opened. Otherwise it gives every field in order,
    // so a name holding a comma comes back as two entries.
    QStringList names;
    TextRecordFile file;
    if (!file.openForInput(othersFileName()))
        return {kMissing};
    while (std::optional<QString> name = file.readField())
        names << *name;
    return names;
}

} // namespace

// Same pattern as TestSavedGame: each row runs in a fresh scratch directory with relative file
// names.
class TestScores : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ranking_data();
    void ranking();
    void gamesInARow();
    void placeFileImage();
    void nameAsTyped_data();
    void nameAsTyped();
    void failedPlaceWrite();
    void failedAppend();
    void unwritablePlaceLosesResult();
    void lockFile_data();
    void lockFile();
    void lockHeldPastTheWait();

    void readPlace_data();
    void readPlace();
    void readOthers_data();
    void readOthers();

private:
    std::unique_ptr<testfiles::ScratchDirectory> m_dir;
};

void TestScores::init()
{
    m_dir = std::make_unique<testfiles::ScratchDirectory>();
}

void TestScores::cleanup()
{
    m_dir.reset();
}

void TestScores::ranking_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("othersAfter");

    const QStringList none{"-", "-", "-", "-", "-"};
    const QStringList fifty{"50", "40", "30", "20", "10"};
    const QStringList fiftyAfter{"50 P1", "40 P2", "30 P3", "20 P4", "10 P5"};

    // With no place files, a positive score takes place 1, and the others file is not made.
    QTest::newRow("no files: place 1") << none << "5" << QStringList{"5 Eva", "-", "-", "-", "-"}
                                       << QStringList{kMissing};
    // A lower or equal result does not displace place 1; it is written to the others file instead.
    QTest::newRow("only place 1, lower") << QStringList{"50", "-", "-", "-", "-"} << "49"
                                         << QStringList{"50 P1", "-", "-", "-", "-"}
                                         << QStringList{"Eva"};
    QTest::newRow("only place 1, equal") << QStringList{"50", "-", "-", "-", "-"} << "50"
                                         << QStringList{"50 P1", "-", "-", "-", "-"}
                                         << QStringList{"Eva"};
    QTest::newRow("only place 1, higher") << QStringList{"50", "-", "-", "-", "-"} << "51"
                                          << QStringList{"51 Eva", "-", "-", "-", "-"}
                                          << QStringList{kMissing};
    // The result replaces the first place whose score it beats. The old entry there is dropped,
    // not moved down and not sent to the others file.
    QTest::newRow("35 takes place 3, 30 is lost")
        << fifty << "35" << QStringList{"50 P1", "40 P2", "35 Eva", "20 P4", "10 P5"}
        << QStringList{kMissing};
    // 60 beats place 1 and takes it; the lower places do not shift.
    QTest::newRow("60 takes place 1 only")
        << QStringList{"50", "40", "35", "20", "10"} << "60"
        << QStringList{"60 Eva", "40 P2", "35 P3", "20 P4", "10 P5"} << QStringList{kMissing};
    QTest::newRow("10 beats none") << fifty << "10" << fiftyAfter << QStringList{"Eva"};
    QTest::newRow("11 takes place 5") << fifty << "11"
                                      << QStringList{"50 P1", "40 P2", "30 P3", "20 P4", "11 Eva"}
                                      << QStringList{kMissing};
    // Scores are compared as numbers, not as text, though "9" sorts after "81" as text.
    QTest::newRow("9 is below 81") << QStringList{"81", "-", "-", "-", "-"} << "9"
                                   << QStringList{"81 P1", "-", "-", "-", "-"} << QStringList{"Eva"};
    QTest::newRow("10 is above 9") << QStringList{"9", "-", "-", "-", "-"} << "10"
                                   << QStringList{"10 Eva", "-", "-", "-", "-"}
                                   << QStringList{kMissing};
    // Ties never displace, so an equal score goes to the others file.
    QTest::newRow("equal to all five") << QStringList{"30", "30", "30", "30", "30"} << "30"
                                       << QStringList{"30 P1", "30 P2", "30 P3", "30 P4", "30 P5"}
                                       << QStringList{"Eva"};
    // Trace: 20 does not beat 40 in place 2, so missing places 3 and 4 are not taken either. It
    // beats 10 in place 5 and replaces it there.
    QTest::newRow("missing place judged by the one above")
        << QStringList{"50", "40", "-", "-", "10"} << "20"
        << QStringList{"50 P1", "40 P2", "-", "-", "20 Eva"} << QStringList{kMissing};
    // 45 does not beat 50 above the missing place 2, so place 2 stays missing, and 45 replaces 30
    // in place 3.
    QTest::newRow("missing place judged by the one above, lower place taken")
        << QStringList{"50", "-", "30", "20", "10"} << "45"
        << QStringList{"50 P1", "-", "45 Eva", "20 P4", "10 P5"} << QStringList{kMissing};
    // A first field that is empty, or no whole number, stands for 0.
    QTest::newRow("empty first field is 0") << QStringList{"50", "", "30", "20", "10"} << "1"
                                            << QStringList{"50 P1", "1 Eva", "30 P3", "20 P4", "10 P5"}
                                            << QStringList{kMissing};
    QTest::newRow("word as first field is 0") << QStringList{"50", "abc", "30", "20", "10"} << "1"
                                              << QStringList{"50 P1", "1 Eva", "30 P3", "20 P4", "10 P5"}
                                              << QStringList{kMissing};
    QTest::newRow("decimal as first field is 0")
        << QStringList{"50", "45.5", "30", "20", "10"} << "2"
        << QStringList{"50 P1", "2 Eva", "30 P3", "20 P4", "10 P5"} << QStringList{kMissing};
    // The stored "30  " is read as 30, so a new 30 ties and goes to the others file, and the
    // stored text keeps its blanks.
    QTest::newRow("blanks after a stored number")
        << QStringList{"30  ", "-", "-", "-", "-"} << "30"
        << QStringList{"30   P1", "-", "-", "-", "-"} << QStringList{"Eva"};
    // A stored number too long for any integer counts as above every score.
    QTest::newRow("number too long to hold is above all")
        << QStringList{"99999999999999999999999", "-", "-", "-", "-"} << "81"
        << QStringList{"99999999999999999999999 P1", "-", "-", "-", "-"} << QStringList{"Eva"};
    // 2^63 is held as 2^63-1 rather than wrapping to a negative, so a new 2^63-1 only ties with
    // it.
    QTest::newRow("2^63 is held as the largest, not wrapped")
        << QStringList{"9223372036854775808", "-", "-", "-", "-"} << "9223372036854775807"
        << QStringList{"9223372036854775808 P1", "-", "-", "-", "-"} << QStringList{"Eva"};
    // A leading minus is read, so -5 is below 3.
    QTest::newRow("stored negative is below 1")
        << QStringList{"-5", "-", "-", "-", "-"} << "3"
        << QStringList{"3 Eva", "-", "-", "-", "-"} << QStringList{kMissing};
    // A score of 0 does not take place 1 when there are no files, where 5 did, so it goes to the
    // others file.
    QTest::newRow("score that is no number is 0") << none << "abc" << none << QStringList{"Eva"};
    // An empty new score (0) ties with an empty stored one (0). The place file keeps its empty
    // score, shown as " P1".
    QTest::newRow("empty score is 0") << QStringList{"", "-", "-", "-", "-"} << ""
                                      << QStringList{" P1", "-", "-", "-", "-"} << QStringList{"Eva"};
}

void TestScores::ranking()
{
    QFETCH(QStringList, before);
    QFETCH(QString, score);
    QFETCH(QStringList, after);
    QFETCH(QStringList, othersAfter);

    writePlaces(before);
    // The same player name and fixed time are used in every row, so only the score decides.
    rankResult(score, "Eva", kNow);
    QCOMPARE(places(), after);
    QCOMPARE(others(), othersAfter);
}

void TestScores::gamesInARow()
{
    // With no files, the first game takes place 1 and the places 2 to 5 are
    // never made while they are missing: every later game is judged by place 1.
    rankResult("20", "A", kNow);
    // Trace: 20 takes place 1. 10 is lower and 20 ties, so both go to the others file. 25 beats 20
    // and replaces place 1, so "A" is lost. 1 goes to the others file.
    rankResult("10", "B", kNow);
    rankResult("20", "C", kNow);
    rankResult("25", "D", kNow);
    rankResult("1", "E", kNow);
    QCOMPARE(places(), (QStringList{"25 D", "-", "-", "-", "-"}));
    QCOMPARE(others(), (QStringList{"B", "C", "E"}));
}

void TestScores::placeFileImage()
{
    rankResult("42", "Jméno", kNow);
    // placeFileName(1) is nej1.dat. Each character of the name takes one byte, and the date and
    // time come from kNow.
    QCOMPARE(readBytes("nej1.dat"), QByteArray("42\r\nJm\xE9no\r\n03-01-2000\r\n09:07:05\r\n"));
}

// A name is filed so that the game reads it back whole: as it stands when it
// reads back as itself (so every file of an ordinary name keeps its bytes),
// else in double quotes, with any double quote in it an apostrophe.
void TestScores::nameAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("default") << "NONAME" << QByteArray("NONAME\r\n") << "NONAME";
    QTest::newRow("empty") << "" << QByteArray("\r\n") << "";
    QTest::newRow("Czech") << "Jméno" << QByteArray("Jm\xE9no\r\n") << "Jméno";
    QTest::newRow("blanks at the end") << "Eva  " << QByteArray("Eva  \r\n") << "Eva  ";
    QTest::newRow("quote inside") << "Jan \"Honza\" Novák" << QByteArray("Jan \"Honza\" Nov\xE1k\r\n")
                                  << "Jan \"Honza\" Novák";
    // A character outside the code page is written as '?', and the '?' is what reads back.
    QTest::newRow("outside the code page") << "Eva→" << QByteArray("Eva?\r\n") << "Eva?";
    QTest::newRow("comma") << "Novák, Jan" << QByteArray("\"Nov\xE1k, Jan\"\r\n") << "Novák, Jan";
    QTest::newRow("blank at the start") << " Eva" << QByteArray("\" Eva\"\r\n") << " Eva";
    QTest::newRow("only blanks") << "  " << QByteArray("\"  \"\r\n") << "  ";
    // A double quote at the start becomes an apostrophe, so the name is not read as a quoted
    // field.
    QTest::newRow("quote at the start") << "\"Honza\"" << QByteArray("'Honza'\r\n") << "'Honza'";
    QTest::newRow("lone quote") << "\"" << QByteArray("'\r\n") << "'";
    QTest::newRow("comma and quotes") << "Novák, \"Honza\"" << QByteArray("\"Nov\xE1k, 'Honza'\"\r\n")
                                      << "Novák, 'Honza'";
}

void TestScores::nameAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);

    // The first 7 finds no place files and takes place 1. Each later 7 ties with it and is
    // appended to the others file.
    rankResult("7", name, kNow);
    QCOMPARE(readBytes("nej1.dat"), "7\r\n" + line + "03-01-2000\r\n09:07:05\r\n");
    QCOMPARE(ruk::readPlace(1)->name, readBack);
    rankResult("7", name, kNow);
    // The first append creates the others file holding exactly the one filed line.
    QCOMPARE(readBytes("nejost.dat"), line);
    rankResult("7", name, kNow);
    QCOMPARE(readBytes("nejost.dat"), line + line);
    // Two players, each read back whole.
    for (int record = 1; record <= 2; ++record) {
        const OthersReading reading = ruk::readOthers(record);
        QVERIFY(reading.reached);
        QCOMPARE(reading.last, readBack);
    }
    // Only two names were appended, so a third record is not reached.
    QVERIFY(!ruk::readOthers(3).reached);
}

void TestScores::failedPlaceWrite()
{
    writePlaces({"50", "40", "30", "20", "10"});
    const QByteArray before = readBytes("nej3.dat");
    {
        // The medium takes the score and half the name, and then no more.
        ScopedFault halfWay(FileOperation::Write, FileFault::ShortWrite, 2);
        ScopedFault full(FileOperation::Write, FileFault::NoSpace, 3);
        // rankResult reports the failure by returning false.
        QVERIFY(!rankResult("35", "Eva", kNow));
        QVERIFY(full.hit());
    }
    // Place 3 keeps its old bytes, so the place file is not written over in place.
    QCOMPARE(readBytes("nej3.dat"), before);
    // The result is lost, not offered to another place or the others file.
    QCOMPARE(places(), (QStringList{"50 P1", "40 P2", "30 P3", "20 P4", "10 P5"}));
    QVERIFY(!QFile::exists("nejost.dat"));
    // Apart from the five places, only nej.lock is left. The failed result made no others file,
    // and no other file is left behind.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
             (QStringList{"nej.lock", "nej1.dat", "nej2.dat", "nej3.dat", "nej4.dat", "nej5.dat"}));
}

void TestScores::failedAppend()
{
    writePlaces({"50", "40", "30", "20", "10"});
    const QByteArray before("Ann\r\nBob\r\n");
    writeBytes("nejost.dat", before);
    {
        // The old names go in whole, the new one only in half.
        ScopedFault halfWay(FileOperation::Write, FileFault::ShortWrite, 2);
        ScopedFault full(FileOperation::Write, FileFault::NoSpace, 3);
        QVERIFY(!rankResult("5", "Cyril", kNow));
        QVERIFY(full.hit());
    }
    // The others file keeps its old bytes after the failure, so the new name is not appended in
    // place.
    QCOMPARE(readBytes("nejost.dat"), before);
    // Seven entries: the lock file, the five places and the others file. Nothing else is left.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 7);
}

void TestScores::unwritablePlaceLosesResult()
{
    // A folder where place 1 should be: no score to read, none to write.
    QVERIFY(QDir().mkdir("nej1.dat"));
    // The return value is not checked. The test only looks at which files exist afterwards.
    rankResult("5", "Eva", kNow);
    QVERIFY(QFileInfo("nej1.dat").isDir());
    QVERIFY(!QFile::exists("nejost.dat"));
    QVERIFY(!QFile::exists("nej2.dat"));
}

void TestScores::lockFile_data()
{
    // What the folder holds at the lock file's name before a game files: the
    // result is filed whatever it is, and whatever it is stays as it was.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("needsNonRoot");
    QTest::newRow("nothing: a lock file is made") << "none" << false;
    QTest::newRow("an empty file") << "empty" << false;
    QTest::newRow("a file with bytes") << "bytes" << false;
    QTest::newRow("a link to a file") << "link" << false;
    QTest::newRow("a link to nothing") << "dangling" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a pipe") << "pipe" << false;
    QTest::newRow("a file the player may not open") << "unreadable" << true;
    // No lock file can be made, but the score files are links to a folder that may be written.
    QTest::newRow("a folder the player may not write") << "read-only folder" << true;
}

void TestScores::lockFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, needsNonRoot);
    if (needsNonRoot && ::geteuid() == 0)
        QSKIP("permissions do not bind root");
    // elsewhere/file is the target of the "link" row. Its content must still be "kept" at the end,
    // so filing never writes through a link at the lock's name.
    QDir().mkdir("elsewhere");
    writeBytes("elsewhere/file", "kept");
    // Nothing can be created in scores, so filing can only succeed if writes go through the links
    // into elsewhere.
    if (kind == "read-only folder") {
        // The places live elsewhere; this folder holds only links to them.
        QVERIFY(QDir().mkdir("scores"));
        for (const QString &name : {placeFileName(1), placeFileName(2), placeFileName(3),
                                    placeFileName(4), placeFileName(5), othersFileName()})
            QVERIFY(QFile::link("../elsewhere/" + name, "scores/" + name));
        // The real place files are written from inside elsewhere, and then the test moves to
        // scores and takes away its write permission.
        QVERIFY(QDir::setCurrent("elsewhere"));
        writePlaces({"50", "40", "30", "20", "10"});
        QVERIFY(QDir::setCurrent("../scores"));
        QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
    } else {
        writePlaces({"50", "40", "30", "20", "10"});
    }
    const QString lock = lockFileName();
    // The name in the file system's encoding, for the POSIX calls below.
    const QByteArray native = QFile::encodeName(lock);
    if (kind == "empty")
        writeBytes(lock, {});
    else if (kind == "bytes" || kind == "unreadable")
        writeBytes(lock, "someone's");
    else if (kind == "link")
        QVERIFY(QFile::link("elsewhere/file", lock));
    else if (kind == "dangling")
        QVERIFY(QFile::link("elsewhere/none", lock));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(lock));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (kind == "unreadable")
        QCOMPARE(::chmod(native.constData(), 0), 0);
    // lstat is used so that a link is compared as itself, not as its target.
    struct stat before {};
    const bool existed = ::lstat(native.constData(), &before) == 0;

    // Two results are filed: 35 takes place 3, and 5 goes to the others file, so both a place
    // write and an append run with the lock-name object in place.
    const bool ranked = rankResult("35", "Eva", kNow);
    const bool appended = rankResult("5", "Cyril", kNow);
    struct stat after {};
    const bool exists = ::lstat(native.constData(), &after) == 0;
    // Write permission comes back before any check, so a failed check cannot leave the folder
    // read-only.
    QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(ranked);
    QVERIFY(appended);
    QCOMPARE(places(), (QStringList{"50 P1", "40 P2", "35 Eva", "20 P4", "10 P5"}));
    QCOMPARE(others(), QStringList{"Cyril"});
    if (kind == "read-only folder") {
        // No lock file could be made there, and filing went ahead without one.
        QVERIFY(!exists);
        return;
    }
    QVERIFY(exists);
    // An object that already existed keeps its inode, mode and size, so it was not replaced,
    // truncated or written. Where nothing existed, an empty regular file is left.
    if (existed) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
    } else {
        QVERIFY(S_ISREG(after.st_mode));
        QCOMPARE(after.st_size, off_t(0));
    }
    if (kind == "bytes")
        QCOMPARE(readBytes(lock), QByteArray("someone's"));
    QCOMPARE(readBytes("elsewhere/file"), QByteArray("kept"));
    // A dangling link was not followed to create its target.
    QVERIFY(!QFileInfo::exists("elsewhere/none"));
}

void TestScores::lockHeldPastTheWait()
{
    // Another game holds the lock and never lets it go (stopped, or hung on
    // a network disk that went away): after the wait, the result is filed
    // without it rather than lost.
    writePlaces({"50", "40", "30", "20", "10"});
    // O_CREAT makes the lock file if it is absent, so the lock can be taken before any game has
    // filed.
    const int holder = ::open(QFile::encodeName(lockFileName()).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(holder >= 0);
    // A flock lock belongs to the open file description, so a separate open of the same file
    // conflicts with it, even in this process.
    QCOMPARE(::flock(holder, LOCK_EX), 0);
    QElapsedTimer clock;
    clock.start();
    const bool ranked = rankResult("35", "Eva", kNow);
    const qint64 waited = clock.elapsed();
    ::close(holder);
    QVERIFY(ranked);
    // If the elapsed time is below kScoreLockWait, the message shows the actual wait.
    QVERIFY2(waited >= kScoreLockWait.count(), qPrintable(QString::number(waited)));
    QCOMPARE(places(), (QStringList{"50 P1", "40 P2", "35 Eva", "20 P4", "10 P5"}));
}

void TestScores::readPlace_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("bytes"); // "-" for no file
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("name");

    QTest::newRow("full") << 1 << QByteArray("30\r\nEva\r\n03-01-2000\r\n09:07:05\r\n") << true << "30"
                          << "Eva";
    // Two fields are enough, and the date and time lines are not needed.
    QTest::newRow("two fields only") << 5 << QByteArray("30\r\nEva") << true << "30" << "Eva";
    QTest::newRow("empty name") << 2 << QByteArray("30\r\n\r\n") << true << "30" << "";
    // A comma splits the name line, so only its first part is the name.
    QTest::newRow("comma in the name") << 3 << QByteArray("30\r\nNov\xE1k, Jan\r\n") << true << "30"
                                       << "Novák";
    // A score with no name field is not a record.
    QTest::newRow("one field") << 4 << QByteArray("30\r\n") << false << "" << "";
    QTest::newRow("empty file") << 1 << QByteArray() << false << "" << "";
    QTest::newRow("missing") << 1 << QByteArray("-") << false << "" << "";
    QTest::newRow("damaged") << 1 << QByteArray(70 * 1024, '9') << false << "" << "";
    // Places 0 and 6 are out of range, and nothing is found without a file.
    QTest::newRow("place 0") << 0 << QByteArray("-") << false << "" << "";
    QTest::newRow("place 6") << 6 << QByteArray("-") << false << "" << "";
}

void TestScores::readPlace()
{
    QFETCH(int, place);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);

    // "-" stands for no file, so nothing is written.
    if (bytes != "-")
        writeBytes(placeFileName(place), bytes);
    const std::optional<PlaceRecord> record = ruk::readPlace(place);
    QCOMPARE(record.has_value(), found);
    // Score and name are checked only when a record is expected, because the row's score and name
    // columns are empty otherwise.
    if (found) {
        QTEST(record->score, "score");
        QTEST(record->name, "name");
    }
}

void TestScores::readOthers_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "-" for no file
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hasLast");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("reached");

    // number is the 1-based record asked for. last is the last field read on the way, and reached
    // tells whether that record itself was read.
    const QByteArray three("Ann\r\nBob\r\nCyril\r\n");
    QTest::newRow("three, first") << three << 1 << true << "Ann" << true;
    QTest::newRow("three, third") << three << 3 << true << "Cyril" << true;
    // Asking past the end keeps the last field that was read, but reached is false.
    QTest::newRow("three, beyond") << three << 4 << true << "Cyril" << false;
    QTest::newRow("one, second") << QByteArray("Ann\r\n") << 2 << true << "Ann" << false;
    QTest::newRow("missing") << QByteArray("-") << 1 << false << "" << false;
    QTest::newRow("empty file") << QByteArray() << 1 << false << "" << false;
    // An empty line is a record of its own, and it counts toward the number.
    QTest::newRow("empty record") << QByteArray("Ann\r\n\r\nCyril\r\n") << 2 << true << "" << true;
    // A comma makes two records from one line.
    QTest::newRow("comma: part one") << QByteArray("Nov\xE1k, Jan\r\n") << 1 << true << "Novák" << true;
    QTest::newRow("comma: part two") << QByteArray("Nov\xE1k, Jan\r\n") << 2 << true << "Jan" << true;
    QTest::newRow("comma: beyond") << QByteArray("Nov\xE1k, Jan\r\n") << 3 << true << "Jan" << false;
    // The reading stops at the 70 KiB line, so only the first record is ever given.
    QTest::newRow("damaged after one") << "Ann\r\n" + QByteArray(70 * 1024, 'B') << 2 << true << "Ann"
                                       << false;
    // Record 0 reads nothing and is never reached.
    QTest::newRow("record 0") << three << 0 << false << "" << false;
}

void TestScores::readOthers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(bool, hasLast);
    QFETCH(bool, reached);

    if (bytes != "-")
        writeBytes(othersFileName(), bytes);
    const OthersReading reading = ruk::readOthers(number);
    // When nothing at all was read, last holds no value.
    QCOMPARE(reading.last.has_value(), hasLast);
    if (hasLast)
        QTEST(*reading.last, "last");
    QCOMPARE(reading.reached, reached);
}

QTEST_APPLESS_MAIN(TestScores)
#include "tst_scores.moc"
