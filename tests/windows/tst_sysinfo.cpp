// The About window's information tool: the registry lookup and what it starts or says.
#include "gametest.h"
#include "platform/messagebox.h"
#include "platform/programs.h"
#include "platform/registry.h"
#include "windows/aboutwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace gametest;
using platform::Registry;
using platform::RegistryRoot;
using platform::RegistryValue;

namespace {
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kKey = QStringLiteral("SOFTWARE\\Test");

void setValue(const QString &key, const QString &name, const RegistryValue &value)
{
    Registry::instance().setValue(RegistryRoot::LocalMachine, key, name, value);
}
} // namespace

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        platform::setProgramStarter([this](const QString &line) {
            m_started.append(line);
            return m_installed.contains(line);
        });
        platform::setMessageSink([this](const QString &text) { m_messages.append(text); });
    }
    void init() { Registry::instance().clear(); }
    void cleanup()
    {
        tearDownWindows();
        m_started.clear();
        m_installed.clear();
        m_messages.clear();
    }

    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void buttonShowsTheBoxAndKeepsTheWindow();

private:
    QStringList m_started;
    QStringList m_installed;
    QStringList m_messages;
};

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text"); // the caller's text was "before"

    QTest::newRow("string") << "String" << true << "/usr/bin/hardinfo";
    QTest::newRow("Czech string") << "Czech" << true << "Příliš žluťoučký kůň";
    QTest::newRow("string without its zero") << "Bare" << true << "abc";
    QTest::newRow("empty string") << "Empty" << true << "";
    QTest::newRow("double word") << "Number" << true << "&h12345678";
    QTest::newRow("double word ending in zero") << "Rights" << true << "&h02003F";
    QTest::newRow("other type keeps the text") << "Binary" << true << "before";
    QTest::newRow("fills the buffer") << "Long" << true << QString(1023, QLatin1Char('a'));
    QTest::newRow("larger than the buffer") << "TooLong" << false << "";
    QTest::newRow("missing value") << "Nothing" << false << "";
    QTest::newRow("missing key") << "" << false << "";
    QTest::newRow("key refusing the rights") << "Locked" << false << "";
}

void TestSysInfo::getKeyValue()
{
    QFETCH(QString, value);
    setValue(kKey, "String", RegistryValue::text("/usr/bin/hardinfo"));
    setValue(kKey, "Czech", RegistryValue::text(QStringLiteral("Příliš žluťoučký kůň")));
    setValue(kKey, "Bare", {platform::kRegistryString, QByteArray("abc")});
    setValue(kKey, "Empty", RegistryValue::text(QString()));
    setValue(kKey, "Number", RegistryValue::doubleWord(0x12345678));
    setValue(kKey, "Rights", RegistryValue::doubleWord(0x2003F));
    setValue(kKey, "Binary", {platform::kRegistryBinary, QByteArray("\x01\x02\x03", 3)});
    setValue(kKey, "Long", RegistryValue::text(QString(1023, QLatin1Char('a'))));
    setValue(kKey, "TooLong", RegistryValue::text(QString(1024, QLatin1Char('a'))));
    const QString lockedKey = QStringLiteral("SOFTWARE\\Locked");
    setValue(lockedKey, "Locked", RegistryValue::text("x"));
    Registry::instance().setKeyRights(RegistryRoot::LocalMachine, lockedKey, platform::kKeyQueryValue);

    QString text = QStringLiteral("before");
    const QString key = value.isEmpty() ? QStringLiteral("SOFTWARE\\Missing")
                        : value == QStringLiteral("Locked") ? lockedKey : kKey;
    QTEST(ruk::getKeyValue(RegistryRoot::LocalMachine, key, value, text), "found");
    QTEST(text, "text");
}

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<QString>("path");      // "PATH": "" none, "binary", "dword" or a command
    QTest::addColumn<QString>("folder");    // "MSINFO": "" none, "with" or "without" the tool
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("started"); // "TOOL" stands for the tool's quoted path
    QTest::addColumn<bool>("message");

    QTest::newRow("PATH starts") << "hardinfo" << "with" << QStringList{"hardinfo"}
                                 << QStringList{"hardinfo"} << false;
    QTest::newRow("PATH that fails, folder not tried") << "broken" << "with" << QStringList{"TOOL"}
                                                       << QStringList{"broken"} << true;
    QTest::newRow("other type: found, empty") << "binary" << "with" << QStringList{"TOOL"}
                                              << QStringList{""} << true;
    QTest::newRow("double word names nothing") << "dword" << "" << QStringList{} << QStringList{"&h02003F"}
                                               << true;
    QTest::newRow("folder with the tool") << "" << "with" << QStringList{"TOOL"} << QStringList{"TOOL"}
                                          << false;
    QTest::newRow("tool that fails") << "" << "with" << QStringList{} << QStringList{"TOOL"} << true;
    QTest::newRow("folder without the tool") << "" << "without" << QStringList{"TOOL"} << QStringList{}
                                             << true;
    QTest::newRow("nothing at all") << "" << "" << QStringList{} << QStringList{} << true;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, started);
    QFETCH(bool, message);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // A blank in the folder's name, as tools' folders often have.
    const QString toolFolder = scratch.filePath(QStringLiteral("Shared Tools"));
    QVERIFY(QDir().mkpath(toolFolder));
    const QString tool = platform::quotedProgram(toolFolder + QStringLiteral("/MSINFO32.EXE"));
    if (folder == QStringLiteral("with")) {
        QFile file(toolFolder + QStringLiteral("/MSINFO32.EXE"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (!folder.isEmpty())
        setValue(kFolderKey, "MSINFO", RegistryValue::text(toolFolder));
    if (path == QStringLiteral("binary"))
        setValue(kToolKey, "PATH", {platform::kRegistryBinary, QByteArray("hardinfo")});
    else if (path == QStringLiteral("dword"))
        setValue(kToolKey, "PATH", RegistryValue::doubleWord(0x2003F));
    else if (!path.isEmpty())
        setValue(kToolKey, "PATH", RegistryValue::text(path));
    for (QStringList *list : {&installed, &started})
        list->replaceInStrings(QRegularExpression(QStringLiteral("^TOOL$")), tool);
    m_installed = installed;

    ruk::startSysInfo(nullptr);
    QCOMPARE(m_started, started);
    QCOMPARE(m_messages, message ? QStringList{ruk::kSysInfoUnavailable} : QStringList{});
}

void TestSysInfo::buttonShowsTheBoxAndKeepsTheWindow()
{
    showMain();
    ruk::AboutWindow *about = gametest::show<ruk::AboutWindow>();
    click(about->sysInfoButton());
    QCOMPARE(m_messages, QStringList{ruk::kSysInfoUnavailable});
    QCOMPARE(gametest::windows().find(ruk::AboutWindow::windowName), about);

    setValue(kToolKey, "PATH", RegistryValue::text("gnome-system-monitor"));
    m_installed = QStringList{"gnome-system-monitor"};
    click(about->sysInfoButton());
    QCOMPARE(m_started.last(), QStringLiteral("gnome-system-monitor"));
    QCOMPARE(m_messages.size(), 1);
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
