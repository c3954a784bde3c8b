// The table of windows the game can show by name.
#include "gamewindows.h"
#include "form1.h"
#include "form3.h"
#include "konec.h"
#include "platform/windowmanager.h"

namespace ruk {

void registerGameWindows()
{
    auto &windows = platform::WindowManager::instance();
    windows.registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    windows.registerWindow(QStringLiteral("Form3"), [] { return new Form3; });
    windows.registerWindow(QStringLiteral("Konec"), [] { return new Konec; });
}

} // namespace ruk
