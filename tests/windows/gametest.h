// Shared set-up for window tests: virtual time, the game's fonts and style, helpers.
#pragma once

#include "board/board.h"
#include "common/gameseam.h"
#include "common/scratchdir.h"
#include "common/testclock.h"
#include "desktop/mediaplayer.h"
#include "desktop/timers.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/gamestyle.h"
#include "forms/twips.h"
#include "forms/windowmanager.h"
#include "windows/aboutwindow.h"
#include "windows/clockwindow.h"
#include "windows/filedialogs.h"
#include "windows/gamewindows.h"
#include "windows/launcherwindow.h"
#include "windows/mainwindow.h"
#include "windows/musicwindow.h"
#include "windows/namewindow.h"
#include "windows/notices.h"
#include "windows/otherswindow.h"
#include "windows/questions.h"
#include "windows/textwindows.h"
#include "windows/topfivewindow.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <functional>
#include <optional>

namespace gametest {

inline platform::TestClock &timers() { return platform::TestClock::instance(); }
inline platform::WindowManager &windows() { return platform::WindowManager::instance(); }

// Exit codes the quit question asked for, instead of leaving the event loop.
inline QList<int> &endRequests()
{
    static QList<int> requests;
    return requests;
}

inline void setUpGame(bool virtualTime = true)
{
    if (virtualTime)
        timers().useVirtualTime();
    platform::useGameLook();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutes();
    ruk::registerGameWindows();
    // Windows play no sound in tests; a test that listens gives its own player.
    platform::setSoundPlayerFactory([] { return std::unique_ptr<platform::SoundPlayer>(); });
    windows().setEndProgramHandler([](int code) { endRequests().append(code); });
}

// Closes everything and lets deferred deletes run, so each test starts clean.
inline void tearDownWindows()
{
    windows().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    endRequests().clear();
}

// One test's windows, and if asked a fresh working folder for the files they
// read and write. Made in init() and dropped in cleanup(): the windows go
// first, so none of them outlives the folder it works in.
class WindowScope {
public:
    enum class Folder { Current, Scratch };
    explicit WindowScope(Folder folder = Folder::Current)
    {
        if (folder == Folder::Scratch)
            m_scratch.emplace();
    }
    ~WindowScope() { tearDownWindows(); }
    WindowScope(const WindowScope &) = delete;
    WindowScope &operator=(const WindowScope &) = delete;

    const testfiles::ScratchDirectory &scratch() const { return *m_scratch; }

private:
    std::optional<testfiles::ScratchDirectory> m_scratch;
};

// One control of a window, reached through the window's accessor; lets a table
// of test rows name controls without their design names.
using ControlOf = std::function<QWidget *(platform::Form *)>;

template <class Window, auto accessor>
ControlOf controlOf()
{
    return [](platform::Form *form) -> QWidget * {
        auto *window = qobject_cast<Window *>(form);
        return window ? (window->*accessor)() : nullptr;
    };
}

// A window of the game by its class: shown (made if need be), or found if open.
template <class Window>
Window *show()
{
    return qobject_cast<Window *>(windows().show(Window::windowName));
}

template <class Window>
Window *find()
{
    return qobject_cast<Window *>(windows().find(Window::windowName));
}

inline ruk::MainWindow *showMain()
{
    return qobject_cast<ruk::MainWindow *>(windows().show(ruk::MainWindow::windowName));
}

inline ruk::MainWindow *mainWindow()
{
    return qobject_cast<ruk::MainWindow *>(windows().find(ruk::MainWindow::windowName));
}

inline QString caption(platform::Form *form, const char *label)
{
    return form->label(QString::fromLatin1(label))->text();
}

// The three count labels as the player reads them.
inline QStringList counts(const ruk::MainWindow *form)
{
    return {form->xCountLabel()->text(), form->oCountLabel()->text(), form->scoreLabel()->text()};
}

// Clicks a control the test reached through its window's accessor.
inline void click(QWidget *control)
{
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

inline void click(platform::Form *form, const QString &control)
{
    QWidget *widget = form->control(control);
    QVERIFY2(widget, qPrintable(control));
    click(widget);
}

// Clicks whatever the player would hit at a spot given in twips.
inline QWidget *clickAtTwips(platform::Form *form, int x, int y)
{
    const QPoint spot = platform::twipsPoint(x, y);
    QWidget *target = form->childAt(spot);
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, spot));
    return target;
}

inline ruk::Board boardWithXCount(int xCount)
{
    ruk::Board board;
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        board.setMark(cell, cell <= xCount ? ruk::kMarkX : ruk::kMarkO);
    return board;
}

inline QColor letterColour(QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace gametest

Q_DECLARE_METATYPE(gametest::ControlOf)
