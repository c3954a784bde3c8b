// Launcher design table and handlers: each button starts one command line and ignores a failure.
#include "launcherwindow.h"
#include "background.h"
#include "colours/colours.h"
#include "desktop/programs.h"
#include "forms/windowmanager.h"
#include "textwindows.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::TextBox;

namespace {
// Design names of the fixed controls. design() and the accessors below must use the same strings,
// because controls are looked up by name.
const QString kTitleLabel = QStringLiteral("Label1");
const QString kBackButton = QStringLiteral("Command8");
const QString kIntroBox = QStringLiteral("Text1");
const QString kBackground = QStringLiteral("Image1");
// Left edge and width in twips of every program button, Zpět and the text box; the title label
// shares the left edge but is narrower.
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 2055;
} // namespace

// Each entry holds a design name, a caption, a top in twips, a command line and a description. The
// tops step by 240 from 600 to 3480, one row per button, and Zpět sits below them at 3840.
// QT_TRANSLATE_NOOP only marks the texts; design() translates them with tr() in the
// ruk::LauncherWindow context. The position in the array is the index programButton takes.
const std::array<LauncherWindow::ProgramButton, 13> &LauncherWindow::programButtons()
{
    // The command lines are Windows ones, letter case and all, as the buttons
    // always started them;
    // the program start finds what stands in for each one here.
    static const std::array<ProgramButton, 13> buttons{{
        {"Command13", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Prohlížeč nápovědy"), 600, "winhelp",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí prohlížeč nápovědy.")},
        {"Command1", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Poznámkový blok"), 840, "Notepad",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí textový editor Poznámkový blok.")},
        {"Command2", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Malování"), 1080, "Pbrush",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí kreslicí program Malování.")},
        {"Command3", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Wordpad"), 1320, "Write",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí textový editor WordPad.")},
        {"Command4", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Mapa znaků"), 1560, "CHarmap",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Mapu znaků.")},
        {"Command14", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Správce souborů"), 1800, "winfile",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Správce souborů.")},
        {"Command15", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Správce programů"), 2040, "Progman",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Správce programů.")},
        {"Command5", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Průzkumník"), 2280, "Explorer",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Průzkumníka souborů.")},
        {"Command7", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Balíkovač objektů"), 2520, "Packager",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Balíkovač objektů.")},
        {"Command11", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Editor registru"), 2760, "regedit",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí Editor registru.")},
        {"Command6", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Hru Srdce"), 3000, "MSHEArTs",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí karetní hru Srdce.")},
        {"Command9", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Hru Solitér"), 3240, "Sol",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí karetní hru Solitér.")},
        {"Command10", QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Hru Hledání min"), 3480, "winmine",
         QT_TRANSLATE_NOOP("ruk::LauncherWindow", "Spustí hru Hledání min.")},
    }};
    return buttons;
}

QString LauncherWindow::introText()
{
    // Two texts around two lines of blanks; the lines are broken to fit the box.
    const QString blanks(38, QLatin1Char(' '));
    // The whole paragraph is translated first and only then split at the newlines, so a
    // translation keeps its own line breaks. Each piece keeps its trailing blank.
    QStringList lines = tr("Tento podprogram \n"
                           "spouští programy které \n"
                           "by mohli být \n"
                           "nainstalovány s OS MS \n"
                           "WINDOWS.")
                            .split(QLatin1Char('\n'));
    // Two lines of 38 blanks each make the gap between the two paragraphs.
    lines << blanks << blanks;
    lines << tr("Je možné, že některý z \n"
                "těchto programů nemusí \n"
                "jít spustit.Například \n"
                "proto, že nebyl \n"
                "nainstalován.")
                 .split(QLatin1Char('\n'));
    // The pieces are handed to windowsLines to become the text box's contents.
    return windowsLines(lines);
}

// The main window's launcher button opens this window by this name.
const QString LauncherWindow::windowName = QStringLiteral("Form7");

platform::FormDesign LauncherWindow::design()
{
    platform::FormDesign form{.name = windowName, .caption = tr("Kolbar"),
                              .back = colours::kLauncherBack, .x = 4350, .y = 1575, .width = 2265,
                              .height = 6030, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The title label is added first, above the buttons, and is left out of the keyboard order.
    form.controls.push_back({.kind = Label{}, .name = kTitleLabel,
                             .caption = tr("Spustit:"), .x = kButtonLeft, .y = 0,
                             .width = 1935, .height = 255, .fore = colours::kLauncherTitle,
                             .font = {.family = platform::kSansSerif, .points = 12},
                             .description = tr("Nadpis nad tlačítky, která "
                                               "spouštějí programy.")});
    // The label takes no focus, so the keyboard order starts at the first button.
    for (const ProgramButton &program : programButtons()) {
        // Caption and description are translated here through tr(), with the texts the array
        // marked for translation.
        form.controls.push_back({.kind = Button{}, .name = QString::fromLatin1(program.name),
                                 .caption = tr(program.caption), .x = kButtonLeft,
                                 .y = program.top, .width = kButtonWidth, .height = 255,
                                 .description = tr(program.description)});
        // Program buttons enter the keyboard order in array order, not in the numeric order of
        // their design names.
        form.tabOrder.push_back(QString::fromLatin1(program.name));
    }
    // Zpět is taller than the program buttons, at 375 twips against 255.
    form.controls.push_back({.kind = Button{}, .name = kBackButton,
                             .caption = tr("Zpět"), .x = kButtonLeft, .y = 3840,
                             .width = kButtonWidth, .height = 375,
                             .description = tr("Zavře okno Kolbar.")});
    // Multi-line with a vertical scroll bar, because the intro text is longer than the box is
    // tall.
    form.controls.push_back({.kind = TextBox{.multiLine = true, .verticalScrollBar = true},
                             .name = kIntroBox, .caption = introText(),
                             .x = kButtonLeft, .y = 4320, .width = kButtonWidth, .height = 1695,
                             .accessibleName = tr("O Kolbaru"),
                             .description = tr("Text o tom, co okno dělá a proč "
                                               "některý program nemusí jít spustit.")});
    // Designed without a picture and with no size given; load fills it from the main window's
    // background.
    form.controls.push_back({.kind = Picture{}, .name = kBackground, .x = 0, .y = -120,
                             .accessibleName = backgroundName(),
                             .description = backgroundDescription()});
    // After the program buttons come Zpět and then the text box; the title and the background are
    // never focused.
    form.tabOrder.push_back(kBackButton);
    form.tabOrder.push_back(kIntroBox);
    return form;
}

LauncherWindow::LauncherWindow() : Form(design())
{
    for (std::size_t index = 0; index < programButtons().size(); ++index) {
        // The command line is copied into the lambda as a QString, so a click does not read the
        // array again.
        const QString commandLine = QString::fromLatin1(programButtons()[index].commandLine);
        // A program that cannot start is passed over without a word.
        connect(programButton(index), &QPushButton::clicked, this,
                [commandLine] { platform::startProgram(commandLine); });
    }
    // Closes the window by its registered name through the window manager.
    connect(backButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
}

QPushButton *LauncherWindow::programButton(std::size_t index) const
{
    // at() throws std::out_of_range for an index of 13 or more, instead of reading past the array.
    return button(QString::fromLatin1(programButtons().at(index).name));
}

QLabel *LauncherWindow::titleLabel() const
{
    return label(kTitleLabel);
}

QPushButton *LauncherWindow::backButton() const
{
    return button(kBackButton);
}

QPlainTextEdit *LauncherWindow::introBox() const
{
    // The multi-line text box is reached as a QPlainTextEdit through the generic lookup by name.
    return controlAs<QPlainTextEdit>(kIntroBox);
}

QLabel *LauncherWindow::background() const
{
    return label(kBackground);
}

void LauncherWindow::load()
{
    // The background picture has no file of its own and is filled from the main window on each
    // load.
    copyMainBackground(background());
}

} // namespace ruk
