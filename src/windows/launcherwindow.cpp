// Launcher design table and handlers: each button starts one command line and ignores a failure.
#include "launcherwindow.h"
#include "background.h"
#include "colours/colours.h"
#include "platform/programs.h"
#include "platform/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::TextBox;

namespace {
const QString kTitleLabel = QStringLiteral("Label1");
const QString kBackButton = QStringLiteral("Command8");
const QString kIntroBox = QStringLiteral("Text1");
const QString kBackground = QStringLiteral("Image1");
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 2055;
} // namespace

const std::array<LauncherWindow::ProgramButton, 13> &LauncherWindow::programButtons()
{
    // The command lines are those of the old system, letter case and all;
    // the program start finds what stands in for each one here.
    static const std::array<ProgramButton, 13> buttons{{
        {"Command13", "Prohlížeč nápovědy", 600, "winhelp", "Spustí prohlížeč nápovědy."},
        {"Command1", "Poznámkový blok", 840, "Notepad", "Spustí textový editor Poznámkový blok."},
        {"Command2", "Malování", 1080, "Pbrush", "Spustí kreslicí program Malování."},
        {"Command3", "Wordpad", 1320, "Write", "Spustí textový editor WordPad."},
        {"Command4", "Mapa znaků", 1560, "CHarmap", "Spustí Mapu znaků."},
        {"Command14", "Správce souborů", 1800, "winfile", "Spustí Správce souborů."},
        {"Command15", "Správce programů", 2040, "Progman", "Spustí Správce programů."},
        {"Command5", "Průzkumník", 2280, "Explorer", "Spustí Průzkumníka souborů."},
        {"Command7", "Balíkovač objektů", 2520, "Packager", "Spustí Balíkovač objektů."},
        {"Command11", "Editor registru", 2760, "regedit", "Spustí Editor registru."},
        {"Command6", "Hru Srdce", 3000, "MSHEArTs", "Spustí karetní hru Srdce."},
        {"Command9", "Hru Solitér", 3240, "Sol", "Spustí karetní hru Solitér."},
        {"Command10", "Hru Hledání min", 3480, "winmine", "Spustí hru Hledání min."},
    }};
    return buttons;
}

QString LauncherWindow::introText()
{
    const QString blanks(38, QLatin1Char(' '));
    const QStringList lines{
        QStringLiteral("Tento podprogram "),       QStringLiteral("spouští programy které "),
        QStringLiteral("by mohli být "),           QStringLiteral("nainstalovány s OS MS "),
        QStringLiteral("WINDOWS."),                blanks,
        blanks,                                    QStringLiteral("Je možné, že některý z "),
        QStringLiteral("těchto programů nemusí "), QStringLiteral("jít spustit.Například "),
        QStringLiteral("proto, že nebyl "),        QStringLiteral("nainstalován."),
    };
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

const QString LauncherWindow::windowName = QStringLiteral("Form7");

platform::FormDesign LauncherWindow::design()
{
    platform::FormDesign form{.name = windowName, .caption = QStringLiteral("Kolbar"),
                              .back = colours::kLauncherBack, .x = 4350, .y = 1575, .width = 2265,
                              .height = 6030, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls.push_back({.kind = Label{}, .name = kTitleLabel,
                             .caption = QStringLiteral("Spustit:"), .x = kButtonLeft, .y = 0,
                             .width = 1935, .height = 255, .fore = colours::kLauncherTitle,
                             .font = {platform::kSansSerif, 12},
                             .description = QStringLiteral("Nadpis nad tlačítky, která "
                                                           "spouštějí programy.")});
    // The label takes no focus, so the keyboard order starts at the first button.
    for (const ProgramButton &program : programButtons()) {
        form.controls.push_back({.kind = Button{}, .name = QString::fromLatin1(program.name),
                                 .caption = QString::fromUtf8(program.caption), .x = kButtonLeft,
                                 .y = program.top, .width = kButtonWidth, .height = 255,
                                 .description = QString::fromUtf8(program.description)});
        form.tabOrder.push_back(QString::fromLatin1(program.name));
    }
    form.controls.push_back({.kind = Button{}, .name = kBackButton,
                             .caption = QStringLiteral("Zpět"), .x = kButtonLeft, .y = 3840,
                             .width = kButtonWidth, .height = 375,
                             .description = QStringLiteral("Zavře okno Kolbar.")});
    form.controls.push_back({.kind = TextBox{.multiLine = true, .verticalScrollBar = true},
                             .name = kIntroBox, .caption = introText(),
                             .x = kButtonLeft, .y = 4320, .width = kButtonWidth, .height = 1695,
                             .accessibleName = QStringLiteral("O Kolbaru"),
                             .description = QStringLiteral("Text o tom, co okno dělá a proč "
                                                           "některý program nemusí jít spustit.")});
    form.controls.push_back({.kind = Picture{}, .name = kBackground, .x = 0, .y = -120,
                             .accessibleName = backgroundName(),
                             .description = backgroundDescription()});
    form.tabOrder.push_back(kBackButton);
    form.tabOrder.push_back(kIntroBox);
    return form;
}

LauncherWindow::LauncherWindow() : Form(design())
{
    for (std::size_t index = 0; index < programButtons().size(); ++index) {
        const QString commandLine = QString::fromLatin1(programButtons()[index].commandLine);
        // A program that cannot start is passed over without a word.
        connect(programButton(index), &QPushButton::clicked, this,
                [commandLine] { platform::startProgram(commandLine); });
    }
    connect(backButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
}

QPushButton *LauncherWindow::programButton(std::size_t index) const
{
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
    return controlAs<QPlainTextEdit>(kIntroBox);
}

QLabel *LauncherWindow::background() const
{
    return label(kBackground);
}

void LauncherWindow::load()
{
    copyMainBackground(background());
}

} // namespace ruk
