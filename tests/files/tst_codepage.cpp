// Code page 1250 from the game's own table, held against the system's converter byte for byte.
#include "files/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace ruk;

class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyByteAsTheSystemReadsIt();
    void everyCharacterAsTheSystemWritesIt();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
};

void TestCodePage::initTestCase()
{
    if (!QStringDecoder("windows-1250").isValid())
        QSKIP("this Qt has no code page 1250 converter to compare with");
}

// All 256 bytes, the five the code page leaves unassigned among them: each
// reads as one character, the one the system converter gives, and writes
// back as the same byte.
void TestCodePage::everyByteAsTheSystemReadsIt()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    QStringDecoder system("windows-1250", QStringConverter::Flag::Stateless);
    const QString expected = system.decode(all);
    QVERIFY(!system.hasError());
    const QString text = decodeRecordText(all);
    QCOMPARE(text.size(), 256);
    for (int byte = 0; byte < 256; ++byte)
        QVERIFY2(text.at(byte) == expected.at(byte),
                 qPrintable(QStringLiteral("byte 0x%1 reads as U+%2, the system reads U+%3")
                                .arg(byte, 2, 16)
                                .arg(text.at(byte).unicode(), 4, 16, QLatin1Char('0'))
                                .arg(expected.at(byte).unicode(), 4, 16, QLatin1Char('0'))));
    QCOMPARE(encodeRecordText(text), all);
    QCOMPARE(text.mid(0x81, 1), QString(QChar(0x81)));
}

// Every character of the Basic Multilingual Plane: where the system converter
// writes one byte the table writes the same; where it has none, '?'.
void TestCodePage::everyCharacterAsTheSystemWritesIt()
{
    int held = 0;
    for (char32_t code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code < 0xE000)
            continue;
        const QString character = QChar(char16_t(code));
        QStringEncoder system("windows-1250", QStringConverter::Flag::Stateless);
        const QByteArray bytes = system.encode(character);
        const QByteArray expected = system.hasError() ? QByteArray("?") : bytes;
        if (!system.hasError())
            ++held;
        QVERIFY2(encodeRecordText(character) == expected,
                 qPrintable(QStringLiteral("U+%1").arg(int(code), 4, 16, QLatin1Char('0'))));
    }
    QCOMPARE(held, 256);
}

void TestCodePage::charactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("arrow among letters") << QString("a→b") << QByteArray("a?b");
    QTest::newRow("emoji, one character of two halves")
        << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "z" << QByteArray("?z");
    QTest::newRow("lone low surrogate at the end") << "z" + QString(QChar(0xDE00)) << QByteArray("z?");
    QTest::newRow("nul kept") << QString(QChar(0)) + "Č" << QByteArray("\0\xC8", 2);
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestCodePage::charactersOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeRecordText(text), bytes);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
