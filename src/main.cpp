// Program entry: hands control to the window system, which shows the main window.
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/windowmanager.h"
#include "windows/gamewindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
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
    if (!haveDisplay()) {
        std::fputs("RUK potřebuje grafické prostředí (X11 nebo Wayland), "
                   "ale žádné nebylo nalezeno: proměnné DISPLAY i WAYLAND_DISPLAY jsou prázdné.\n"
                   "RUK needs a graphical desktop (X11 or Wayland); neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    // The game takes no command line; Qt's own options (-reverse, -platform,
    // -qwindowgeometry, ...) must not change it either, so Qt sees the name only.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("RUK"));
    QApplication::setOrganizationDomain(QStringLiteral("ruk.cz"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.ruk.Ruk"));
    // One style everywhere, and one that honours button colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(platform::programIcon());
    // The program ends only through its own quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutes();

    ruk::registerGameWindows();
    auto &windows = platform::WindowManager::instance();
    windows.show(QStringLiteral("Form1"));
    const int exitCode = QApplication::exec();
    windows.destroyAll();
    return exitCode;
}
