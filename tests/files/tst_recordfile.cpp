// Record files: the field rule, code page 1250, the open modes, and what a failing medium leaves behind.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/recordfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace ruk;
using Failure = TextRecordFile::ReadFailure;

using namespace testfiles;

namespace {

// Every field until the reader stops, and why it stopped.
QStringList allFields(TextRecordFile &file, Failure *failure = nullptr)
{
    QStringList fields;
    // readField hands out an empty optional only when reading has stopped; an empty field is still
    // a value, so blank lines do not end this loop.
    while (std::optional<QString> field = file.readField())
        fields << *field;
    // The reason is read after the loop so that it belongs to the call that gave nothing.
    if (failure)
        *failure = file.readFailure();
    return fields;
}

// A medium that gives its first bytes and then refuses to read on.
class FailingDevice : public QIODevice {
public:
    // Each row builds a fresh device that is open from construction, so it can be handed straight
    // to openForInputDevice.
    FailingDevice(QByteArray bytes, qint64 failAt) : m_bytes(std::move(bytes)), m_failAt(failAt)
    {
        // Unbuffered keeps QIODevice from holding read-ahead bytes of its own, so the reader meets
        // the failure at exactly failAt.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    // Hands out bytes up to failAt and then -1. It never returns 0, so even with failAt at the
    // data's length the reader sees an error, not an end.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_pos >= m_failAt)
            return -1;
        // With failAt 7 and the reader asking for 16 KiB, the first call copies "Ann\r\nBo" and
        // the next one fails.
        const qint64 count = std::min(maxSize, m_failAt - m_pos);
        memcpy(data, m_bytes.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    // Read-only medium: every write is refused.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAt;
    // Bytes handed out so far; once it reaches m_failAt every read fails.
    qint64 m_pos = 0;
};

} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fields_data();
    void fields();
    void fieldLimit_data();
    void fieldLimit();
    void notPlainFiles_data();
    void notPlainFiles();
    void hugeFileFailsQuickly();
    void mediumFailsWhileReading_data();
    void mediumFailsWhileReading();

    void writeRoundTrip_data();
    void writeRoundTrip();
    void encodingAfterAnError();
    void openModes();
    void oneFileAtATime();
    void droppedWriteLeavesTarget();
    void cannotCreate_data();
    void cannotCreate();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();

private:
    // Held by pointer so cleanup can destroy the scratch directory after every row, before the
    // next one builds its own.
    std::unique_ptr<testfiles::ScratchDirectory> m_dir;
};

// QtTest runs init before each data row. The rows mkdir "folder" and mkfifo "pipe" again and
// again, and they list QDir() expecting only their own files. They therefore count on a fresh
// scratch directory that is also the current one.
void TestRecordFile::init()
{
    m_dir = std::make_unique<testfiles::ScratchDirectory>();
}

void TestRecordFile::cleanup()
{
    m_dir.reset();
}

void TestRecordFile::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");

    // A CR LF pair ends a field and counts as one line end.
    QTest::newRow("one value a line") << QByteArray("X\r\nO\r\n") << QStringList{"X", "O"};
    QTest::newRow("leading spaces dropped")
        << QByteArray(" RUK\r\n   Verze 1.0\r\n") << QStringList{"RUK", "Verze 1.0"};
    QTest::newRow("trailing spaces kept") << QByteArray("ab  \r\nc\r\n") << QStringList{"ab  ", "c"};
    QTest::newRow("comma splits a line")
        << QByteArray("Nov\xE1k, Jan\r\nc\r\n") << QStringList{"Novák", "Jan", "c"};
    // A comma just before the line end leaves an empty field between them.
    QTest::newRow("comma before line end")
        << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("quoted keeps commas")
        << QByteArray("\"a, b\"\r\nc\r\n") << QStringList{"a, b", "c"};
    // Once the closing quote is seen, whatever follows is thrown away up to the next comma or line
    // end.
    QTest::newRow("after the quote up to the comma is dropped")
        << QByteArray("\"ab\"cd,ef\r\n") << QStringList{"ab", "ef"};
    QTest::newRow("after the quote up to the line end is dropped")
        << QByteArray("\"ab\" junk\r\nx\r\n") << QStringList{"ab", "x"};
    QTest::newRow("unclosed quote ends at the line end")
        << QByteArray("\"ab,c\r\nd\r\n") << QStringList{"ab,c", "d"};
    QTest::newRow("unclosed quote at the file end") << QByteArray("\"ab") << QStringList{"ab"};
    // A name of one double quote, last in the others file, as older versions wrote it.
    QTest::newRow("unclosed quote alone on a line")
        << QByteArray("\"\r\nabc\r\n") << QStringList{"", "abc"};
    // Inside quotes a line end is kept as part of the value, and the field goes on to the closing
    // quote.
    QTest::newRow("quoted field across CR LF")
        << QByteArray("\"Bob\r\nAl\"ice\r\nx\r\n") << QStringList{"Bob\r\nAl", "x"};
    QTest::newRow("quoted field across a lone LF")
        << QByteArray("\"a,\nb\",c\n") << QStringList{"a,\nb", "c"};
    // The quote never closes, so the field is cut at the first line end, the lone CR, giving "ab".
    // The rest is then read as plain text: "c" and "d" from the comma, "" from the blank line, and
    // "e" with its leading space dropped.
    QTest::newRow("unclosed quote followed by later lines")
        << QByteArray("\"ab\rc,d\r\n\r\n e") << QStringList{"ab", "c", "d", "", "e"};
    // What the search for the closing quote took is read again from the first line end.
    QTest::newRow("unclosed quote over chunks")
        << "\"ab\n" + QByteArray(40 * 1024, 'c') + "\r\nd"
        << QStringList{"ab", QString(40 * 1024, u'c'), "d"};
    // The closing quote lies 40 KiB on, past more than one 16 KiB read, and the field still takes
    // everything up to it.
    QTest::newRow("quoted field over chunks")
        << "\"ab\n" + QByteArray(40 * 1024, 'c') + "\"\r\nd"
        << QStringList{"ab\n" + QString(40 * 1024, u'c'), "d"};
    QTest::newRow("empty quotes") << QByteArray("\"\"\r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("spaces before a quote") << QByteArray("  \" a b \"\r\n") << QStringList{" a b "};
    QTest::newRow("quote inside a field") << QByteArray("a\"b\r\n") << QStringList{"a\"b"};
    // Two CR LF pairs give two empty fields.
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
    // A line of spaces only gives an empty field, because the leading spaces are dropped.
    QTest::newRow("spaces only line") << QByteArray("   \r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // Only CR followed by LF pairs up. LF then CR is two ends, with an empty field between them.
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("no line end at the file end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Unlike the trailing "b" in the row above, spaces with no line end after them give no field
    // at all.
    QTest::newRow("only spaces") << QByteArray("    ") << QStringList{};
    // Only the space character is stripped; a leading tab stays in the value.
    QTest::newRow("tab is no space") << QByteArray("\tx\r\n") << QStringList{"\tx"};
    QTest::newRow("code page 1250")
        << QByteArray("Jm\xE9no\r\n\xF8\r\n\x9A\r\n\x80\r\n") << QStringList{"Jméno", "ř", "š", "€"};
    // A NUL byte does not end the field; it comes back as U+0000.
    QTest::newRow("nul byte") << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromUtf16(u"a\0b", 3)};
    // The reader takes 16 KiB at a time; a line end split over two takes is one line end.
    QTest::newRow("CR LF across a chunk")
        << QByteArray(16 * 1024 - 1, 'a') + "\r\nb\r\n"
        << QStringList{QString(16 * 1024 - 1, u'a'), "b"};
}

// The same bytes are read from a file and then from memory, and both paths must give the same
// fields.
void TestRecordFile::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);

    writeBytes("fields.txt", bytes);
    TextRecordFile file;
    QVERIFY(file.openForInput("fields.txt"));
    Failure failure{};
    QCOMPARE(allFields(file, &failure), fields);
    QCOMPARE(failure, Failure::EndOfFile);
    QVERIFY(!file.readField()); // and it stays at the end
    // Closed before the in-memory open. Opening again would close it too, as oneFileAtATime shows.
    file.closeFile();

    QVERIFY(file.openForInputBytes(bytes));
    QCOMPARE(allFields(file), fields);
}

void TestRecordFile::fieldLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Failure>("failure");

    const QByteArray full(kMaxFieldBytes, 'a');
    // A field of exactly kMaxFieldBytes bytes is still accepted.
    QTest::newRow("64 KiB field") << full + "\r\nb\r\n"
                                  << QStringList{QString::fromLatin1(full), "b"} << Failure::EndOfFile;
    // The over-long field stops all reading. "x" before it comes out, but "b" after it never does.
    QTest::newRow("one byte more") << "x\r\n" + full + "a\r\nb\r\n" << QStringList{"x"}
                                   << Failure::Damaged;
    QTest::newRow("70 KiB field") << QByteArray(70 * 1024, 'X') + "\r\n" << QStringList{}
                                  << Failure::Damaged;
    QTest::newRow("no line end at all") << QByteArray(200 * 1024, 'X') << QStringList{}
                                        << Failure::Damaged;
    // Spaces up to the limit with nothing after them are a clean end, not damage.
    QTest::newRow("64 KiB of spaces, then the end") << QByteArray(kMaxFieldBytes, ' ') << QStringList{}
                                                    << Failure::EndOfFile;
    // Leading spaces count toward the limit even though they are dropped.
    QTest::newRow("70 KiB of spaces first") << QByteArray(70 * 1024, ' ') + "X\r\n" << QStringList{}
                                            << Failure::Damaged;
    // Bytes thrown away after a closing quote still count toward the limit.
    QTest::newRow("70 KiB after a quote") << "\"a\"" + QByteArray(70 * 1024, 'z') + "\r\nb\r\n"
                                          << QStringList{} << Failure::Damaged;
    // Commas inside quotes count as field bytes.
    QTest::newRow("70 KiB in a quote") << "\"" + QByteArray(70 * 1024, ',') + "\"\r\nb\r\n"
                                       << QStringList{} << Failure::Damaged;

    // A quoted field over many lines: its closing quote, or the file's end, must
    // come within the limit, counted from the opening quote.
    const QByteArray lines = QByteArray("a\r\n").repeated(kMaxFieldBytes / 4);
    // With the opening and closing quote added, the field spans exactly kMaxFieldBytes bytes: 1 +
    // (kMaxFieldBytes - 2) + 1.
    const QByteArray inQuote = lines + QByteArray(kMaxFieldBytes - 2 - lines.size(), 'z');
    QTest::newRow("closing quote at the limit")
        << "\"" + inQuote + "\"\r\nb\r\n"
        << QStringList{QString::fromLatin1(inQuote), "b"} << Failure::EndOfFile;
    // One more byte before the closing quote makes the field one byte too long.
    QTest::newRow("closing quote one byte beyond")
        << "\"" + inQuote + "z\"\r\nb\r\n" << QStringList{} << Failure::Damaged;
    // Cut at its first line end, the rest is read again as it stands.
    const QStringList cut(kMaxFieldBytes / 4, QStringLiteral("a"));
    // The file is 1 + (kMaxFieldBytes - 2) + 1 bytes with no closing quote. The field is cut at
    // the first line end, giving "a". Re-reading the rest gives the other "a" lines, one field
    // each, then the z's as a last field with no line end: kMaxFieldBytes - 1 - lines.size of
    // them.
    QTest::newRow("no closing quote, file ends at the limit")
        << "\"" + inQuote + "z" << cut + QStringList{QString(kMaxFieldBytes - 1 - lines.size(), u'z')}
        << Failure::EndOfFile;
    // Here the search for the closing quote passes the limit, so even the short first line is not
    // handed out.
    QTest::newRow("no closing quote, file ends one byte beyond")
        << "\"" + inQuote + "zz" << QStringList{} << Failure::Damaged;
}

void TestRecordFile::fieldLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(Failure, failure);

    writeBytes("long.txt", bytes);
    TextRecordFile file;
    QVERIFY(file.openForInput("long.txt"));
    Failure stopped{};
    QCOMPARE(allFields(file, &stopped), fields);
    QCOMPARE(stopped, failure);
    // A damaged file gives nothing more, not the rest of the broken field.
    QVERIFY(!file.readField());
    QCOMPARE(file.readFailure(), failure);
}

void TestRecordFile::notPlainFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("empty path") << "";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("device") << "/dev/zero";
    // A file named "fields" exists, so an open that cut the name at the NUL would succeed. The
    // open must fail instead.
    QTest::newRow("nul in the name") << QString::fromUtf16(u"fields\0.txt", 11);
}

void TestRecordFile::notPlainFiles()
{
    QFETCH(QString, path);
    QVERIFY(QDir().mkdir("folder"));
    // The pipe has no writer, which is why the time check below matters.
    QCOMPARE(::mkfifo("pipe", 0600), 0);
    writeBytes("fields", "X\r\n");

    // A pipe with no writer would block a plain open for ever; the watchdog
    // of the test run would catch that, the clock here says it did not wait.
    QElapsedTimer clock;
    clock.start();
    TextRecordFile file;
    // In each row the failed open leaves the object closed, with NotOpen as the reason a read
    // gives nothing.
    QVERIFY(!file.openForInput(path));
    QVERIFY(!file.isOpen());
    QVERIFY(!file.readField());
    QCOMPARE(file.readFailure(), Failure::NotOpen);
    // Five seconds bounds the open and the read together.
    QVERIFY(clock.elapsed() < 5000);
}

void TestRecordFile::hugeFileFailsQuickly()
{
    // 1 GiB of zero bytes and no line end, stored sparse.
    QFile huge("huge.bin");
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Growing the file without writing fills it with zero bytes.
    QVERIFY(huge.resize(qint64(1) << 30));
    huge.close();

    TextRecordFile file;
    QVERIFY(file.openForInput("huge.bin"));
    // The very first read ends in Damaged, as no line end comes within the field limit.
    QVERIFY(!file.readField());
    QCOMPARE(file.readFailure(), Failure::Damaged);
}

void TestRecordFile::mediumFailsWhileReading_data()
{
    QTest::addColumn<qint64>("failAt");
    QTest::addColumn<QStringList>("fields");
    // "Ann\r\nBob\r\nCyril": a field cut by the failure is not handed out.
    QTest::newRow("at once") << qint64(0) << QStringList{};
    QTest::newRow("inside the first field") << qint64(2) << QStringList{};
    // Only "Ann\r" arrives, yet "Ann" is handed out: the CR has already ended it.
    QTest::newRow("between CR and LF") << qint64(4) << QStringList{"Ann"};
    QTest::newRow("inside the second field") << qint64(7) << QStringList{"Ann"};
    // "Cyri" is cut by the failure and withheld.
    QTest::newRow("just before the file end") << qint64(14) << QStringList{"Ann", "Bob"};
    // All 15 bytes arrive, but the device then gives -1 and not an end. "Cyril" has no line end,
    // so it is withheld, unlike a last field at a true file end.
    QTest::newRow("at the file end") << qint64(15) << QStringList{"Ann", "Bob"};
}

void TestRecordFile::mediumFailsWhileReading()
{
    QFETCH(qint64, failAt);
    QFETCH(QStringList, fields);

    TextRecordFile file;
    // The reader takes ownership of the device.
    QVERIFY(file.openForInputDevice(std::make_unique<FailingDevice>("Ann\r\nBob\r\nCyril", failAt)));
    Failure failure{};
    QCOMPARE(allFields(file, &failure), fields);
    // In every row the reason is ReadError, never EndOfFile.
    QCOMPARE(failure, Failure::ReadError);
    QVERIFY(!file.readField());
}

void TestRecordFile::writeRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("readBack");

    QTest::newRow("mark") << "X" << QByteArray("X\r\n") << QStringList{"X"};
    // An empty value is written as a bare CR LF.
    QTest::newRow("empty") << "" << QByteArray("\r\n") << QStringList{""};
    // What would not read back as itself goes in quotes.
    QTest::newRow("leading space") << " Verze 1.0" << QByteArray("\" Verze 1.0\"\r\n")
                                   << QStringList{" Verze 1.0"};
    // No quotes are needed, because the reader keeps trailing spaces.
    QTest::newRow("trailing space") << "Eva " << QByteArray("Eva \r\n") << QStringList{"Eva "};
    QTest::newRow("czech") << "Jméno Řeřicha Šťastný"
                           << QByteArray("Jm\xE9no \xD8" "e\xF8icha \x8A\x9D" "astn\xFD\r\n")
                           << QStringList{"Jméno Řeřicha Šťastný"};
    QTest::newRow("comma") << "Novák, Jan" << QByteArray("\"Nov\xE1k, Jan\"\r\n")
                           << QStringList{"Novák, Jan"};
    // Line ends inside a value are kept by quoting it.
    QTest::newRow("line ends") << "a\r\nb\nc" << QByteArray("\"a\r\nb\nc\"\r\n")
                               << QStringList{"a\r\nb\nc"};
    // A quoted field ends at the next double quote, so those become apostrophes.
    QTest::newRow("leading quote") << "\"a\", b" << QByteArray("\"'a', b\"\r\n") << QStringList{"'a', b"};
    // A quote that is not first on the line is plain text to the reader, so it is written as it
    // stands.
    QTest::newRow("quote inside") << "a\"b" << QByteArray("a\"b\r\n") << QStringList{"a\"b"};
    // Outside the code page: '?' in place of the one character, the rest kept.
    QTest::newRow("arrow") << "a→b" << QByteArray("a?b\r\n") << QStringList{"a?b"};
    // A character outside the code page takes one '?', even when UTF-16 needs two code units for
    // it.
    QTest::newRow("emoji") << "Eva😀!" << QByteArray("Eva?!\r\n") << QStringList{"Eva?!"};
    // A lone surrogate also becomes a single '?'.
    QTest::newRow("lone surrogate") << QString::fromUtf16(u"a\xD800z", 3) << QByteArray("a?z\r\n")
                                    << QStringList{"a?z"};
    // Each Cyrillic letter becomes its own '?', and the Czech letter after them is still encoded.
    QTest::newRow("cyrillic and czech") << "Иван Čech" << QByteArray("???? \xC8" "ech\r\n")
                                        << QStringList{"???? Čech"};
}

void TestRecordFile::writeRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, readBack);

    TextRecordFile file;
    QVERIFY(file.openForOutput("value.txt"));
    QVERIFY(file.writeValue(value));
    QVERIFY(file.closeFile());
    QCOMPARE(readBytes("value.txt"), bytes);

    // The same object can read the file back once closeFile has committed it.
    QVERIFY(file.openForInput("value.txt"));
    QCOMPARE(allFields(file), readBack);
}

void TestRecordFile::encodingAfterAnError()
{
    // A character the code page cannot hold becomes one '?' and spoils neither
    // the rest of its value nor the values after it.
    QCOMPARE(encodeRecordText("a→b"), QByteArray("a?b"));
    // The failure in the call before leaves nothing behind, so this value comes out whole.
    QCOMPARE(encodeRecordText("ok"), QByteArray("ok"));
    QCOMPARE(encodeRecordText("→"), QByteArray("?"));
    QCOMPARE(encodeRecordText("→→"), QByteArray("??"));
    QCOMPARE(encodeRecordText("Čech"), QByteArray("\xC8" "ech"));
    QCOMPARE(decodeRecordText("\xC8" "ech"), QString("Čech"));
}

void TestRecordFile::openModes()
{
    writeBytes("old.txt", "old content\r\nmore\r\n");
    TextRecordFile file;

    // Output mode replaces the old content and does not add to it.
    QVERIFY(file.openForOutput("old.txt"));
    QVERIFY(file.writeValue("new"));
    QVERIFY(file.closeFile());
    QCOMPARE(readBytes("old.txt"), QByteArray("new\r\n"));

    // Opening for output and closing with no writes leaves the file empty.
    QVERIFY(file.openForOutput("old.txt"));
    QVERIFY(file.closeFile());
    QCOMPARE(readBytes("old.txt"), QByteArray());

    // Append creates the file when it is missing; the second open adds to what the first wrote.
    QVERIFY(file.openForAppend("others.txt"));
    QVERIFY(file.writeValue("Ann"));
    QVERIFY(file.closeFile());
    QVERIFY(file.openForAppend("others.txt"));
    QVERIFY(file.writeValue("Bob"));
    QVERIFY(file.writeValue(""));
    QVERIFY(file.closeFile());
    QCOMPARE(readBytes("others.txt"), QByteArray("Ann\r\nBob\r\n\r\n"));

    QVERIFY(!file.openForInput("missing.txt"));
    // A failed input open does not create the file.
    QVERIFY(!QFile::exists("missing.txt"));

    // Closing twice, or with nothing open, does no harm.
    QVERIFY(file.closeFile());
    // With nothing open, writes are refused.
    QVERIFY(!file.writeValue("x"));
}

void TestRecordFile::oneFileAtATime()
{
    writeBytes("a.txt", "A\r\n");
    TextRecordFile first;
    TextRecordFile second;
    QVERIFY(first.openForOutput("b.txt"));
    QVERIFY(first.writeValue("B"));
    // Only one file can be open at a time across all TextRecordFile objects, so the second open
    // fails while the first holds b.txt.
    QVERIFY(!second.openForInput("a.txt"));

    // Closing all commits what the other holder wrote and frees the way.
    TextRecordFile::closeAllFiles();
    QVERIFY(!first.isOpen());
    QCOMPARE(readBytes("b.txt"), QByteArray("B\r\n"));
    QVERIFY(second.openForInput("a.txt"));

    // Opening again on the same object closes its earlier file first.
    QVERIFY(second.openForInput("b.txt"));
    QCOMPARE(allFields(second), QStringList{"B"});
}

void TestRecordFile::droppedWriteLeavesTarget()
{
    writeBytes("kept.txt", "kept\r\n");
    {
        TextRecordFile file;
        QVERIFY(file.openForOutput("kept.txt"));
        QVERIFY(file.writeValue("lost"));
    }
    // Dropping the object without closeFile throws away the writes, and the target keeps its old
    // content.
    QCOMPARE(readBytes("kept.txt"), QByteArray("kept\r\n"));
    // Hidden is included so that a dot-named temporary file would also show up.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});

    // The next file opens: the dropped one is no longer counted as open.
    TextRecordFile next;
    QVERIFY(next.openForInput("kept.txt"));
}

void TestRecordFile::cannotCreate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("needsNonRoot");

    QTest::newRow("empty path") << "" << false;
    QTest::newRow("missing folder") << "nowhere/file.txt" << false;
    QTest::newRow("folder as the name") << "folder" << false;
    QTest::newRow("pipe as the name") << "pipe" << false;
    QTest::newRow("device as the name") << "/dev/null" << false;
    QTest::newRow("where nobody writes") << "/proc/ruk-record.txt" << false;
    QTest::newRow("read-only file") << "readonly.txt" << true;
    QTest::newRow("read-only folder") << "lockedfolder/file.txt" << true;
}

void TestRecordFile::cannotCreate()
{
    QFETCH(QString, path);
    QFETCH(bool, needsNonRoot);
    // Rows that rely on permissions are skipped when the tests run with root's effective user id.
    if (needsNonRoot && ::geteuid() == 0)
        QSKIP("permissions do not bind root");

    QVERIFY(QDir().mkdir("folder"));
    QVERIFY(QDir().mkdir("lockedfolder"));
    // Read and search only, without write, so no file can be created inside.
    QVERIFY(QFile::setPermissions("lockedfolder", QFile::ReadOwner | QFile::ExeOwner));
    QCOMPARE(::mkfifo("pipe", 0600), 0);
    writeBytes("readonly.txt", "old\r\n");
    QVERIFY(QFile::setPermissions("readonly.txt", QFile::ReadOwner));

    TextRecordFile file;
    // Both output modes fail for every row, and the object stays closed.
    QVERIFY(!file.openForOutput(path));
    QVERIFY(!file.openForAppend(path));
    QVERIFY(!file.isOpen());

    QCOMPARE(readBytes("readonly.txt"), QByteArray("old\r\n"));
    QFileInfo pipe("pipe");
    // The pipe is still there and has not been replaced by a regular file.
    QVERIFY(!pipe.isFile() && pipe.exists());
    // Write permission comes back, so the folder can go with the rest of the scratch directory.
    QVERIFY(QFile::setPermissions("lockedfolder", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestRecordFile::failedWriteKeepsOldFile_data()
{
    // The medium fills up at the value-th value written: it takes half of
    // that one's bytes, or none, and refuses the rest.
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("half");

    QTest::newRow("output, nothing written") << false << 1 << false;
    QTest::newRow("output, half a value") << false << 2 << true;
    QTest::newRow("output, at a line end") << false << 3 << false;
    QTest::newRow("append, nothing written") << true << 1 << false;
    QTest::newRow("append, half a value") << true << 1 << true;
    QTest::newRow("append, at a line end") << true << 2 << false;
}

void TestRecordFile::failedWriteKeepsOldFile()
{
    QFETCH(bool, append);
    QFETCH(int, value);
    QFETCH(bool, half);
    using testing::FileFault;
    using testing::FileOperation;
    using testing::ScopedFault;

    const QByteArray old("Ann\r\nBob\r\n");
    writeBytes("target.txt", old);
    {
        // An append first copies the old part in one write.
        const int call = value + (append ? 1 : 0);
        std::optional<ScopedFault> halfWay;
        if (half)
            halfWay.emplace(FileOperation::Write, FileFault::ShortWrite, call);
        // With half set, the short write takes the faulted call and the refusal takes the call
        // after it.
        ScopedFault full(FileOperation::Write, FileFault::NoSpace, half ? call + 1 : call);
        TextRecordFile file;
        QVERIFY(append ? file.openForAppend("target.txt") : file.openForOutput("target.txt"));
        bool written = true;
        for (const char *value : {"Cyril", "Dana", "Emil"})
            written = written && file.writeValue(value);
        QVERIFY(!written);
        QVERIFY(!file.writeValue("after the failure"));
        // Closing after a failed write reports the failure and leaves the target alone.
        QVERIFY(!file.closeFile());
        QVERIFY(!file.targetReplaced());
        // hit confirms the NoSpace fault really fired, so the failure came from it.
        QVERIFY(full.hit());
    }
    // In both modes the target keeps exactly its old bytes.
    QCOMPARE(readBytes("target.txt"), old);
    // Nor is a temporary file left lying about.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"target.txt"});

    // Once the medium is well again, the same file takes the writes.
    TextRecordFile file;
    QVERIFY(append ? file.openForAppend("target.txt") : file.openForOutput("target.txt"));
    QVERIFY(file.writeValue("Cyril"));
    QVERIFY(file.closeFile());
    // Append now adds to the old content, and output replaces it.
    QCOMPARE(readBytes("target.txt"), append ? old + "Cyril\r\n" : QByteArray("Cyril\r\n"));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
