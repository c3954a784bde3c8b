// The extra windows together: their fixed text lengths and the background they copy from the main window.
#include "gametest.h"
#include "windows/textwindows.h"
#include "windows/clockwindow.h"
#include "windows/launcherwindow.h"
#include "windows/aboutwindow.h"

using namespace gametest;
using ruk::Bonus;

// Checks the exact lengths and line ends of the extra windows' texts, and that each window's
// background copy still shows the main window's picture after the bonus that hides that picture.
class TestExtraWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void textLengths_data();
    void textLengths();
    void backgroundSurvivesPictureBonus_data();
    void backgroundSurvivesPictureBonus();
};

void TestExtraWindows::textLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines"); // CR LF line ends, the last line's too; 0: one line
    // Lengths count characters, each CR LF as two: the help text is 628 characters over 14 lines.
    QTest::newRow("help") << ruk::HelpWindow::helpText() << 628 << 14;
    QTest::newRow("history") << ruk::HistoryWindow::historyText() << 760 << 11;
    QTest::newRow("launcher") << ruk::LauncherWindow::introText() << 280 << 12;
    QTest::newRow("about title") << ruk::AboutWindow::titleText() << 113 << 0;
    QTest::newRow("about notice") << ruk::AboutWindow::disclaimerText() << 417 << 0;
    QTest::newRow("clock caption") << ruk::ClockWindow::design().caption << 35 << 0;
}

void TestExtraWindows::textLengths()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QTEST(int(text.size()), "length");
    // Equal counts of CR LF pairs, of all LF and of all CR mean every CR is followed by LF and
    // every LF follows a CR.
    QCOMPARE(int(text.count(QStringLiteral("\r\n"))), lines);
    QCOMPARE(int(text.count(QLatin1Char('\n'))), lines); // no bare line feeds
    QCOMPARE(int(text.count(QLatin1Char('\r'))), lines);
    // Multi-line texts end with a break after their last line; one-line texts hold no CR or LF at
    // all.
    if (lines > 0)
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
}

void TestExtraWindows::backgroundSurvivesPictureBonus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<ControlOf>("picture");
    // Launcher and About place their picture 120 twips above the window's top edge; help and
    // history at its corner.
    QTest::addColumn<QPoint>("place"); // twips
    QTest::newRow("launcher") << ruk::LauncherWindow::windowName << controlOf<ruk::LauncherWindow, &ruk::LauncherWindow::background>() << QPoint(0, -120);
    QTest::newRow("help") << ruk::HelpWindow::windowName << controlOf<ruk::HelpWindow, &ruk::HelpWindow::background>() << QPoint(0, 0);
    QTest::newRow("history") << ruk::HistoryWindow::windowName << controlOf<ruk::HistoryWindow, &ruk::HistoryWindow::background>() << QPoint(0, 0);
    QTest::newRow("about") << ruk::AboutWindow::windowName << controlOf<ruk::AboutWindow, &ruk::AboutWindow::background>() << QPoint(0, -120);
}

void TestExtraWindows::backgroundSurvivesPictureBonus()
{
    QFETCH(QString, window);
    QFETCH(ControlOf, picture);
    QFETCH(QPoint, place);
    ruk::MainWindow *main = showMain();
    // The picture is read before the bonus, as the copies must hold what the main window showed.
    const QImage background = main->background()->pixmap().toImage();
    showBonusNow(main->game(), Bonus::RemoveBackground);
    click(main->bonusButton(Bonus::RemoveBackground));
    QVERIFY(main->background()->isHidden());

    platform::Form *form = windows().show(window);
    auto *copy = qobject_cast<QLabel *>(picture(form));
    QVERIFY(copy);
    QCOMPARE(copy->pixmap().toImage(), background);
    // Natural size from its corner, beneath everything, covering the window.
    const QPoint corner = platform::twipsPoint(place.x(), place.y());
    // Whatever the corner, the copy keeps the picture's own size of 640 by 450 pixels.
    QCOMPARE(copy->geometry(), QRect(corner, QSize(640, 450)));
    QVERIFY(copy->geometry().contains(form->rect()));
    // Qt draws later children above earlier ones, so the first direct child lies beneath every
    // other control.
    QCOMPARE(form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first(), copy);
}

QTEST_MAIN(TestExtraWindows)
#include "tst_extrawindows.moc"
