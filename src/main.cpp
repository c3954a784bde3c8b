// Program entry: hands control to the window system, which shows the main window.
#include "desktop/firstframe.h"
#include "desktop/language.h"
#include "desktop/latencyprobe.h"
#include "desktop/ownenvironment.h"
#include "files/pendingfile.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/gamestyle.h"
#include "forms/pictures.h"
#include "forms/windowmanager.h"
#include "windows/currentgame.h"
#include "windows/gamewindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {
bool haveDisplay()
{
    const char *platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

int main(int argc, char *argv[])
{
    platform::stampStartPhase("main");
    if (!haveDisplay()) {
        std::fputs("RUK potřebuje grafické prostředí (X11 nebo Wayland), "
                   "ale žádné nebylo nalezeno: proměnné DISPLAY i WAYLAND_DISPLAY jsou prázdné.\n"
                   "RUK needs a graphical desktop (X11 or Wayland); neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    // Qt's settings for a small window painted in software, kept from the programs it
    // starts; set before any second thread runs, since one reading the environment while
    // it changes may read freed memory.
    platform::setOwnEnvironment();
    platform::FontConfigPreload fontConfig;
    // The game takes no command line; Qt's own options (-reverse, -platform,
    // -qwindowgeometry, ...) must not change it either, so Qt sees the name only.
    int qtArgc = argc > 0 ? 1 : 0;
    platform::keepDesktopThemeOut();
    QApplication app(qtArgc, argv);
    platform::stampStartPhase("application");
    QApplication::setApplicationName(QStringLiteral("RUK"));
    QApplication::setOrganizationDomain(QStringLiteral("ruk.cz"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.ruk.Ruk"));
    platform::useGameLook();
    // The program ends only through its own quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutes();
    // Czech unless the desktop prefers English; a catalogue that cannot be read leaves Czech.
    const QString languageFailure = platform::setLanguage(platform::systemLanguage());
    if (!languageFailure.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(languageFailure));

    // A write the last run was killed in may have left its temporary file where
    // the scores and saved games go; it is of no use to anyone now.
    ruk::removeStrayTemporaries(QDir::currentPath());

    ruk::registerGameWindows();
    auto &windows = platform::WindowManager::instance();
    windows.show(ruk::mainWindowName());
    platform::stampStartPhase("window-shown");
    // The window manager needs the program icon only once the window is up;
    // windows already open take it on when it comes.
    platform::afterFirstFrame(windows.find(ruk::mainWindowName()), qApp,
                              [] { QApplication::setWindowIcon(platform::programIcon()); });
    // The window paints its first frame from the event loop, and with it the
    // first letter: the configuration must be there by then.
    fontConfig.wait();
    const int exitCode = QApplication::exec();
    windows.destroyAll();
    return exitCode;
}
