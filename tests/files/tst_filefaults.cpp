// Faults of the medium, one system call at a time: saved games and score files stay old or new, never a mix.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/recordfile.h"
#include "files/savedgame.h"
#include "files/scores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ruk;
using namespace testfiles;
using testing::FileFault;
using testing::FileOperation;
using testing::ScopedFault;

Q_DECLARE_METATYPE(FileOperation)
Q_DECLARE_METATYPE(FileFault)
Q_DECLARE_METATYPE(SaveStatus)

namespace {

const QDateTime kNow(QDate(2000, 3, 1), QTime(9, 7, 5));

// What the player does that writes a file.
enum class Job {
    Save,   // a saved game over an older one
    Rank,   // a result that takes place 3 from 30
    Append, // a result that takes no place, added to the others file
};

QStringList cells(const QString &first)
{
    QStringList marks;
    for (int cell = 1; cell <= kSavedCells; ++cell)
        marks << (cell % 3 ? QStringLiteral("X") : QStringLiteral("O"));
    marks[0] = first;
    return marks;
}

QByteArray savedBytes(const QStringList &marks)
{
    QByteArray bytes = " RUK\r\n Verze 1.0\r\n";
    for (const QString &mark : marks)
        bytes += encodeRecordText(mark) + "\r\n";
    return bytes;
}

QByteArray placeBytes(const QByteArray &score, const QByteArray &name, const QByteArray &when)
{
    return score + "\r\n" + name + "\r\n" + when;
}

// The files a job finds: five places holding 50 to 10, the others file, a saved game.
void setUpOldFiles()
{
    const QList<QByteArray> scores{"50", "40", "30", "20", "10"};
    for (int place = 1; place <= kPlaces; ++place)
        writeBytes(placeFileName(place),
                   placeBytes(scores[place - 1], "P" + QByteArray::number(place),
                              "11-12-1999\r\n17:05:00\r\n"));
    writeBytes(othersFileName(), "Ann\r\nBob\r\n");
    writeBytes("Pozice.sav", savedBytes(cells("old")));
}

QString targetOf(Job job)
{
    switch (job) {
    case Job::Save:
        return QStringLiteral("Pozice.sav");
    case Job::Rank:
        return placeFileName(3);
    case Job::Append:
        return othersFileName();
    }
    return {};
}

QByteArray newBytesOf(Job job)
{
    switch (job) {
    case Job::Save:
        return savedBytes(cells("new"));
    case Job::Rank:
        return placeBytes("35", "Eva", "03-01-2000\r\n09:07:05\r\n");
    case Job::Append:
        return "Ann\r\nBob\r\nCyril\r\n";
    }
    return {};
}

// Whether the job's file was written.
bool run(Job job)
{
    switch (job) {
    case Job::Save:
        return saveGame("Pozice.sav", cells("new")) == SaveStatus::Saved;
    case Job::Rank:
        return rankResult("35", "Eva", kNow);
    case Job::Append:
        return rankResult("5", "Cyril", kNow);
    }
    return false;
}

// Every entry of the working folder with its bytes (folders marked), hidden ones included.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> entries;
    for (const QFileInfo &info :
         QDir().entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries.insert(info.fileName(), info.isDir() ? QByteArray("<folder>") : readBytes(info.filePath()));
    return entries;
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT
private slots:
    void faultLeavesOldOrNew_data();
    void faultLeavesOldOrNew();
    void saveStatusTellsWhy_data();
    void saveStatusTellsWhy();
    void folderAppearsBeforeTheRename();
    void noFaultWithoutItsCall();
    void replacingKeepsRightsAndLinks();
    void longestNameSaves();
};

void TestFileFaults::faultLeavesOldOrNew_data()
{
    QTest::addColumn<Job>("job");
    QTest::addColumn<FileOperation>("operation");
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<int>("call");
    QTest::addColumn<bool>("thenFull"); // the next call of the operation fails with ENOSPC
    QTest::addColumn<bool>("written");

    struct JobRow {
        Job job;
        const char *name;
        int writes; // write calls the job makes: one a value, one for the old part of an append
    };
    const JobRow jobs[] = {
        {Job::Save, "save", 2 + kSavedCells},
        {Job::Rank, "rank", 4},
        {Job::Append, "append", 2},
    };
    struct FaultRow {
        FileOperation operation;
        FileFault fault;
        const char *name;
    };
    const FaultRow faults[] = {
        {FileOperation::Create, FileFault::NoSpace, "create ENOSPC"},
        {FileOperation::Create, FileFault::NoAccess, "create EACCES"},
        {FileOperation::Create, FileFault::IsFolder, "create EISDIR"},
        {FileOperation::Write, FileFault::NoSpace, "write ENOSPC"},
        {FileOperation::Write, FileFault::IoError, "write EIO"},
        {FileOperation::Sync, FileFault::NoSpace, "sync ENOSPC"},
        {FileOperation::Sync, FileFault::IoError, "sync EIO"},
        {FileOperation::Close, FileFault::NoSpace, "close ENOSPC"},
        {FileOperation::Close, FileFault::IoError, "close EIO"},
        {FileOperation::Rename, FileFault::NoSpace, "rename ENOSPC"},
        {FileOperation::Rename, FileFault::NoAccess, "rename EACCES"},
        {FileOperation::Rename, FileFault::IsFolder, "rename EISDIR"},
    };

    for (const JobRow &job : jobs) {
        const QByteArray prefix = QByteArray(job.name) + ", ";
        for (const FaultRow &fault : faults) {
            const bool perWrite = fault.operation == FileOperation::Write;
            QTest::newRow(prefix + fault.name + (perWrite ? ", first" : ""))
                << job.job << fault.operation << fault.fault << 1 << false << false;
            if (perWrite)
                QTest::newRow(prefix + fault.name + ", last")
                    << job.job << fault.operation << fault.fault << job.writes << false << false;
        }
        // A short write is no failure: the rest follows in the next call.
        QTest::newRow(prefix + "short write, first")
            << job.job << FileOperation::Write << FileFault::ShortWrite << 1 << false << true;
        QTest::newRow(prefix + "short write, last")
            << job.job << FileOperation::Write << FileFault::ShortWrite << job.writes << false << true;
        // The way a medium fills up: part of a write goes, the rest finds no room.
        QTest::newRow(prefix + "short write, then full")
            << job.job << FileOperation::Write << FileFault::ShortWrite << job.writes << true << false;
    }
    // Appending reads the old names first; unreadable, they cannot be kept, so nothing is written.
    for (const auto &[fault, name] : {std::pair{FileFault::NoAccess, "EACCES"},
                                      std::pair{FileFault::IsFolder, "EISDIR"},
                                      std::pair{FileFault::IoError, "EIO"}})
        QTest::newRow(QByteArray("append, open the old file ") + name)
            << Job::Append << FileOperation::OpenToRead << fault << kPlaces + 1 << false << false;
}

void TestFileFaults::faultLeavesOldOrNew()
{
    QFETCH(Job, job);
    QFETCH(FileOperation, operation);
    QFETCH(FileFault, fault);
    QFETCH(int, call);
    QFETCH(bool, thenFull);
    QFETCH(bool, written);

    ScratchDirectory scratch;
    setUpOldFiles();
    const QMap<QString, QByteArray> before = snapshot();
    const QString target = targetOf(job);
    const QByteArray newBytes = newBytesOf(job);

    bool reported = false;
    {
        ScopedFault injected(operation, fault, call);
        std::optional<ScopedFault> full;
        if (thenFull)
            full.emplace(operation, FileFault::NoSpace, call + 1);
        reported = run(job);
        QVERIFY2(injected.hit(), "the job never made the call the row names");
        if (full)
            QVERIFY(full->hit());
    }
    QCOMPARE(reported, written);

    // The target is the old file or the new one, byte for byte; nothing else
    // in the folder changed and no temporary file is left.
    QMap<QString, QByteArray> expected = before;
    if (written)
        expected[target] = newBytes;
    QCOMPARE(snapshot(), expected);

    // The medium is well again: the same job goes through.
    QVERIFY(run(job));
    if (job == Job::Append)
        QCOMPARE(readBytes(target), newBytes + (written ? "Cyril\r\n" : ""));
    else
        QCOMPARE(readBytes(target), newBytes);
}

void TestFileFaults::saveStatusTellsWhy_data()
{
    // What the save window tells the player follows from this: a full medium
    // is no matter of the name or the rights, even when it refuses the new
    // file before a byte is written.
    QTest::addColumn<FileOperation>("operation");
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("create ENOSPC") << FileOperation::Create << FileFault::NoSpace << SaveStatus::WriteFailed;
    QTest::newRow("create EACCES") << FileOperation::Create << FileFault::NoAccess << SaveStatus::CannotCreate;
    QTest::newRow("create EISDIR") << FileOperation::Create << FileFault::IsFolder << SaveStatus::CannotCreate;
    QTest::newRow("write ENOSPC") << FileOperation::Write << FileFault::NoSpace << SaveStatus::WriteFailed;
    QTest::newRow("close EIO") << FileOperation::Close << FileFault::IoError << SaveStatus::WriteFailed;
    QTest::newRow("rename EACCES") << FileOperation::Rename << FileFault::NoAccess << SaveStatus::WriteFailed;
}

void TestFileFaults::saveStatusTellsWhy()
{
    QFETCH(FileOperation, operation);
    QFETCH(FileFault, fault);
    QFETCH(SaveStatus, status);
    ScratchDirectory scratch;
    ScopedFault injected(operation, fault);
    QCOMPARE(saveGame("Pozice.sav", cells("new")), status);
    QVERIFY(snapshot().isEmpty());
}

void TestFileFaults::folderAppearsBeforeTheRename()
{
    // A real EISDIR: between the check of the name and the rename, a folder
    // takes the name. The folder stays, and so does nothing of the new file.
    ScratchDirectory scratch;
    TextRecordFile file;
    QVERIFY(file.openForOutput("new.dat"));
    QVERIFY(file.writeValue("value"));
    QVERIFY(QDir().mkdir("new.dat"));
    writeBytes("new.dat/inside", "kept");
    QVERIFY(!file.closeFile());
    QCOMPARE(file.lastError(), EISDIR);
    QCOMPARE(snapshot(), (QMap<QString, QByteArray>{{"new.dat", "<folder>"}}));
    QCOMPARE(readBytes("new.dat/inside"), QByteArray("kept"));
}

void TestFileFaults::noFaultWithoutItsCall()
{
    ScratchDirectory scratch;
    // A fault waits for its own call: earlier calls, and other operations, go through.
    ScopedFault later(FileOperation::Rename, FileFault::NoSpace, 2);
    QCOMPARE(saveGame("a.sav", cells("a")), SaveStatus::Saved);
    QVERIFY(!later.hit());
    QCOMPARE(saveGame("b.sav", cells("b")), SaveStatus::WriteFailed);
    QVERIFY(later.hit());
    QCOMPARE(saveGame("b.sav", cells("b")), SaveStatus::Saved);
    QCOMPARE(snapshot(), (QMap<QString, QByteArray>{{"a.sav", savedBytes(cells("a"))},
                                                    {"b.sav", savedBytes(cells("b"))}}));
}

void TestFileFaults::replacingKeepsRightsAndLinks()
{
    // The new file takes the old one's place, not its rights or its link away.
    ScratchDirectory scratch;
    writeBytes("game.sav", "old");
    QCOMPARE(::chmod("game.sav", 0640), 0);
    QVERIFY(QDir().mkdir("real"));
    writeBytes("real/target.sav", "old");
    QVERIFY(QFile::link("real/target.sav", "link.sav"));

    QCOMPARE(saveGame("game.sav", cells("x")), SaveStatus::Saved);
    QCOMPARE(saveGame("link.sav", cells("y")), SaveStatus::Saved);
    QVERIFY(rankResult("1", "Eva", kNow));

    QCOMPARE(modeOf("game.sav"), mode_t(0640));
    QVERIFY(QFileInfo("link.sav").isSymLink());
    QCOMPARE(readBytes("real/target.sav"), savedBytes(cells("y")));

    // A new file gets what the process's mask allows, as any created file does.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(modeOf(placeFileName(1)), mode_t(0666 & ~mask));
}

void TestFileFaults::longestNameSaves()
{
    // The new file's temporary name must fit where the target's name fits.
    ScratchDirectory scratch;
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".sav");
    QCOMPARE(saveGame(name, cells("long")), SaveStatus::Saved);
    QCOMPARE(saveGame(name, cells("longer")), SaveStatus::Saved);
    QCOMPARE(snapshot(), (QMap<QString, QByteArray>{{name, savedBytes(cells("longer"))}}));
}

QTEST_APPLESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
