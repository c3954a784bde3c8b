// Text record files: one file open at a time, read by the field rule, written all or nothing.
#include "recordfile.h"
#include "pendingfile.h"
#include "systemcalls.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruk {

namespace {

constexpr qsizetype kCopyChunk = qsizetype(16) * 1024;

// The one record file that is open, so closeAllFiles() can reach it.
TextRecordFile *g_openFile = nullptr;

bool usablePath(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar(u'\0'));
}

// A file opened for reading, taken as a plain file. The open itself must not
// wait on a pipe, so it is non-blocking, and the type is checked on the open
// handle, not on the name, so nothing can be swapped in between. On failure
// errno tells why.
std::unique_ptr<QFile> plainFile(int fd)
{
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

std::unique_ptr<QFile> openPlainFile(const QString &path)
{
    if (!usablePath(path)) {
        errno = EINVAL;
        return nullptr;
    }
    const QByteArray native = QFile::encodeName(path);
    return plainFile(systemOpen(testing::FileOperation::OpenToRead, AT_FDCWD, native.constData(),
                                O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
}

// Whether `self` may open a file now; a file it holds itself is closed first.
bool mayOpen(TextRecordFile *self)
{
    if (self->isOpen())
        self->closeFile();
    return g_openFile == nullptr;
}

} // namespace

struct TextRecordFile::Impl {
    // Reading
    std::unique_ptr<QIODevice> input;
    std::unique_ptr<FieldReader> reader;
    ReadFailure failure = ReadFailure::None;

    // Writing
    std::unique_ptr<PendingFile> output;
    bool writeFailed = false;
    bool replaced = false; // the last closeFile() put the new file under the target's name

    int error = 0;

    bool open() const { return input || output; }

    void startWriting(std::unique_ptr<PendingFile> file)
    {
        output = std::move(file);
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

bool TextRecordFile::openForOutput(const QString &path)
{
    if (!mayOpen(this))
        return false;
    d->error = 0;
    if (!usablePath(path))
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
    if (!usablePath(path))
        return false;

    // The old content goes into the new file first, so a failure anywhere
    // leaves the old file whole under its name. It is read from the file the
    // new one will replace, found the same way.
    auto output = std::make_unique<PendingFile>();
    if (!output->create(path)) {
        d->error = output->error();
        return false;
    }
    std::unique_ptr<QFile> old = plainFile(output->openTarget());
    if (!old && errno != ENOENT) {
        d->error = errno;
        return false;
    }
    if (old) {
        QByteArray chunk(kCopyChunk, Qt::Uninitialized);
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
    return writeLine(wholeField(encodeRecordText(text)));
}

bool TextRecordFile::writeUnquoted(const QString &text)
{
    return writeLine(encodeRecordText(text));
}

bool TextRecordFile::writeLine(const QByteArray &value)
{
    if (!d->output || d->writeFailed)
        return false;
    const QByteArray bytes = value + "\r\n";
    if (!d->output->write(bytes.constData(), bytes.size())) {
        d->writeFailed = true;
        d->error = d->output->error();
        return false;
    }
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
    d->replaced = false;
    if (d->output) {
        ok = !d->writeFailed && d->output->commit();
        if (!ok && !d->writeFailed)
            d->error = d->output->error();
        d->replaced = d->output->replaced();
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

bool TextRecordFile::targetReplaced() const
{
    return d->replaced;
}

void TextRecordFile::closeAllFiles()
{
    if (g_openFile)
        g_openFile->closeFile();
}

} // namespace ruk
