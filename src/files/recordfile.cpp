// Text record files: the field rule, code page 1250, and writes that never leave half a file.
#include "recordfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtDebug>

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

// Opens a plain file for reading. The open itself must not wait on a pipe, so
// it is non-blocking, and the type is checked on the open handle, not on the
// name, so nothing can be swapped in between.
std::unique_ptr<QFile> openPlainFile(const QString &path)
{
    if (!usablePath(path))
        return nullptr;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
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
            for (c = peek(); c != kEnd && c != kQuote && !isLineEnd(c); c = peek()) {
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
    std::unique_ptr<QSaveFile> output;
    qint64 budget = -1;
    bool writeFailed = false;

    bool open() const { return input || output; }

    void startWriting(std::unique_ptr<QSaveFile> file)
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
    if (!mayOpen(this) || !writableTarget(path))
        return false;
    auto output = std::make_unique<QSaveFile>(path);
    if (!output->open(QIODevice::WriteOnly))
        return false;
    d->startWriting(std::move(output));
    g_openFile = this;
    return true;
}

bool TextRecordFile::openForAppend(const QString &path)
{
    if (!mayOpen(this) || !writableTarget(path))
        return false;

    // The old content goes into the new file first, so a failure anywhere
    // leaves the old file whole under its name.
    std::unique_ptr<QFile> old;
    if (QFileInfo::exists(path)) {
        old = openPlainFile(path);
        if (!old)
            return false;
    }
    auto output = std::make_unique<QSaveFile>(path);
    if (!output->open(QIODevice::WriteOnly))
        return false;
    if (old) {
        QByteArray chunk(kChunk, Qt::Uninitialized);
        for (;;) {
            const qint64 got = old->read(chunk.data(), chunk.size());
            if (got < 0)
                return false;
            if (got == 0)
                break;
            if (output->write(chunk.constData(), got) != got)
                return false;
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
        return false;
    }
    if (d->output->write(bytes) != bytes.size()) {
        d->writeFailed = true;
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
        // QSaveFile::commit() in Qt 6.4 renames the file into place even when
        // its last flush failed, and a saved game fits whole in that buffer:
        // flush first, so a full medium leaves the old file where it was.
        ok = !d->writeFailed && d->output->flush() && d->output->commit();
        d->output.reset(); // uncommitted: the temporary file goes, the target stays
    }
    d->reader.reset();
    d->input.reset();
    if (g_openFile == this)
        g_openFile = nullptr;
    return ok;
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

} // namespace testing

} // namespace ruk
