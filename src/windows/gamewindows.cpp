// The table of windows the game can show by name.
#include "gamewindows.h"
#include "form1.h"
#include "form3.h"
#include "form8.h"
#include "konec.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

void registerGameWindows()
{
    auto &windows = platform::WindowManager::instance();
    windows.registerWindow(window::Form1, [] { return new Form1; });
    windows.registerWindow(window::Form3, [] { return new Form3; });
    windows.registerWindow(window::Form8, [] { return new Form8; });
    windows.registerWindow(window::Konec, [] { return new Konec; });
}

} // namespace ruk
