// "System Info..." in the About window: which information tool starts, or the message when none can.
#include "desktop/programs.h"
#include "forms/messagebox.h"
#include "gametest.h"
#include "windows/aboutwindow.h"

using namespace gametest;

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        // The finder answers with a path under /usr/bin only for names in m_installed and with an
        // empty string for any other, so each test decides which tools are found by filling that
        // list.
        platform::setProgramFinder([this](const QString &name) {
            return m_installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        // Every line handed to the starter is recorded before its result is known, so m_started
        // lists attempts that failed as well; a line fails only when it is in m_failing.
        platform::setProgramStarter([this](const QString &line) {
            m_started.append(line);
            return !m_failing.contains(line);
        });
        platform::setMessageSink([this](const QString &text) { m_messages.append(text); });
    }
    void cleanupTestCase()
    {
        platform::setProgramFinder({});
        platform::setProgramStarter({});
    }
    void cleanup()
    {
        // Clearing the four lists after each test or data row means the next one starts with
        // nothing installed, started or reported.
        tearDownWindows();
        m_installed.clear();
        m_failing.clear();
        m_started.clear();
        m_messages.clear();
    }

    void startSysInfo_data();
    void startSysInfo();
    void buttonShowsTheBoxAndKeepsTheWindow();

private:
    QStringList m_installed;
    QStringList m_failing;
    QStringList m_started;
    QStringList m_messages;
};

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("message");

    QTest::newRow("none installed") << QStringList{} << QStringList{} << QStringList{} << true;
    QTest::newRow("the first choice") << QStringList{"hardinfo", "kinfocenter"} << QStringList{}
                                      << QStringList{"hardinfo"} << false;
    QTest::newRow("only the last choice") << QStringList{"xfce4-taskmanager"} << QStringList{}
                                          << QStringList{"xfce4-taskmanager"} << false;
    QTest::newRow("order of preference, not of installing")
        << QStringList{"ksysguard", "gnome-system-monitor"} << QStringList{}
        << QStringList{"gnome-system-monitor"} << false;
    // kinfocenter is found and fails, while ksysguard is installed too: the expected result is one
    // attempt and the message, so a failed start does not lead to the next tool being tried.
    QTest::newRow("found but will not start, no other tried")
        << QStringList{"kinfocenter", "ksysguard"} << QStringList{"kinfocenter"}
        << QStringList{"kinfocenter"} << true;
    QTest::newRow("an unknown program is no tool") << QStringList{"msinfo32"} << QStringList{}
                                                   << QStringList{} << true;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, started);
    QFETCH(bool, message);
    m_installed = installed;
    m_failing = failing;

    // It is called with no window as parent, and only the finder, starter and sink see its
    // effects.
    ruk::startSysInfo(nullptr);
    QCOMPARE(m_started, started);
    QCOMPARE(m_messages, message ? QStringList{ruk::kSysInfoUnavailable} : QStringList{});
}

void TestSysInfo::buttonShowsTheBoxAndKeepsTheWindow()
{
    // cleanup has emptied m_installed, so the first click finds no tool and must report.
    showMain();
    ruk::AboutWindow *about = gametest::show<ruk::AboutWindow>();
    click(about->sysInfoButton());
    QCOMPARE(m_messages, QStringList{ruk::kSysInfoUnavailable});
    QCOMPARE(gametest::windows().find(ruk::AboutWindow::windowName), about);

    m_installed = QStringList{"gnome-system-monitor"};
    click(about->sysInfoButton());
    QCOMPARE(m_started, QStringList{"gnome-system-monitor"});
    // The count stays at 1, so the successful second click adds no message.
    QCOMPARE(m_messages.size(), 1);
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
