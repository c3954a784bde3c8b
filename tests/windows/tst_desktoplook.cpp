// Nothing the player sees comes from the desktop: no desktop theme loaded, and every window, a message box and a tip drawn alike on any desktop.
#include "forms/messagebox.h"
#include "forms/pictures.h"
#include "gametest.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>

using namespace gametest;

namespace {

// Libraries of this process whose path holds `part`.
QStringList loaded(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path))
            found.append(path);
    }
    return found;
}

// Where the pictures go when the desktop comparison asks for them.
QString picturesFolder()
{
    return qEnvironmentVariable("RUK_LOOK_PICTURES");
}

void keep(const QString &name, const QPixmap &picture)
{
    QVERIFY(!picture.isNull());
    if (picturesFolder().isEmpty())
        return;
    QVERIFY(picture.save(QDir(picturesFolder()).filePath(name + QLatin1String(".png")), "PNG"));
}

// The open tip, once Qt has shown it.
QWidget *shownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

class TestDesktopLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { tearDownWindows(); }
    void noDesktopThemeNorPictureDecoders();
    void everyWindow_data();
    void everyWindow();
    void messageBox();
    void tip();
};

void TestDesktopLook::initTestCase()
{
    setUpGame();
    ruk::ClockWindow::setClock([] { return QDateTime(QDate(1999, 11, 12), QTime(17, 5, 0)); });
}

// With the main window up and the program icon set, as at every start.
void TestDesktopLook::noDesktopThemeNorPictureDecoders()
{
    ruk::MainWindow *form = showMain();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QApplication::setWindowIcon(platform::programIcon());
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(loaded(QStringLiteral("/platformthemes/")), QStringList());
    QCOMPARE(loaded(QStringLiteral("/imageformats/")), QStringList());
    QCOMPARE(loaded(QStringLiteral("/iconengines/")), QStringList());
    QCOMPARE(loaded(QStringLiteral("libgtk-3")), QStringList());
}

void TestDesktopLook::everyWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : ruk::allWindowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestDesktopLook::everyWindow()
{
    QFETCH(QString, window);
    // The file windows show the folder's path: the comparison runs both
    // settings in one folder of its own, and keeps out of the build's.
    std::optional<testfiles::ScratchDirectory> scratch;
    if (picturesFolder().isEmpty())
        scratch.emplace();
    showMain();
    platform::Form *form = windows().show(window);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // An active window draws its default button otherwise: each is drawn active.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    keep(QStringLiteral("window-") + window, form->grab());
}

void TestDesktopLook::messageBox()
{
    ruk::MainWindow *form = showMain();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QPixmap picture;
    QFont font;
    QPalette palette;
    // The box waits in a loop of its own; it is read and closed from there.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        picture = box->grab();
        const QWidget *text = box->findChild<QWidget *>(QStringLiteral("qt_msgbox_label"));
        font = text ? text->font() : QFont();
        palette = box->palette();
        box->accept();
    });
    poll.start();
    platform::showMessage(form, QStringLiteral("Nelze uložit hru do souboru „pokus.sav“."));
    QVERIFY(!picture.isNull());
    QCOMPARE(font, platform::defaultWindowFont());
    QCOMPARE(palette, QApplication::style()->standardPalette());
    keep(QStringLiteral("message"), picture);
}

void TestDesktopLook::tip()
{
    ruk::MainWindow *form = showMain();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget *control = nullptr;
    for (QWidget *widget : form->findChildren<QWidget *>())
        if (!widget->toolTip().isEmpty() && widget->isVisible()) {
            control = widget;
            break;
        }
    QVERIFY(control);
    QToolTip::showText(control->mapToGlobal(control->rect().center()), control->toolTip(), control);
    QTRY_VERIFY(shownTip());
    QWidget *tip = shownTip();
    QCOMPARE(tip->font(), platform::defaultWindowFont());
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase),
             QApplication::style()->standardPalette().color(QPalette::ToolTipBase));
    keep(QStringLiteral("tip"), tip->grab());
    QToolTip::hideText();
}

// The desktop theme is chosen as the application object is made.
int main(int argc, char *argv[])
{
    platform::keepDesktopThemeOut();
    QApplication app(argc, argv);
    TestDesktopLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoplook.moc"
