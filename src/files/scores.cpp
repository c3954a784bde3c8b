// The five place files and the others file: ranking a result and reading them back.
#include "scores.h"

#include "clocktext.h"
#include "recordfile.h"
#include "systemcalls.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ruk {

namespace {

// The score files' lock for one whole filing. Only this waits for a lock; the
// clean-up of strays inside each write tries only the strays' own locks, so
// the filing never waits for itself. The file is opened for reading only (a
// lock needs no more, and another player's file made without group write
// still serves), never through a link, and without making it where it is.
class ScoreFilesLock {
public:
    ScoreFilesLock()
    {
        const int fd = openLockFile();
        if (fd < 0)
            return; // filed without the lock, as before there was one
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (systemLock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_fd = fd;
                return;
            }
            // A file system without locks, or a lock held past the wait: on without it.
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= kScoreLockWait.count())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fd);
    }
    ~ScoreFilesLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ScoreFilesLock(const ScoreFilesLock &) = delete;
    ScoreFilesLock &operator=(const ScoreFilesLock &) = delete;

private:
    // Opened as it is first: in a sticky shared folder the system may refuse
    // to open another user's file with O_CREAT (fs.protected_regular).
    static int openLockFile()
    {
        const QByteArray name = QFile::encodeName(lockFileName());
        constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
        for (int attempt = 0; attempt < 2; ++attempt) {
            int fd = ::open(name.constData(), kFlags);
            if (fd < 0 && errno == ENOENT)
                fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
            if (fd >= 0) {
                struct stat status {};
                if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
                    return fd;
                ::close(fd);
                return -1;
            }
            if (errno != EEXIST)
                return -1; // else another game made it in between: open it
        }
        return -1;
    }

    int m_fd = -1;
};

// A score text as a whole number: optional sign and decimal digits, blanks
// around allowed (a stored field keeps the blanks at its end). Anything else,
// the empty text included, counts as 0, the same as a place never filled.
// Too many digits hold the largest number rather than wrapping round.
qint64 scoreValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed.at(i) == u'+' || trimmed.at(i) == u'-')) {
        negative = trimmed.at(i) == u'-';
        ++i;
    }
    if (i == trimmed.size())
        return 0;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c - u'0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<QString> firstField(const QString &path)
{
    TextRecordFile file;
    if (!file.openForInput(path))
        return std::nullopt;
    return file.readField();
}

bool writePlace(int place, const QString &scoreText, const QString &name, const QDateTime &now)
{
    TextRecordFile file;
    if (!file.openForOutput(placeFileName(place)))
        return false;
    const bool written = file.writeValue(scoreText) && file.writeValue(name)
                      && file.writeValue(dateText(now)) && file.writeValue(timeText(now));
    // A failed write anywhere leaves the old place file as it was.
    const bool closed = file.closeFile();
    return written && (closed || file.targetReplaced());
}

bool appendOther(const QString &name)
{
    TextRecordFile file;
    if (!file.openForAppend(othersFileName()))
        return false;
    const bool written = file.writeValue(name);
    const bool closed = file.closeFile();
    return written && (closed || file.targetReplaced());
}

} // namespace

QString placeFileName(int place)
{
    return QStringLiteral("nej%1.dat").arg(place);
}

QString othersFileName()
{
    return QStringLiteral("nejost.dat");
}

QString lockFileName()
{
    return QStringLiteral("nej.lock");
}

bool rankResult(const QString &scoreText, const QString &name, const QDateTime &now)
{
    const ScoreFilesLock lock;
    const qint64 score = scoreValue(scoreText);
    // A place that cannot be read is judged by the nearest readable place above.
    qint64 comparison = 0;
    for (int place = 1; place <= kPlaces; ++place) {
        if (const std::optional<QString> stored = firstField(placeFileName(place)))
            comparison = scoreValue(*stored);
        if (score > comparison)
            return writePlace(place, scoreText, name, now);
    }
    return appendOther(name);
}

std::optional<PlaceRecord> readPlace(int place)
{
    if (place < 1 || place > kPlaces)
        return std::nullopt;
    TextRecordFile file;
    if (!file.openForInput(placeFileName(place)))
        return std::nullopt;
    std::optional<QString> score = file.readField();
    if (!score)
        return std::nullopt;
    std::optional<QString> name = file.readField();
    if (!name)
        return std::nullopt;
    return PlaceRecord{*score, *name};
}

OthersReading readOthers(int number)
{
    OthersReading reading;
    TextRecordFile file;
    if (number < 1 || !file.openForInput(othersFileName()))
        return reading;
    for (int record = 1; record <= number; ++record) {
        std::optional<QString> field = file.readField();
        if (!field)
            return reading;
        reading.last = std::move(field);
    }
    reading.reached = true;
    return reading;
}

} // namespace ruk
