// Text record files: the field rule, code page 1250, and writes that never leave half a file.
#include "recordfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruk {

namespace {

constexpr const char *kCodePage = "windows-1250";
constexpr qsizetype kChunk = qsizetype(16) * 1024;
constexpr char kSpace = ' ';
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Bytes the next output file accepts before it refuses; negative for no limit.
qint64 g_writeBudget = -1;

// The one record file that is open, so closeAllFiles() can reach it.
TextRecordFile *g_openFile = nullptr;

bool usablePath(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar(u'\0'));
}

// The faults tests have put in place, newest first.
testing::ScopedFault *g_faults = nullptr;

using testing::FileFault;
using testing::FileOperation;

int errorNumber(FileFault fault)
{
    switch (fault) {
    case FileFault::NoSpace:
        return ENOSPC;
    case FileFault::NoAccess:
        return EACCES;
    case FileFault::IsFolder:
        return EISDIR;
    case FileFault::IoError:
    case FileFault::ShortWrite:
        break;
    }
    return EIO;
}

// The system calls that reading and writing make, each a place where a test
// may put a fault. With no fault alive, one test of a pointer is all they add.
// A fault gives what the system would: -1 with errno set, before the real call
// is made, so the file system is left exactly as a refused call leaves it.
const testing::ScopedFault *faultFor(FileOperation operation)
{
    if (!g_faults) [[likely]]
        return nullptr;
    return testing::ScopedFault::take(operation);
}

int failWith(const testing::ScopedFault *fault)
{
    errno = errorNumber(fault->fault());
    return -1;
}

int systemOpen(FileOperation operation, const char *path, int flags, mode_t mode = 0)
{
    if (const auto *fault = faultFor(operation))
        return failWith(fault);
    return ::open(path, flags, mode);
}

ssize_t systemWrite(int fd, const char *data, size_t size)
{
    if (const auto *fault = faultFor(FileOperation::Write)) {
        if (fault->fault() != FileFault::ShortWrite || size == 0)
            return failWith(fault);
        size = size > 1 ? size / 2 : size;
    }
    return ::write(fd, data, size);
}

int systemSync(int fd)
{
    if (const auto *fault = faultFor(FileOperation::Sync))
        return failWith(fault);
    return ::fsync(fd);
}

int systemClose(int fd)
{
    if (const auto *fault = faultFor(FileOperation::Close)) {
        // The descriptor is gone all the same, as after a real failed close.
        ::close(fd);
        return failWith(fault);
    }
    return ::close(fd);
}

int systemRename(const char *from, const char *to)
{
    if (const auto *fault = faultFor(FileOperation::Rename))
        return failWith(fault);
    return ::rename(from, to);
}

// Opens a plain file for reading. The open itself must not wait on a pipe, so
// it is non-blocking, and the type is checked on the open handle, not on the
// name, so nothing can be swapped in between. On failure errno tells why.
std::unique_ptr<QFile> openPlainFile(const QString &path)
{
    if (!usablePath(path)) {
        errno = EINVAL;
        return nullptr;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = systemOpen(FileOperation::OpenToRead, native.constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        errno = EIO;
        return nullptr;
    }
    return file;
}

// Anything at the name that is not a plain file (a folder, a pipe, a device)
// must not be renamed over.
bool writableTarget(const QString &path)
{
    if (!usablePath(path))
        return false;
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// The file a write to path lands in: a symbolic link is followed, so the
// link stays and the file it points to is replaced. Empty for a loop.
QString finalTarget(const QString &path)
{
    constexpr int kMaxLinks = 40;
    QString target = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return {};
}

// A new file written under a temporary name beside its target and renamed
// over it only once every byte is on the medium. Whatever fails on the way,
// the temporary file goes and the target stays as it was. (The Qt save file
// will not do here: it renames even when pushing the bytes to the medium or
// closing the file failed, which is where a full network or quota-bound disk
// first says so, and the target is then replaced by a file missing its end.)
class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    ~PendingFile() { discard(); }

    bool create(const QString &path)
    {
        const QString target = finalTarget(path);
        if (target.isEmpty())
            return fail(ELOOP);
        m_target = QFile::encodeName(target);
        struct stat existing {};
        const bool exists = ::stat(m_target.constData(), &existing) == 0;
        if (exists && !S_ISREG(existing.st_mode))
            return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
        // A file the player may not change is not replaced behind its back.
        if (exists && ::access(m_target.constData(), W_OK) != 0)
            return fail(errno);

        // Nobody else may read the new bytes before they carry the old file's rights.
        const mode_t mode = exists ? 0600 : 0666;
        constexpr int kAttempts = 16;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            m_temporary = temporaryName(m_target);
            m_fd = systemOpen(FileOperation::Create, m_temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
            if (m_fd >= 0)
                break;
            if (errno != EEXIST)
                break;
        }
        if (m_fd < 0) {
            const int error = errno;
            m_temporary.clear(); // not ours: nothing to remove
            return fail(error);
        }
        if (exists)
            ::fchmod(m_fd, existing.st_mode & 07777);
        return true;
    }

    // All of the bytes, however many calls the system takes for them.
    bool write(const char *data, qint64 size)
    {
        while (size > 0) {
            const ssize_t written = systemWrite(m_fd, data, static_cast<size_t>(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return fail(errno);
            if (written == 0)
                return fail(ENOSPC); // no progress: the medium takes nothing more
            data += written;
            size -= written;
        }
        return true;
    }

    bool commit()
    {
        if (systemSync(m_fd) != 0)
            return fail(errno);
        const int fd = m_fd;
        m_fd = -1;
        if (systemClose(fd) != 0)
            return fail(errno);
        if (systemRename(m_temporary.constData(), m_target.constData()) != 0)
            return fail(errno);
        m_temporary.clear();
        return true;
    }

    // The system's error number of the failure, 0 when none.
    int error() const { return m_error; }

private:
    // Beside the target, named after it so a file left by a crash tells
    // whose it was; a long name is cut so the suffix still fits in a name.
    static QByteArray temporaryName(const QByteArray &target)
    {
        constexpr qsizetype kKeptNameBytes = 200;
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        const qsizetype nameStart = target.lastIndexOf('/') + 1;
        QByteArray name = target.left(nameStart) + target.mid(nameStart, kKeptNameBytes) + '.';
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        return name + '~';
    }

    bool fail(int error)
    {
        m_error = error;
        discard();
        return false;
    }

    void discard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        m_temporary.clear();
    }

    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace

bool recordEncodingAvailable()
{
    static const bool available = [] {
        const bool valid = QStringEncoder(kCodePage).isValid() && QStringDecoder(kCodePage).isValid();
        if (!valid)
            qWarning("The code page 1250 converter is missing: record files cannot be read or written.");
        return valid;
    }();
    return available;
}

namespace {

// Opening a converter by name is slow next to converting a short value, so
// each thread keeps one of each. Being stateless they carry nothing from one
// value to the next but their error mark, so one that met an error is built
// anew in place. (Neither resetState() nor assigning a fresh converter will
// do: with ICU in Qt 6.4 both leave a converter that reports no errors.)
QStringEncoder &cachedEncoder()
{
    thread_local std::optional<QStringEncoder> converter;
    if (!converter || converter->hasError())
        converter.emplace(kCodePage, QStringConverter::Flag::Stateless);
    return *converter;
}

QStringDecoder &cachedDecoder()
{
    thread_local std::optional<QStringDecoder> converter;
    if (!converter || converter->hasError())
        converter.emplace(kCodePage, QStringConverter::Flag::Stateless);
    return *converter;
}

} // namespace

QByteArray encodeRecordText(const QString &text)
{
    QStringEncoder &whole = cachedEncoder();
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError())
        return bytes;

    // Some character has no place in the code page: go one character at a time
    // so only that one becomes '?' and no substitute byte slips into the file.
    bytes.clear();
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        QStringEncoder &single = cachedEncoder();
        const QByteArray piece = single.encode(QStringView(text).mid(i, length));
        if (single.hasError() || piece.size() != 1)
            bytes.append('?');
        else
            bytes.append(piece);
        i += length;
    }
    return bytes;
}

QString decodeRecordText(const QByteArray &bytes)
{
    return cachedDecoder().decode(bytes);
}

namespace {

// Takes fields from a device by the field rule, a chunk at a time.
class FieldReader {
public:
    explicit FieldReader(QIODevice &device) : m_device(device) {}

    std::optional<QByteArray> next(TextRecordFile::ReadFailure &failure)
    {
        if (m_failure != TextRecordFile::ReadFailure::None) {
            failure = m_failure;
            return std::nullopt;
        }
        m_taken = 0;
        std::optional<QByteArray> field = readOne();
        if (!field)
            m_failure = m_taken > kMaxFieldBytes ? TextRecordFile::ReadFailure::Damaged
                        : m_error                ? TextRecordFile::ReadFailure::ReadError
                                                 : TextRecordFile::ReadFailure::EndOfFile;
        failure = field ? TextRecordFile::ReadFailure::None : m_failure;
        return field;
    }

private:
    static constexpr int kEnd = -1;

    int peek()
    {
        if (m_pos == m_buffer.size() && !fill())
            return kEnd;
        return static_cast<unsigned char>(m_buffer.at(m_pos));
    }

    bool fill()
    {
        if (m_atEnd)
            return false;
        m_buffer.resize(kChunk);
        const qint64 got = m_device.read(m_buffer.data(), kChunk);
        if (got <= 0) {
            m_error = got < 0;
            m_atEnd = true;
            m_buffer.clear();
            m_pos = 0;
            return false;
        }
        m_buffer.resize(got);
        m_pos = 0;
        return true;
    }

    // Consumes one byte that belongs to the field's stretch; false once the
    // stretch grows beyond the limit.
    bool take()
    {
        ++m_pos;
        return ++m_taken <= kMaxFieldBytes;
    }

    // Gives bytes taken after the device's end back, to be read again.
    void unread(const QByteArray &bytes)
    {
        Q_ASSERT(m_atEnd && m_pos == m_buffer.size());
        m_buffer = bytes;
        m_pos = 0;
    }

    // Consumes CR LF, CR or LF; the next byte is one of them.
    void takeLineEnd()
    {
        const int first = peek();
        ++m_pos;
        if (first == kCr && peek() == kLf)
            ++m_pos;
    }

    static bool isLineEnd(int c) { return c == kCr || c == kLf; }

    std::optional<QByteArray> readOne()
    {
        int c = peek();
        while (c == kSpace) {
            if (!take())
                return std::nullopt;
            c = peek();
        }
        if (c == kEnd)
            return std::nullopt;
        if (isLineEnd(c)) {
            takeLineEnd();
            return QByteArray();
        }

        QByteArray field;
        if (c == kQuote) {
            if (!take())
                return std::nullopt;
            // The closing quote may lie lines further on. Should the file end
            // first, the field ends at its first line end after all.
            qsizetype firstLineEnd = -1;
            for (c = peek(); c != kEnd && c != kQuote; c = peek()) {
                if (firstLineEnd < 0 && isLineEnd(c))
                    firstLineEnd = field.size();
                field.append(static_cast<char>(c));
                if (!take())
                    return std::nullopt;
            }
            if (c == kQuote) {
                if (!take())
                    return std::nullopt;
                for (c = peek(); c != kEnd && c != kComma && !isLineEnd(c); c = peek()) {
                    if (!take())
                        return std::nullopt;
                }
            } else if (firstLineEnd >= 0 && !m_error) {
                unread(field.mid(firstLineEnd));
                field.truncate(firstLineEnd);
                c = peek();
            }
        } else {
            for (; c != kEnd && c != kComma && !isLineEnd(c); c = peek()) {
                field.append(static_cast<char>(c));
                if (!take())
                    return std::nullopt;
            }
        }
        if (m_error)
            return std::nullopt;
        if (c == kComma)
            ++m_pos;
        else if (isLineEnd(c))
            takeLineEnd();
        return field;
    }

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_taken = 0;
    bool m_atEnd = false;
    bool m_error = false;
    TextRecordFile::ReadFailure m_failure = TextRecordFile::ReadFailure::None;
};

} // namespace

struct TextRecordFile::Impl {
    // Reading
    std::unique_ptr<QIODevice> input;
    std::unique_ptr<FieldReader> reader;
    ReadFailure failure = ReadFailure::None;

    // Writing
    std::unique_ptr<PendingFile> output;
    qint64 budget = -1;
    bool writeFailed = false;

    int error = 0;

    bool open() const { return input || output; }

    void startWriting(std::unique_ptr<PendingFile> file)
    {
        output = std::move(file);
        budget = g_writeBudget;
        writeFailed = false;
    }
};

TextRecordFile::TextRecordFile() : d(std::make_unique<Impl>()) {}

TextRecordFile::~TextRecordFile()
{
    // An unfinished write is dropped: the file keeps what it held before.
    d->output.reset();
    d->reader.reset();
    d->input.reset();
    if (g_openFile == this)
        g_openFile = nullptr;
}

bool TextRecordFile::isOpen() const
{
    return d->open();
}

namespace {

// Whether `self` may open a file now; a file it holds itself is closed first.
bool mayOpen(TextRecordFile *self)
{
    if (self->isOpen())
        self->closeFile();
    return g_openFile == nullptr && recordEncodingAvailable();
}

} // namespace

bool TextRecordFile::openForOutput(const QString &path)
{
    if (!mayOpen(this))
        return false;
    d->error = 0;
    if (!writableTarget(path))
        return false;
    auto output = std::make_unique<PendingFile>();
    if (!output->create(path)) {
        d->error = output->error();
        return false;
    }
    d->startWriting(std::move(output));
    g_openFile = this;
    return true;
}

bool TextRecordFile::openForAppend(const QString &path)
{
    if (!mayOpen(this))
        return false;
    d->error = 0;
    if (!writableTarget(path))
        return false;

    // The old content goes into the new file first, so a failure anywhere
    // leaves the old file whole under its name.
    std::unique_ptr<QFile> old;
    if (QFileInfo::exists(path)) {
        old = openPlainFile(path);
        if (!old) {
            d->error = errno;
            return false;
        }
    }
    auto output = std::make_unique<PendingFile>();
    if (!output->create(path)) {
        d->error = output->error();
        return false;
    }
    if (old) {
        QByteArray chunk(kChunk, Qt::Uninitialized);
        for (;;) {
            const qint64 got = old->read(chunk.data(), chunk.size());
            if (got < 0) {
                d->error = EIO;
                return false;
            }
            if (got == 0)
                break;
            if (!output->write(chunk.constData(), got)) {
                d->error = output->error();
                return false;
            }
        }
    }
    d->startWriting(std::move(output));
    g_openFile = this;
    return true;
}

bool TextRecordFile::openForInput(const QString &path)
{
    if (!mayOpen(this))
        return false;
    return openForInputDevice(openPlainFile(path));
}

bool TextRecordFile::openForInputBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    if (!buffer->open(QIODevice::ReadOnly))
        return false;
    return openForInputDevice(std::move(buffer));
}

bool TextRecordFile::openForInputDevice(std::unique_ptr<QIODevice> device)
{
    if (!device || !device->isReadable() || !mayOpen(this))
        return false;
    d->input = std::move(device);
    d->reader = std::make_unique<FieldReader>(*d->input);
    d->failure = ReadFailure::None;
    g_openFile = this;
    return true;
}

bool TextRecordFile::writeValue(const QString &text)
{
    if (!d->output || d->writeFailed)
        return false;
    const QByteArray bytes = encodeRecordText(text) + "\r\n";
    if (d->budget >= 0 && bytes.size() > d->budget) {
        // The medium takes what fits and refuses the rest.
        d->output->write(bytes.constData(), d->budget);
        d->budget = 0;
        d->writeFailed = true;
        d->error = ENOSPC;
        return false;
    }
    if (!d->output->write(bytes.constData(), bytes.size())) {
        d->writeFailed = true;
        d->error = d->output->error();
        return false;
    }
    if (d->budget >= 0)
        d->budget -= bytes.size();
    return true;
}

std::optional<QString> TextRecordFile::readField()
{
    if (!d->reader) {
        d->failure = ReadFailure::NotOpen;
        return std::nullopt;
    }
    std::optional<QByteArray> field = d->reader->next(d->failure);
    if (!field)
        return std::nullopt;
    return decodeRecordText(*field);
}

TextRecordFile::ReadFailure TextRecordFile::readFailure() const
{
    return d->failure;
}

bool TextRecordFile::closeFile()
{
    bool ok = true;
    if (d->output) {
        ok = !d->writeFailed && d->output->commit();
        if (!ok && !d->writeFailed)
            d->error = d->output->error();
        d->output.reset(); // uncommitted: the temporary file goes, the target stays
    }
    d->reader.reset();
    d->input.reset();
    if (g_openFile == this)
        g_openFile = nullptr;
    return ok;
}

int TextRecordFile::lastError() const
{
    return d->error;
}

void TextRecordFile::closeAllFiles()
{
    if (g_openFile)
        g_openFile->closeFile();
}

namespace testing {

ScopedWriteFailure::ScopedWriteFailure(qint64 bytesBeforeFailure) : m_previous(g_writeBudget)
{
    g_writeBudget = bytesBeforeFailure;
}

ScopedWriteFailure::~ScopedWriteFailure()
{
    g_writeBudget = m_previous;
}

ScopedFault::ScopedFault(FileOperation operation, FileFault fault, int call)
    : m_next(g_faults), m_operation(operation), m_fault(fault), m_call(call)
{
    g_faults = this;
}

ScopedFault::~ScopedFault()
{
    // Usually the newest, but any order of going is allowed.
    for (ScopedFault **link = &g_faults; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

const ScopedFault *ScopedFault::take(FileOperation operation)
{
    const ScopedFault *chosen = nullptr;
    for (ScopedFault *fault = g_faults; fault; fault = fault->m_next) {
        if (fault->m_operation != operation)
            continue;
        if (++fault->m_seen == fault->m_call && !chosen) {
            fault->m_hit = true;
            chosen = fault;
        }
    }
    return chosen;
}

} // namespace testing

} // namespace ruk
