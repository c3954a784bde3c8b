// Faults of the medium, one system call at a time: saved games and score files stay old or new, never a mix.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/pendingfile.h"
#include "files/recordfile.h"
#include "files/savedgame.h"
#include "files/scores.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Every entry of the working folder with its bytes (links, folders and the rest marked), hidden ones included.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> entries;
    for (const QFileInfo &info :
         QDir().entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QByteArray content;
        if (info.isSymLink())
            content = "<link to " + QFile::encodeName(info.symLinkTarget()) + '>';
        else if (info.isDir())
            content = "<folder>";
        else if (!info.isFile())
            content = "<special>";
        else
            content = readBytes(info.filePath());
        entries.insert(info.fileName(), content);
    }
    return entries;
}

// Whether this folder's file system makes unnamed files; without, every write is named throughout.
bool unnamedFilesHere()
{
    const int fd = ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Runs the job in a child process; `setUp` puts the faults in place there,
// and whoever kills the child may do so at any moment. True when the child
// was killed, false when it finished the job.
template<typename SetUp, typename Killer>
bool runKilled(Job job, bool named, SetUp setUp, Killer killer)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        std::optional<ScopedFault> noUnnamed;
        if (named)
            noUnnamed.emplace(FileOperation::Create, FileFault::NoUnnamed);
        auto kill = setUp();
        const char go = 1;
        (void)!::write(ready[1], &go, 1);
        run(job);
        std::_Exit(0); // no exit handlers: the parent's state is not the child's to tidy
    }
    ::close(ready[1]);
    char go = 0;
    (void)!::read(ready[0], &go, 1);
    ::close(ready[0]);
    killer(child);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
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
    void killLeavesOnlyPlayersFiles_data();
    void killLeavesOnlyPlayersFiles();
    void onlyStraysGo_data();
    void onlyStraysGo();

private:
    QMap<QString, QByteArray> m_before;
};

void TestFileFaults::faultLeavesOldOrNew_data()
{
    QTest::addColumn<Job>("job");
    QTest::addColumn<FileOperation>("operation");
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<int>("call");
    QTest::addColumn<bool>("thenFull"); // the next call of the operation fails with ENOSPC
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("named"); // the file system has no unnamed files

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
        {FileOperation::Link, FileFault::NoSpace, "link ENOSPC"},
        {FileOperation::Link, FileFault::IoError, "link EIO"},
        {FileOperation::Close, FileFault::NoSpace, "close ENOSPC"},
        {FileOperation::Close, FileFault::IoError, "close EIO"},
        {FileOperation::Rename, FileFault::NoSpace, "rename ENOSPC"},
        {FileOperation::Rename, FileFault::NoAccess, "rename EACCES"},
        {FileOperation::Rename, FileFault::IsFolder, "rename EISDIR"},
    };

    for (const bool named : {false, true})
    for (const JobRow &job : jobs) {
        const QByteArray prefix = QByteArray(job.name) + (named ? " named, " : ", ");
        for (const FaultRow &fault : faults) {
            if (named && fault.operation == FileOperation::Link)
                continue; // a file made with its name is never linked
            const bool perWrite = fault.operation == FileOperation::Write;
            QTest::newRow(prefix + fault.name + (perWrite ? ", first" : ""))
                << job.job << fault.operation << fault.fault << 1 << false << false << named;
            if (perWrite)
                QTest::newRow(prefix + fault.name + ", last")
                    << job.job << fault.operation << fault.fault << job.writes << false << false << named;
        }
        // A short write is no failure: the rest follows in the next call.
        QTest::newRow(prefix + "short write, first")
            << job.job << FileOperation::Write << FileFault::ShortWrite << 1 << false << true << named;
        QTest::newRow(prefix + "short write, last")
            << job.job << FileOperation::Write << FileFault::ShortWrite << job.writes << false << true << named;
        // The way a medium fills up: part of a write goes, the rest finds no room.
        QTest::newRow(prefix + "short write, then full")
            << job.job << FileOperation::Write << FileFault::ShortWrite << job.writes << true << false << named;
        // After the rename the target is new whatever comes; the player still
        // hears that it may not outlive a power cut.
        QTest::newRow(prefix + "folder sync EIO")
            << job.job << FileOperation::SyncFolder << FileFault::IoError << 1 << false << true << named;
    }
    // Appending reads the old names first; unreadable, they cannot be kept, so nothing is written.
    for (const auto &[fault, name] : {std::pair{FileFault::NoAccess, "EACCES"},
                                      std::pair{FileFault::IsFolder, "EISDIR"},
                                      std::pair{FileFault::IoError, "EIO"}})
        QTest::newRow(QByteArray("append, open the old file ") + name)
            << Job::Append << FileOperation::OpenToRead << fault << kPlaces + 1 << false << false << false;
}

void TestFileFaults::faultLeavesOldOrNew()
{
    QFETCH(Job, job);
    QFETCH(FileOperation, operation);
    QFETCH(FileFault, fault);
    QFETCH(int, call);
    QFETCH(bool, thenFull);
    QFETCH(bool, written);
    QFETCH(bool, named);

    ScratchDirectory scratch;
    setUpOldFiles();
    const QMap<QString, QByteArray> before = snapshot();
    const QString target = targetOf(job);
    const QByteArray newBytes = newBytesOf(job);

    bool reported = false;
    {
        // Refused first, the unnamed file is the first call to create.
        std::optional<ScopedFault> noUnnamed;
        if (named)
            noUnnamed.emplace(FileOperation::Create, FileFault::NoUnnamed);
        if (named && operation == FileOperation::Create)
            ++call;
        ScopedFault injected(operation, fault, call);
        std::optional<ScopedFault> full;
        if (thenFull)
            full.emplace(operation, FileFault::NoSpace, call + 1);
        reported = run(job);
        QVERIFY2(injected.hit(), "the job never made the call the row names");
        if (full)
            QVERIFY(full->hit());
        if (noUnnamed)
            QVERIFY(noUnnamed->hit());
    }
    QCOMPARE(reported, written && operation != FileOperation::SyncFolder);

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

void TestFileFaults::killLeavesOnlyPlayersFiles_data()
{
    QTest::addColumn<Job>("job");
    QTest::addColumn<bool>("named");
    for (const bool named : {false, true}) {
        QTest::newRow(named ? "save, named" : "save") << Job::Save << named;
        QTest::newRow(named ? "rank, named" : "rank") << Job::Rank << named;
        QTest::newRow(named ? "append, named" : "append") << Job::Append << named;
    }
}

void TestFileFaults::killLeavesOnlyPlayersFiles()
{
    // The game killed while it writes (a task manager, a logout): whatever the
    // moment, the folder holds the player's files, each old or new and whole,
    // and what the write left under a temporary name goes at the next start.
    QFETCH(Job, job);
    QFETCH(bool, named);
    ScratchDirectory scratch;
    const bool unnamed = !named && unnamedFilesHere();
    const QString target = targetOf(job);
    const QByteArray newBytes = newBytesOf(job);

    int kills = 0;
    // Checks the folder after one run of the child; false once it finished the job.
    auto judge = [&](bool killed, const QByteArray &when, bool mayLeaveName) {
        QMap<QString, QByteArray> after = snapshot();
        int strays = 0;
        for (auto entry = after.begin(); entry != after.end();) {
            if (isTemporaryName(QFile::encodeName(entry.key()))) {
                ++strays;
                entry = after.erase(entry);
            } else {
                ++entry;
            }
        }
        QMap<QString, QByteArray> expected = m_before;
        const bool isNew = after.value(target) == newBytes;
        if (isNew)
            expected[target] = newBytes;
        QVERIFY2(after == expected, "the player's files are not the old or the new ones, " + when);
        QVERIFY2(killed || isNew, "the job ran to its end and left the old file, " + when);
        // Unnamed, the new file carries a name only for its last few calls.
        QVERIFY2(!unnamed || mayLeaveName || strays == 0, "a temporary name while writing, " + when);
        QCOMPARE(removeStrayTemporaries(QDir::currentPath()), strays);
        QCOMPARE(snapshot(), expected);
        kills += killed;
    };
    // A fresh file rather than one emptied and written again, which ext4 flushes at once.
    auto restoreTarget = [&] {
        if (readBytes(target) == m_before.value(target))
            return;
        QFile::remove(target);
        writeBytes(target, m_before.value(target));
    };

    // Just before and just after each call the writer makes: every state the
    // folder passes through, the same ones each run. Of the many writes of a
    // save, those at steps drawn from a fixed seed.
    setUpOldFiles();
    m_before = snapshot();
    QRandomGenerator draw(20261214);
    const FileOperation operations[] = {
        FileOperation::OpenToRead, FileOperation::Create, FileOperation::Write,
        FileOperation::Sync,       FileOperation::Link,   FileOperation::Close,
        FileOperation::Rename,     FileOperation::SyncFolder,
    };
    for (const FileOperation operation : operations) {
        for (const FileFault when : {FileFault::KilledBefore, FileFault::KilledAfter}) {
            const bool before = when == FileFault::KilledBefore;
            // Unnamed, only these instants find the new file under a name.
            const bool exposed = (operation == FileOperation::Link && !before)
                              || operation == FileOperation::Close
                              || (operation == FileOperation::Rename && before);
            for (int call = 1;; call += operation == FileOperation::Write ? 1 + int(draw.bounded(12)) : 1) {
                const int shifted = named && operation == FileOperation::Create ? call + 1 : call;
                const bool killed = runKilled(
                    job, named,
                    [&] { return std::make_unique<ScopedFault>(operation, when, shifted); },
                    [](pid_t) {});
                judge(killed,
                      QByteArray("killed ") + (before ? "before" : "after") + " call "
                          + QByteArray::number(call) + " of operation " + QByteArray::number(int(operation)),
                      exposed);
                restoreTarget();
                if (QTest::currentTestFailed() || !killed)
                    break;
            }
            if (QTest::currentTestFailed())
                return;
        }
    }
    QVERIFY2(kills > 10, "the writer made fewer calls than any write makes");

    // And from outside, at moments drawn from a fixed seed over the length of
    // one write, as a player's kill lands: inside calls and between them too.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run(job));
    const qint64 length = qMax<qint64>(clock.nsecsElapsed() / 1000, 50);
    restoreTarget();
    for (int round = 0; round < 30 && !QTest::currentTestFailed(); ++round) {
        const unsigned delay = draw.bounded(unsigned(length * 3 / 2));
        const bool killed = runKilled(job, named, [] { return 0; }, [delay](pid_t child) {
            ::usleep(delay);
            ::kill(child, SIGKILL);
        });
        judge(killed, "killed " + QByteArray::number(delay) + " µs into the write", true);
        restoreTarget();
    }
}

void TestFileFaults::onlyStraysGo_data()
{
    // What a folder may hold beside a stray; only the stray goes.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("goes");
    const QString stray = QStringLiteral(".nej1.dat.ruk-a1b2c3~");
    QTest::newRow("stray") << stray << "file" << true;
    QTest::newRow("stray of a long name") << "." + QString(200, u'n') + ".ruk-zzzzzz~" << "file" << true;
    QTest::newRow("a writer at work") << stray << "locked" << false;
    QTest::newRow("second name of a player's file") << stray << "hard link" << false;
    QTest::newRow("link to a player's file") << stray << "symlink" << false;
    QTest::newRow("folder") << stray << "folder" << false;
    QTest::newRow("pipe") << stray << "fifo" << false;
    QTest::newRow("another user's") << stray << "foreign" << false;
    for (const char *name : {"nej1.dat.a1b2c3~", "nej1.dat.ruk-a1b2c3~", ".nej1.dat.ruk-a1b2c3",
                             ".nej1.dat.ruk-A1B2C3~", ".nej1.dat.ruk-a1b2c~", ".nej1.dat.ruk-a1b2c3d~",
                             ".ruk-a1b2c3~", ".nej1.dat.rux-a1b2c3~", ".nej1.dat.ruk-a1b2-3~"})
        QTest::newRow(name) << QString::fromLatin1(name) << "file" << false;
}

void TestFileFaults::onlyStraysGo()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, goes);
    ScratchDirectory scratch;
    writeBytes("nej1.dat", "50\r\nEva\r\n");
    QVERIFY(QDir().mkdir("deeper"));
    // Strays elsewhere are not this folder's.
    writeBytes("deeper/.nej1.dat.ruk-a1b2c3~", "deeper");
    const QByteArray name = QFile::encodeName(entry);
    int holder = -1;
    if (kind == "file" || kind == "locked" || kind == "foreign") {
        writeBytes(entry, "partial");
    } else if (kind == "hard link") {
        QCOMPARE(::link("nej1.dat", name.constData()), 0);
    } else if (kind == "symlink") {
        QVERIFY(QFile::link("nej1.dat", entry));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(entry));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    if (kind == "locked") {
        holder = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(holder, LOCK_EX), 0);
    }
    if (kind == "foreign") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    }
    const QMap<QString, QByteArray> before = snapshot();

    QCOMPARE(removeStrayTemporaries(QDir::currentPath()), goes ? 1 : 0);
    if (holder >= 0)
        ::close(holder);
    QMap<QString, QByteArray> expected = before;
    if (goes)
        expected.remove(entry);
    QCOMPARE(snapshot(), expected);
    QVERIFY(QFileInfo(entry).isSymLink() || kind != "symlink");
    QCOMPARE(readBytes("deeper/.nej1.dat.ruk-a1b2c3~"), QByteArray("deeper"));
    QCOMPARE(readBytes("nej1.dat"), QByteArray("50\r\nEva\r\n"));
}

QTEST_APPLESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
