// The table of windows the game can show by name.
#include "gamewindows.h"
#include "filedialogs.h"
#include "form10.h"
#include "form11.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "form9.h"
#include "formhlp.h"
#include "frmabout.h"
#include "jo.h"
#include "konec.h"
#include "mainwindow.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

void registerGameWindows()
{
    auto &windows = platform::WindowManager::instance();
    windows.registerWindow(MainWindow::windowName, [] { return new MainWindow; });
    windows.registerWindow(window::Form2, [] { return new Form2; });
    windows.registerWindow(window::Form3, [] { return new Form3; });
    windows.registerWindow(window::Form4, [] { return new Form4; });
    windows.registerWindow(window::Form5, [] { return new Form5; });
    windows.registerWindow(window::Form6, [] { return new Form6; });
    windows.registerWindow(window::Form7, [] { return new Form7; });
    windows.registerWindow(window::Form8, [] { return new Form8; });
    windows.registerWindow(window::Form9, [] { return new Form9; });
    windows.registerWindow(window::Form10, [] { return new Form10; });
    windows.registerWindow(window::Form11, [] { return new Form11; });
    windows.registerWindow(window::FormHlp, [] { return new FormHlp; });
    windows.registerWindow(window::frmAbout, [] { return new FrmAbout; });
    windows.registerWindow(window::oppen, [] { return new oppen; });
    windows.registerWindow(window::Konec, [] { return new Konec; });
    windows.registerWindow(window::JO, [] { return new JO; });
}

const std::vector<QString> &window::all()
{
    static const std::vector<QString> names{
        MainWindow::windowName, Form2,  Form3,  Form4,   Form5,    Form6, Form7, Form8,
        Form9,                  Form10, Form11, FormHlp, frmAbout, oppen, Konec, JO};
    return names;
}

} // namespace ruk
