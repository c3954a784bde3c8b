// The table of windows the game can show by name.
#include "gamewindows.h"
#include "aboutwindow.h"
#include "clockwindow.h"
#include "filedialogs.h"
#include "form1.h"
#include "launcherwindow.h"
#include "musicwindow.h"
#include "namewindow.h"
#include "notices.h"
#include "otherswindow.h"
#include "platform/windowmanager.h"
#include "questions.h"
#include "textwindows.h"
#include "topfivewindow.h"

namespace ruk {

namespace {
template <class Window>
void add()
{
    platform::WindowManager::instance().registerWindow(Window::windowName,
                                                       [] { return new Window; });
}

Form1 *mainWindow()
{
    return qobject_cast<Form1 *>(platform::WindowManager::instance().find(mainWindowName));
}
} // namespace

void registerGameWindows()
{
    platform::WindowManager::instance().registerWindow(mainWindowName, [] { return new Form1; });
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
    static const std::vector<QString> names{
        mainWindowName,          SaveDialog::windowName,     NewGameQuestion::windowName,
        HistoryWindow::windowName, ClockWindow::windowName,  LoadErrorWindow::windowName,
        LauncherWindow::windowName, MusicWindow::windowName, NameWindow::windowName,
        TopFiveWindow::windowName, OthersWindow::windowName, HelpWindow::windowName,
        AboutWindow::windowName,  LoadDialog::windowName,    QuitQuestion::windowName,
        EndOfListWindow::windowName};
    return names;
}

const Board *mainBoard()
{
    const Form1 *main = mainWindow();
    return main ? &main->board() : nullptr;
}

void setMainBoard(const Board &board)
{
    if (Form1 *main = mainWindow())
        main->setBoard(board);
}

std::optional<QString> mainScore()
{
    const Form1 *main = mainWindow();
    const QLabel *score = main ? main->label(QStringLiteral("Label89")) : nullptr;
    return score ? std::optional(score->text()) : std::nullopt;
}

platform::MediaPlayerControl *mainMusicPlayer()
{
    const Form1 *main = mainWindow();
    return main ? main->controlAs<platform::MediaPlayerControl>(QStringLiteral("MediaPlayer1"))
                : nullptr;
}

} // namespace ruk
