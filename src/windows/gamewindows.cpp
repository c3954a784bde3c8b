// The table of windows the game can show by name.
#include "gamewindows.h"
#include "aboutwindow.h"
#include "clockwindow.h"
#include "filedialogs.h"
#include "forms/windowmanager.h"
#include "launcherwindow.h"
#include "mainwindow.h"
#include "musicwindow.h"
#include "namewindow.h"
#include "notices.h"
#include "otherswindow.h"
#include "questions.h"
#include "textwindows.h"
#include "topfivewindow.h"

namespace ruk {

namespace {
// Registers one window class under its static windowName, together with a factory that creates a
// new Window each time it is called. The class therefore needs both a windowName and a default
// constructor.
template <class Window>
void add()
{
    platform::WindowManager::instance().registerWindow(Window::windowName,
                                                       [] { return new Window; });
}
} // namespace

// Each class listed here must also appear in allWindowNames, in the same order.
void registerGameWindows()
{
    add<MainWindow>();
    add<SaveDialog>();
    add<NewGameQuestion>();
    add<HistoryWindow>();
    add<ClockWindow>();
    add<LoadErrorWindow>();
    add<LauncherWindow>();
    add<MusicWindow>();
    add<NameWindow>();
    add<TopFiveWindow>();
    add<OthersWindow>();
    add<HelpWindow>();
    add<AboutWindow>();
    add<LoadDialog>();
    add<QuitQuestion>();
    add<EndOfListWindow>();
}

const std::vector<QString> &allWindowNames()
{
    // A function-local static, built once on first use. A window added to registerGameWindows must
    // be added here too, or the name check will not cover it.
    static const std::vector<QString> names{
        MainWindow::windowName,     SaveDialog::windowName,   NewGameQuestion::windowName,
        HistoryWindow::windowName,  ClockWindow::windowName,  LoadErrorWindow::windowName,
        LauncherWindow::windowName, MusicWindow::windowName,  NameWindow::windowName,
        TopFiveWindow::windowName,  OthersWindow::windowName, HelpWindow::windowName,
        AboutWindow::windowName,    LoadDialog::windowName,   QuitQuestion::windowName,
        EndOfListWindow::windowName};
    return names;
}

} // namespace ruk
