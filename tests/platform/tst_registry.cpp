// The registry stand-in (open, query, close on typed values) and the file test.
#include "platform/filetest.h"
#include "platform/programs.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
// The key path used by most rows, with backslash separators.
const QString kTools = QStringLiteral("SOFTWARE\\Tools");

// result -2 marks a close that failed; data holds the bytes read, or on failure the reported size
// as decimal text.
struct Read {
    long result = -1;
    quint32 type = 0;
    QByteArray data;
};

// Opens the key under LocalMachine with the rights asked, queries one value and closes the key, so
// each call uses a fresh handle.
Read read(const QString &keyPath, const QString &valueName, quint32 bufferSize = 1024,
          quint32 rights = kKeyQueryValue)
{
    Read out;
    RegistryKey key = 0;
    out.result = openRegistryKey(RegistryRoot::LocalMachine, keyPath, rights, &key);
    // A failed open returns with data empty; the values test then skips comparing data, as in the
    // missing-key rows.
    if (out.result != kRegistryOk)
        return out;
    // The buffer is prefilled with 'z', so anything beyond the size reported would show if the
    // slice were wrong.
    QByteArray buffer(int(bufferSize), 'z');
    quint32 size = bufferSize;
    out.result = queryRegistryValue(key, valueName, &out.type, buffer.data(), &size);
    // size is both in and out: with bufferSize 3 and the 4-byte Full value, size comes back as 4
    // and data is "4"; for a missing value size is left at 1024 and data is "1024".
    out.data = out.result == kRegistryOk ? buffer.left(int(size)) : QByteArray::number(size);
    // A close that fails overrides the query result, so no test can pass while leaving a handle
    // open.
    if (closeRegistryKey(key) != kRegistryOk)
        out.result = -2;
    return out;
}
} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from an empty registry, so values set by one test never reach the next.
    void init() { Registry::instance().clear(); }
    // After the last test the finder is reset and the registry holds only the system values.
    void cleanupTestCase()
    {
        setProgramFinder({});
        Registry::instance().clear();
        Registry::instance().addSystemValues();
    }

    void values_data();
    void values();
    void rightsAskedMustBeGranted();
    void handlesAreOneUse();
    void liveValueIsReadAfresh();
    void systemInformationTool();
    void fileTest_data();
    void fileTest();
};

void TestRegistry::values_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<quint32>("bufferSize");
    QTest::addColumn<long>("result");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data"); // the bytes, or the size needed

    // Text comes back with its terminating zero: ten characters plus one make 11 bytes.
    QTest::newRow("text with its zero") << kTools << "PATH" << 1024u << kRegistryOk << kRegistryString
                                        << QByteArray("/usr/bin/x\0", 11);
    // Key and value names match regardless of letter case.
    QTest::newRow("any letter case") << "software\\TOOLS" << "path" << 1024u << kRegistryOk
                                     << kRegistryString << QByteArray("/usr/bin/x\0", 11);
    // ř is two bytes in UTF-8, plus the terminating zero.
    QTest::newRow("Czech text as UTF-8") << kTools << "Name" << 1024u << kRegistryOk << kRegistryString
                                         << QByteArray("\xc5\x99\0", 3);
    // 0x2003F is stored as 3f 00 02 00, lowest byte first.
    QTest::newRow("double word, lowest byte first") << kTools << "Count" << 1024u << kRegistryOk
                                                    << kRegistryDoubleWord
                                                    << QByteArray("\x3f\x00\x02\x00", 4);
    QTest::newRow("binary") << kTools << "Blob" << 1024u << kRegistryOk << kRegistryBinary
                            << QByteArray("\x01\x02", 2);
    // A four-byte buffer exactly fits "abcd" and still succeeds.
    QTest::newRow("exactly the buffer") << kTools << "Full" << 4u << kRegistryOk << kRegistryBinary
                                        << QByteArray("abcd");
    // One byte short: more-data is returned together with the size needed, 4.
    QTest::newRow("larger than the buffer") << kTools << "Full" << 3u << kRegistryMoreData << 0u
                                            << QByteArray("4");
    QTest::newRow("missing value") << kTools << "Nothing" << 1024u << kRegistryNotFound << 0u
                                   << QByteArray("1024");
    // The open fails, so no size is reported and data stays empty.
    QTest::newRow("missing key") << "SOFTWARE\\Else" << "PATH" << 1024u << kRegistryNotFound << 0u
                                 << QByteArray();
    // SOFTWARE is only a prefix of kTools; a key is found by its full path alone.
    QTest::newRow("a key's parent is not the key") << "SOFTWARE" << "PATH" << 1024u
                                                   << kRegistryNotFound << 0u << QByteArray();
}

void TestRegistry::values()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(quint32, bufferSize);
    Registry &registry = Registry::instance();
    const auto root = RegistryRoot::LocalMachine;
    registry.setValue(root, kTools, QStringLiteral("PATH"), RegistryValue::text(QStringLiteral("/usr/bin/x")));
    registry.setValue(root, kTools, QStringLiteral("Name"), RegistryValue::text(QStringLiteral("ř")));
    registry.setValue(root, kTools, QStringLiteral("Count"), RegistryValue::doubleWord(0x2003F));
    registry.setValue(root, kTools, QStringLiteral("Blob"), {kRegistryBinary, QByteArray("\x01\x02", 2)});
    registry.setValue(root, kTools, QStringLiteral("Full"), {kRegistryBinary, QByteArray("abcd")});
    // Another root is another registry.
    registry.setValue(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Else"), QStringLiteral("PATH"),
                      RegistryValue::text(QStringLiteral("/elsewhere")));

    const Read got = read(key, value, bufferSize);
    QTEST(got.result, "result");
    // The type is checked only on success; on failure the type column is 0 and not compared.
    if (got.result == kRegistryOk)
        QTEST(got.type, "type");
    // Data is compared on success, or when the query reported a needed size; a failed open leaves
    // it empty and skips this.
    if (!got.data.isEmpty() || got.result == kRegistryOk)
        QTEST(got.data, "data");
}

void TestRegistry::rightsAskedMustBeGranted()
{
    Registry &registry = Registry::instance();
    registry.setValue(RegistryRoot::LocalMachine, kTools, QStringLiteral("PATH"),
                      RegistryValue::text(QStringLiteral("x")));
    // With no rights set on the key, the rights 0x2003F are granted.
    QCOMPARE(read(kTools, QStringLiteral("PATH"), 1024, 0x2003F).result, kRegistryOk);
    // A key that may only be read refuses the rights to change it.
    registry.setKeyRights(RegistryRoot::LocalMachine, kTools, kKeyQueryValue | kKeyListSubKeys
                                                                  | kKeyNotify | kKeyReadSecurity);
    // After narrowing, 0x20019 is still granted while 0x2003F is denied.
    QCOMPARE(read(kTools, QStringLiteral("PATH"), 1024, 0x20019).result, kRegistryOk);
    QCOMPARE(read(kTools, QStringLiteral("PATH"), 1024, 0x2003F).result, kRegistryAccessDenied);
}

void TestRegistry::handlesAreOneUse()
{
    Registry::instance().setValue(RegistryRoot::LocalMachine, kTools, QStringLiteral("PATH"),
                                  RegistryValue::text(QStringLiteral("x")));
    RegistryKey key = 0;
    QCOMPARE(openRegistryKey(RegistryRoot::LocalMachine, kTools, kKeyQueryValue, &key), kRegistryOk);
    QVERIFY(key != 0);
    QCOMPARE(closeRegistryKey(key), kRegistryOk);
    // A handle works for one close only: a second close of the same handle and a close of 0 both
    // fail.
    QCOMPARE(closeRegistryKey(key), kRegistryBadKey);
    QCOMPARE(closeRegistryKey(0), kRegistryBadKey);
    char data[8];
    quint32 type = 0;
    quint32 size = sizeof data;
    // A query through the closed handle fails the same way.
    QCOMPARE(queryRegistryValue(key, QStringLiteral("PATH"), &type, data, &size), kRegistryBadKey);
    // A failed open hands out no key.
    key = 77;
    QCOMPARE(openRegistryKey(RegistryRoot::LocalMachine, QStringLiteral("X"), kKeyQueryValue, &key),
             kRegistryNotFound);
    QCOMPARE(key, RegistryKey(0));
}

void TestRegistry::liveValueIsReadAfresh()
{
    int reads = 0;
    // The callback runs on every read: the first returns nothing, so the read fails; the second
    // returns text.
    Registry::instance().setLiveValue(RegistryRoot::LocalMachine, kTools, QStringLiteral("PATH"),
                                      [&reads]() -> std::optional<RegistryValue> {
                                          ++reads;
                                          if (reads == 1)
                                              return std::nullopt;
                                          return RegistryValue::text(QStringLiteral("now"));
                                      });
    QCOMPARE(read(kTools, QStringLiteral("PATH")).result, kRegistryNotFound);
    QCOMPARE(read(kTools, QStringLiteral("PATH")).data, QByteArray("now\0", 4));
    // Two reads, two calls: the value is never cached.
    QCOMPARE(reads, 2);
}

void TestRegistry::systemInformationTool()
{
    QStringList installed;
    // The finder consults installed at each call, so changes to the list show up at the next read.
    setProgramFinder([&installed](const QString &name) {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    });
    Registry::instance().addSystemValues();
    const QString toolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    const QString folderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

    // With nothing installed the PATH value does not exist.
    QCOMPARE(read(toolKey, QStringLiteral("PATH"), 1024, 0x2003F).result, kRegistryNotFound);
    // Installed after the program started: the next lookup finds it.
    installed = QStringList{"xfce4-taskmanager", "gnome-system-monitor"};
    const Read found = read(toolKey, QStringLiteral("PATH"), 1024, 0x2003F);
    QCOMPARE(found.result, kRegistryOk);
    QCOMPARE(found.type, kRegistryString);
    // gnome-system-monitor wins although xfce4-taskmanager is listed first in installed; 20
    // characters plus the zero make 21 bytes.
    QCOMPARE(found.data, QByteArray("gnome-system-monitor\0", 21));
    // Once the first entry of systemInformationTools() is installed, it is the one reported.
    installed.append(systemInformationTools().front());
    QCOMPARE(read(toolKey, QStringLiteral("PATH")).data, systemInformationTools().front().toUtf8() + '\0');

    // Even with a tool installed, the folder key has no MSINFO value.
    QCOMPARE(read(folderKey, QStringLiteral("MSINFO"), 1024, 0x2003F).result, kRegistryNotFound);
}

void TestRegistry::fileTest_data()
{
    // name is what fileTest must return: the file's name when an existing file is found, otherwise
    // empty.
    QTest::addColumn<QString>("relative"); // inside a scratch folder holding "MSINFO32.EXE" and "sub/"
    QTest::addColumn<QString>("name");
    QTest::newRow("existing file") << "MSINFO32.EXE" << "MSINFO32.EXE";
    // The match is case-sensitive; the lower-case spelling finds nothing.
    QTest::newRow("letter case counts") << "msinfo32.exe" << "";
    QTest::newRow("missing file") << "other.exe" << "";
    QTest::newRow("a folder is no file") << "sub" << "";
    QTest::newRow("file in a missing folder") << "none/MSINFO32.EXE" << "";
}

void TestRegistry::fileTest()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("MSINFO32.EXE")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QTEST(platform::fileTest(dir.filePath(relative)), "name");
    // An empty path yields a null string.
    QCOMPARE(platform::fileTest(QString()), QString());
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
