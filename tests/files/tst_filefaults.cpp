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

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    // As any folder where a game has filed a result holds it.
    writeBytes(lockFileName(), {});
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

// What a job tells of its file. Filing a score tells only whether the result
// is in the file; a save also says when the folder's new entry went unconfirmed.
enum class Told {
    Unchanged,
    Written,
    WrittenUnsynced,
};

Told run(Job job)
{
    switch (job) {
    case Job::Save:
        switch (saveGame("Pozice.sav", cells("new"))) {
        case SaveStatus::Saved:
            return Told::Written;
        case SaveStatus::SavedNotSynced:
            return Told::WrittenUnsynced;
        default:
            return Told::Unchanged;
        }
    case Job::Rank:
        return rankResult("35", "Eva", kNow) ? Told::Written : Told::Unchanged;
    case Job::Append:
        return rankResult("5", "Cyril", kNow) ? Told::Written : Told::Unchanged;
    }
    return Told::Unchanged;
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

gid_t groupOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_gid : gid_t(-1);
}

// A second game: a child process that runs `work` and ends with its answer
// (0 for true). Killed, if still there, when this goes, so that a failed check
// leaves no stopped process behind.
class OtherGame {
public:
    template<typename Work>
    explicit OtherGame(Work work)
    {
        m_pid = ::fork();
        if (m_pid == 0)
            std::_Exit(work() ? 0 : 1); // no exit handlers: the parent's state is not the child's to tidy
    }
    ~OtherGame()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    OtherGame(const OtherGame &) = delete;
    OtherGame &operator=(const OtherGame &) = delete;

    // Whether it stopped (at a Stopped fault) rather than ending.
    bool stopped()
    {
        int status = 0;
        return m_pid > 0 && ::waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status);
    }
    // Continues it if stopped; whether it then ended with true.
    bool finished()
    {
        ::kill(m_pid, SIGCONT);
        int status = 0;
        const bool ended = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
};

// Whether the system follows links in sticky folders that others may write only for their owners.
bool linksGuarded()
{
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() != "0";
}

} // namespace

Q_DECLARE_METATYPE(Told)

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
    void strayOfAWriteOnlyFileGoes();
    void cleanUpLeavesAWriterAtWork_data();
    void cleanUpLeavesAWriterAtWork();
    void twoGamesFileAtOnce_data();
    void twoGamesFileAtOnce();
    void linksFollowedAsTheSystemFollowsThem_data();
    void linksFollowedAsTheSystemFollowsThem();
    void groupIsKept_data();
    void groupIsKept();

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
    QTest::addColumn<bool>("unsynced"); // the fault comes after the rename and is told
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
                << job.job << fault.operation << fault.fault << 1 << false << false << false << named;
            if (perWrite)
                QTest::newRow(prefix + fault.name + ", last") << job.job << fault.operation << fault.fault
                                                              << job.writes << false << false << false << named;
        }
        // A short write is no failure: the rest follows in the next call.
        QTest::newRow(prefix + "short write, first")
            << job.job << FileOperation::Write << FileFault::ShortWrite << 1 << false << true << false << named;
        QTest::newRow(prefix + "short write, last") << job.job << FileOperation::Write << FileFault::ShortWrite
                                                    << job.writes << false << true << false << named;
        // The way a medium fills up: part of a write goes, the rest finds no room.
        QTest::newRow(prefix + "short write, then full") << job.job << FileOperation::Write << FileFault::ShortWrite
                                                         << job.writes << true << false << false << named;
        // After the rename the target is new whatever comes; a save says so,
        // and that it may not outlive a power cut.
        QTest::newRow(prefix + "folder sync EIO")
            << job.job << FileOperation::SyncFolder << FileFault::IoError << 1 << false << true << true << named;
        QTest::newRow(prefix + "close after the rename EIO")
            << job.job << FileOperation::Close << FileFault::IoError << 2 << false << true << true << named;
        // A folder the player may write but not list cannot be opened to sync: nothing to tell.
        QTest::newRow(prefix + "folder sync EACCES")
            << job.job << FileOperation::SyncFolder << FileFault::NoAccess << 1 << false << true << false << named;
        // Locks only keep others off; without them the file is written all the same.
        QTest::newRow(prefix + "lock EIO, first")
            << job.job << FileOperation::Lock << FileFault::IoError << 1 << false << true << false << named;
        if (job.job != Job::Save)
            QTest::newRow(prefix + "lock EIO, second")
                << job.job << FileOperation::Lock << FileFault::IoError << 2 << false << true << false << named;
    }
    // Appending reads the old names first; unreadable, they cannot be kept, so nothing is written.
    for (const auto &[fault, name] : {std::pair{FileFault::NoAccess, "EACCES"},
                                      std::pair{FileFault::IsFolder, "EISDIR"},
                                      std::pair{FileFault::IoError, "EIO"}})
        QTest::newRow(QByteArray("append, open the old file ") + name)
            << Job::Append << FileOperation::OpenToRead << fault << kPlaces + 1 << false << false << false << false;
}

void TestFileFaults::faultLeavesOldOrNew()
{
    QFETCH(Job, job);
    QFETCH(FileOperation, operation);
    QFETCH(FileFault, fault);
    QFETCH(int, call);
    QFETCH(bool, thenFull);
    QFETCH(bool, written);
    QFETCH(bool, unsynced);
    QFETCH(bool, named);

    ScratchDirectory scratch;
    setUpOldFiles();
    const QMap<QString, QByteArray> before = snapshot();
    const QString target = targetOf(job);
    const QByteArray newBytes = newBytesOf(job);

    Told told = Told::Unchanged;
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
        told = run(job);
        QVERIFY2(injected.hit(), "the job never made the call the row names");
        if (full)
            QVERIFY(full->hit());
        if (noUnnamed)
            QVERIFY(noUnnamed->hit());
    }
    QCOMPARE(told, !written                        ? Told::Unchanged
                   : unsynced && job == Job::Save ? Told::WrittenUnsynced
                                                  : Told::Written);

    // The target is the old file or the new one, byte for byte; nothing else
    // in the folder changed and no temporary file is left.
    QMap<QString, QByteArray> expected = before;
    if (written)
        expected[target] = newBytes;
    QCOMPARE(snapshot(), expected);

    // The medium is well again: the same job goes through.
    QCOMPARE(run(job), Told::Written);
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
    // One more than the file system takes is told as such, not as a full disk.
    const QString tooLong = QString(300, QLatin1Char('n')) + QStringLiteral(".sav");
    QCOMPARE(saveGame(tooLong, cells("long")), SaveStatus::NameTooLong);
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
        FileOperation::OpenToRead, FileOperation::Create, FileOperation::Lock,
        FileOperation::Write,      FileOperation::Sync,   FileOperation::Link,
        FileOperation::Close,      FileOperation::Rename, FileOperation::SyncFolder,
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
    QCOMPARE(run(job), Told::Written);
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
    // Games filing a result hold it, and it is never theirs to remove.
    QTest::newRow("the score files' lock, held") << lockFileName() << "locked" << false;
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

void TestFileFaults::strayOfAWriteOnlyFileGoes()
{
    // Saving over a file the player may write but not read (mode 0200), and
    // killed at the rename: the stray carries that mode, and still goes.
    ScratchDirectory scratch;
    writeBytes("Pozice.sav", savedBytes(cells("old")));
    QCOMPARE(::chmod("Pozice.sav", 0200), 0);
    QVERIFY(runKilled(Job::Save, false,
                      [] { return std::make_unique<ScopedFault>(FileOperation::Rename, FileFault::KilledBefore); },
                      [](pid_t) {}));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2);
    QCOMPARE(removeStrayTemporaries(QDir::currentPath()), 1);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Pozice.sav"});
    QCOMPARE(::chmod("Pozice.sav", 0600), 0);
    QCOMPARE(readBytes("Pozice.sav"), savedBytes(cells("old")));
}

void TestFileFaults::cleanUpLeavesAWriterAtWork_data()
{
    // A game starts, and cleans up, while another is held in its write.
    QTest::addColumn<Job>("job");
    QTest::addColumn<bool>("named");
    QTest::addColumn<FileOperation>("operation"); // held just before this call
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("removed");
    for (const bool named : {false, true}) {
        for (const auto &[job, jobName] : {std::pair{Job::Save, "save"}, std::pair{Job::Rank, "rank"},
                                           std::pair{Job::Append, "append"}}) {
            const QByteArray prefix = QByteArray(jobName) + (named ? " named, " : ", ");
            // Filing a result takes the score files' lock first.
            const int ownLock = job == Job::Save ? 1 : 2;
            QTest::newRow(prefix + "making the file") << job << named << FileOperation::Create << 1 << 0;
            // Named and not yet locked, the file looks like a stray and goes;
            // the writer sees it gone and takes a new name.
            QTest::newRow(prefix + "locking the file")
                << job << named << FileOperation::Lock << ownLock << (named ? 1 : 0);
            QTest::newRow(prefix + "writing") << job << named << FileOperation::Write << 1 << 0;
            QTest::newRow(prefix + "syncing") << job << named << FileOperation::Sync << 1 << 0;
            QTest::newRow(prefix + "closing") << job << named << FileOperation::Close << 1 << 0;
            QTest::newRow(prefix + "closed, renaming") << job << named << FileOperation::Rename << 1 << 0;
            QTest::newRow(prefix + "renamed") << job << named << FileOperation::Close << 2 << 0;
            QTest::newRow(prefix + "syncing the folder") << job << named << FileOperation::SyncFolder << 1 << 0;
        }
    }
}

void TestFileFaults::cleanUpLeavesAWriterAtWork()
{
    QFETCH(Job, job);
    QFETCH(bool, named);
    QFETCH(FileOperation, operation);
    QFETCH(int, call);
    QFETCH(int, removed);
    ScratchDirectory scratch;
    setUpOldFiles();
    QMap<QString, QByteArray> expected = snapshot();
    expected[targetOf(job)] = newBytesOf(job);

    OtherGame writer([&] {
        std::optional<ScopedFault> noUnnamed;
        if (named)
            noUnnamed.emplace(FileOperation::Create, FileFault::NoUnnamed);
        const int shifted = named && operation == FileOperation::Create ? call + 1 : call;
        ScopedFault held(operation, FileFault::Stopped, shifted);
        return run(job) == Told::Written;
    });
    QVERIFY2(writer.stopped(), "the writer never made the call the row names");
    QCOMPARE(removeStrayTemporaries(QDir::currentPath()), removed);
    QVERIFY2(writer.finished(), "the writer did not write its file");
    QCOMPARE(snapshot(), expected);
}

void TestFileFaults::twoGamesFileAtOnce_data()
{
    // Two games in one folder file at once: the first is held inside its
    // filing while the second starts. Each sees the other's result.
    QTest::addColumn<QString>("firstScore"); // filed by Cyril
    QTest::addColumn<QString>("secondScore"); // filed by Dana
    QTest::addColumn<FileOperation>("heldAt");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QByteArray>("others");
    const QStringList oldPlaces{"50 P1", "40 P2", "30 P3", "20 P4", "10 P5"};
    for (const auto &[held, name] : {std::pair{FileOperation::Sync, "held in its sync"},
                                     std::pair{FileOperation::Rename, "held at its rename"}}) {
        QTest::newRow(QByteArray("both added to the others, ") + name)
            << "5" << "6" << held << oldPlaces << QByteArray("Ann\r\nBob\r\nCyril\r\nDana\r\n");
        // Read before the first is filed, place 3 would take the second
        // result, and the first would then take it back.
        QTest::newRow(QByteArray("both into a place, ") + name)
            << "35" << "32" << held << QStringList{"50 P1", "40 P2", "35 Cyril", "32 Dana", "10 P5"}
            << QByteArray("Ann\r\nBob\r\n");
    }
}

void TestFileFaults::twoGamesFileAtOnce()
{
    QFETCH(QString, firstScore);
    QFETCH(QString, secondScore);
    QFETCH(FileOperation, heldAt);
    ScratchDirectory scratch;
    setUpOldFiles();

    OtherGame first([&] {
        ScopedFault held(heldAt, FileFault::Stopped);
        return rankResult(firstScore, "Cyril", kNow);
    });
    QVERIFY2(first.stopped(), "the first game never came to the call the row names");
    // The second tries the lock, finds it held and tries again: held there,
    // it shows that it waits.
    OtherGame second([&] {
        ScopedFault waiting(FileOperation::Lock, FileFault::Stopped, 2);
        return rankResult(secondScore, "Dana", kNow);
    });
    QVERIFY2(second.stopped(), "the second game filed without waiting for the first");
    QVERIFY(first.finished());
    QVERIFY(second.finished());

    QStringList places;
    for (int place = 1; place <= kPlaces; ++place) {
        const std::optional<PlaceRecord> record = readPlace(place);
        places << (record ? record->score + ' ' + record->name : QStringLiteral("-"));
    }
    QTEST(places, "places");
    QTEST(readBytes(othersFileName()), "others");
    QCOMPARE(readBytes(lockFileName()), QByteArray());
}

void TestFileFaults::linksFollowedAsTheSystemFollowsThem_data()
{
    // A link where a job writes, in a folder of the player's or in a sticky
    // folder that every user may write (such as /tmp), leading to a file
    // "home/victim" outside. Followed, the job writes that file, as the
    // player's own `echo >` would; refused, it fails as for a file it may
    // not write, and nothing changes anywhere.
    QTest::addColumn<Job>("job");
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<QString>("owner"); // of the link: "player", "folder's owner" or "another user"
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("followed");
    struct Row {
        const char *name;
        bool sticky;
        const char *owner;
        const char *text;
        bool dangling;
        bool followed;
    };
    const Row rows[] = {
        {"own folder", false, "player", "../home/victim", false, true},
        {"own folder, dangling", false, "player", "../home/victim", true, true},
        // "sub" leads to home/deep: its ".." is home, not the folder holding "sub".
        {"own folder, .. after a link", false, "player", "sub/../victim", false, true},
        {"sticky folder, own link", true, "player", "../home/victim", false, true},
        {"sticky folder, the folder owner's link", true, "folder's owner", "../home/victim", false, true},
        {"sticky folder, another user's link", true, "another user", "../home/victim", false, false},
        {"sticky folder, another user's dangling link", true, "another user", "../home/victim", true, false},
    };
    for (const auto &[job, jobName] : {std::pair{Job::Save, "save"}, std::pair{Job::Rank, "rank"},
                                       std::pair{Job::Append, "append"}})
        for (const Row &row : rows)
            QTest::newRow(QByteArray(jobName) + ", " + row.name)
                << job << row.sticky << row.owner << row.text << row.dangling << row.followed;
}

void TestFileFaults::linksFollowedAsTheSystemFollowsThem()
{
    QFETCH(Job, job);
    QFETCH(bool, sticky);
    QFETCH(QString, owner);
    QFETCH(QString, text);
    QFETCH(bool, dangling);
    QFETCH(bool, followed);
    if (owner != "player" && ::geteuid() != 0)
        QSKIP("only root can give a link to another user");
    if (owner == "another user" && !linksGuarded())
        QSKIP("fs.protected_symlinks is 0 here: the system follows every link, and so does the game");

    ScratchDirectory scratch;
    QVERIFY(QDir().mkpath("home/deep"));
    QVERIFY(QDir().mkdir("folder"));
    const QByteArray old = "thesis\r\n";
    if (!dangling)
        writeBytes("home/victim", old);
    constexpr uid_t kOtherUser = 65534;
    if (sticky) {
        QCOMPARE(::chmod("folder", 01777), 0);
        if (owner == "folder's owner")
            QCOMPARE(::chown("folder", kOtherUser, kOtherUser), 0);
    }
    QVERIFY(QFile::link("../home/deep", "folder/sub"));
    // Appending needs a place the result does not beat.
    if (job == Job::Append)
        writeBytes("folder/" + placeFileName(1), "50\r\nP1\r\n");
    const QString link = job == Job::Save ? QStringLiteral("Pozice.sav")
                       : job == Job::Rank ? placeFileName(1)
                                          : othersFileName();
    const QByteArray linkPath = QFile::encodeName("folder/" + link);
    QCOMPARE(::symlink(QFile::encodeName(text).constData(), linkPath.constData()), 0);
    if (owner != "player")
        QCOMPARE(::lchown(linkPath.constData(), kOtherUser, kOtherUser), 0);
    // The row's view of the system, held against the system's own.
    const int probe = ::open(linkPath.constData(), O_PATH | O_CLOEXEC);
    QCOMPARE(probe >= 0 || errno == ENOENT, followed);
    if (probe >= 0)
        ::close(probe);

    QVERIFY(QDir::setCurrent("folder"));
    QMap<QString, QByteArray> folderBefore = snapshot();
    Told told = Told::Unchanged;
    if (job == Job::Save)
        told = run(job);
    else
        told = rankResult(job == Job::Rank ? "35" : "5", job == Job::Rank ? "Eva" : "Cyril", kNow)
                   ? Told::Written : Told::Unchanged;
    if (job != Job::Save)
        folderBefore.insert(lockFileName(), {});
    QMap<QString, QByteArray> folderAfter = snapshot();
    QVERIFY(QDir::setCurrent(scratch.path()));

    QCOMPARE(told, followed ? Told::Written : Told::Unchanged);
    // The link stays a link, and nothing else comes into its folder.
    QCOMPARE(folderAfter.keys(), folderBefore.keys());
    char kept[PATH_MAX] = {};
    QCOMPARE(QByteArray(kept, int(::readlink(linkPath.constData(), kept, sizeof kept))), QFile::encodeName(text));
    QByteArray expected = dangling ? QByteArray("<unreadable>") : old;
    if (followed) {
        switch (job) {
        case Job::Save:
            expected = savedBytes(cells("new"));
            break;
        case Job::Rank:
            expected = placeBytes("35", "Eva", "03-01-2000\r\n09:07:05\r\n");
            break;
        case Job::Append:
            expected = (dangling ? QByteArray() : old) + "Cyril\r\n";
            break;
        }
    }
    QCOMPARE(readBytes("home/victim"), expected);
    QCOMPARE(QDir("home").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (dangling && !followed) ? QStringList{"deep"} : (QStringList{"deep", "victim"}));
    QCOMPARE(QDir("home/deep").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestFileFaults::groupIsKept_data()
{
    QTest::addColumn<Job>("job");
    QTest::newRow("save") << Job::Save;
    QTest::newRow("rank") << Job::Rank;
    QTest::newRow("append") << Job::Append;
}

void TestFileFaults::groupIsKept()
{
    // A folder that a group of players share, without the set-group-ID bit:
    // a file made there gets its maker's own group, so a replaced file must
    // be given its old one, or the other players could no longer write it.
    QFETCH(Job, job);
    gid_t group = 65534;
    if (::geteuid() != 0) {
        std::vector<gid_t> groups(size_t(qMax(::getgroups(0, nullptr), 0)));
        groups.resize(size_t(qMax(::getgroups(int(groups.size()), groups.data()), 0)));
        group = gid_t(-1);
        for (const gid_t other : groups)
            if (other != ::getegid())
                group = other;
        if (group == gid_t(-1))
            QSKIP("the player is in one group only: there is no other group to keep");
    }
    ScratchDirectory scratch;
    QCOMPARE(::chmod(".", 0775), 0);
    setUpOldFiles();
    const QByteArray target = QFile::encodeName(targetOf(job));
    QCOMPARE(::chown(target.constData(), uid_t(-1), group), 0);
    QCOMPARE(::chmod(target.constData(), 0664), 0);
    QVERIFY(groupOf(targetOf(job)) != ::getegid());

    QCOMPARE(run(job), Told::Written);
    QCOMPARE(readBytes(targetOf(job)), newBytesOf(job));
    QCOMPARE(groupOf(targetOf(job)), group);
    QCOMPARE(modeOf(targetOf(job)), mode_t(0664));
}

QTEST_APPLESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
