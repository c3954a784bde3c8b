// The extra windows together: their fixed text lengths and the background they copy from the main window.
#include "gametest.h"
#include "windows/form4.h"
#include "windows/form5.h"
#include "windows/form7.h"
#include "windows/formhlp.h"
#include "windows/frmabout.h"
#include "windows/windownames.h"

using namespace gametest;
namespace window = ruk::window;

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
    QTest::newRow("help") << ruk::FormHlp::helpText() << 628 << 14;
    QTest::newRow("history") << ruk::Form4::historyText() << 760 << 11;
    QTest::newRow("launcher") << ruk::Form7::introText() << 280 << 12;
    QTest::newRow("about title") << ruk::FrmAbout::titleText() << 113 << 0;
    QTest::newRow("about notice") << ruk::FrmAbout::disclaimerText() << 417 << 0;
    QTest::newRow("clock caption") << ruk::Form5::design().caption << 35 << 0;
}

void TestExtraWindows::textLengths()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QTEST(int(text.size()), "length");
    QCOMPARE(int(text.count(QStringLiteral("\r\n"))), lines);
    QCOMPARE(int(text.count(QLatin1Char('\n'))), lines); // no bare line feeds
    QCOMPARE(int(text.count(QLatin1Char('\r'))), lines);
    if (lines > 0)
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
}

void TestExtraWindows::backgroundSurvivesPictureBonus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("place"); // twips
    QTest::newRow("launcher") << window::Form7 << "Image1" << QPoint(0, -120);
    QTest::newRow("help") << window::FormHlp << "Image1" << QPoint(0, 0);
    QTest::newRow("history") << window::Form4 << "Image1" << QPoint(0, 0);
    QTest::newRow("about") << window::frmAbout << "Image2" << QPoint(0, -120);
}

void TestExtraWindows::backgroundSurvivesPictureBonus()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QPoint, place);
    ruk::MainWindow *main = showMain();
    const QImage background = main->background()->pixmap().toImage();
    main->game().showBonus(49);
    click(main->bonusButton(49));
    QVERIFY(!main->rect().intersects(main->background()->geometry()));

    platform::Form *form = windows().show(window);
    QLabel *copy = form->label(picture);
    QVERIFY(copy);
    QCOMPARE(copy->pixmap().toImage(), background);
    // Natural size from its corner, beneath everything, covering the window.
    const QPoint corner = platform::twipsPoint(place.x(), place.y());
    QCOMPARE(copy->geometry(), QRect(corner, QSize(640, 450)));
    QVERIFY(copy->geometry().contains(form->rect()));
    QCOMPARE(form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first(), copy);
}

QTEST_MAIN(TestExtraWindows)
#include "tst_extrawindows.moc"
