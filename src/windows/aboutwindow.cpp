// About window design table and handlers; "System Info..." starts the system information tool.
#include "aboutwindow.h"
#include "background.h"
#include "colours/colours.h"
#include "desktop/programs.h"
#include "forms/messagebox.h"
#include "forms/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;

namespace {
// The object names of the controls in the design; the accessors, the tab order and the timer all
// use these same strings, so each name is written only once.
const QString kOkButton = QStringLiteral("cmdOK");
const QString kSysInfoButton = QStringLiteral("cmdSysInfo");
const QString kIcon = QStringLiteral("Image1");
const QString kArtLabel = QStringLiteral("Label1");
const QString kDescriptionLabel = QStringLiteral("lblDescription");
const QString kTitleLabel = QStringLiteral("lblTitle");
const QString kVersionLabel = QStringLiteral("lblVersion");
const QString kDisclaimerLabel = QStringLiteral("lblDisclaimer");
const QString kBackground = QStringLiteral("Image2");
const QString kBlinkTimer = QStringLiteral("Timer1");

// Every text label on the window uses the about-text colour and differs only in name, text,
// position, size and description.
ControlDesign whiteLabel(const QString &name, const QString &caption, int x, int y, int width,
                         int height, const QString &description)
{
    return {.kind = Label{}, .name = name, .caption = caption, .x = x, .y = y, .width = width,
            .height = height, .fore = colours::kAboutText, .description = description};
}
} // namespace

QString AboutWindow::caption()
{
    return tr("O programu RUK");
}

// A translation has to keep the %1 marker, or arg has nothing to fill and the title keeps no line
// break.
QString AboutWindow::titleText()
{
    // The blanks push the second part onto the label's second line.
    return tr("RUK%1(Windows UB) Pro OS MS WINDOWS 95/98/NT").arg(QString(71, QLatin1Char(' ')));
}

// One arg call fills %1, %2 and %3 in order with 62, 47 and 62 spaces.
QString AboutWindow::disclaimerText()
{
    // The runs of blanks break the notice into its lines in the label. They are
    // as long as the Czech lines need; a translation may end its lines itself.
    return tr("Upozornění:%1Poskytováno tak, jak je, bez jakékoli záruky, výslovné či "
              "předpokládané, a bez podpory.%2Autor neodpovídá za žádné škody či ztráty dat, "
              "které by mohly jeho používáním vzniknout.%3Program smíte volně šířit, ale jen "
              "celý, beze změn a zdarma.")
        .arg(QString(62, QLatin1Char(' ')), QString(47, QLatin1Char(' ')),
             QString(62, QLatin1Char(' ')));
}

// The window's object name; the OK handler closes the window through the window manager by this
// name.
const QString AboutWindow::windowName = QStringLiteral("frmAbout");

platform::FormDesign AboutWindow::design()
{
    // With controlBox false, flagsFor and motifHintsFor give no close, minimise or maximise,
    // whatever the button fields say. With inTaskbar false, flagsFor adds Qt::Tool.
    platform::FormDesign form{.name = windowName, .caption = caption(), .back = colours::kAboutBack,
                              .x = 2340, .y = 1935, .width = 4920, .height = 3645,
                              .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The background picture comes last and names no picture of its own; load copies the main
    // window's background into it.
    form.controls = {
        {.kind = Button{.isDefault = true, .isCancel = true}, .name = kOkButton,
         .caption = tr("OK"), .x = 3600, .y = 3240, .width = 1260, .height = 345,
         .description = tr("Zavře okno O programu.")},
        {.kind = Button{}, .name = kSysInfoButton,
         .caption = tr("&System Info..."), .x = 3600, .y = 3000, .width = 1245,
         .height = 225,
         .description = tr("Spustí systémový nástroj s informacemi o počítači.")},
        {.kind = Picture{.picture = QStringLiteral(":/icons/ruk-48.png")},
         .name = kIcon, .x = 120, .y = 240, .width = 720, .height = 720,
         .accessibleName = tr("Ikona hry RUK"),
         .description = tr("Ikona programu, jen pro ozdobu.")},
        whiteLabel(kArtLabel, tr("Šipky i logo nakreslil také autor programu."), 480,
                   1440, 4935, 375, tr("Kdo nakreslil obrázky.")),
        whiteLabel(kDescriptionLabel, tr("Program napsal jeho autor v roce 1999."),
                   1050, 1125, 3885, 210, tr("Kdo program napsal.")),
        whiteLabel(kTitleLabel, titleText(), 1050, 240, 3885, 480,
                   tr("Název programu a systémy, pro které je určen.")),
        whiteLabel(kVersionLabel, tr("Verze 1.1"), 1050, 780, 3885, 225,
                   tr("Verze programu.")),
        whiteLabel(kDisclaimerLabel, disclaimerText(), 240, 1800, 4215, 1425,
                   tr("Upozornění o záruce a šíření programu.")),
        {.kind = Picture{}, .name = kBackground, .x = 0, .y = -120,
         .accessibleName = backgroundName(), .description = backgroundDescription()},
    };
    // Only the two buttons are in the tab order; the labels and pictures are left out.
    form.tabOrder = {kOkButton, kSysInfoButton};
    return form;
}

// The window is built from design() before any handler is connected, because the handlers find
// their controls by name in it.
AboutWindow::AboutWindow() : Form(design())
{
    // OK does not close this widget itself; it asks the window manager to close the window by its
    // name.
    connect(okButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
    // This window is passed on as the parent of the message that may follow.
    connect(sysInfoButton(), &QPushButton::clicked, this, [this] { startSysInfo(this); });
    // Every 750 ms, blinkedText is handed the current title and the caption, and the title becomes
    // its result.
    addTimer(kBlinkTimer, 750,
             [this] { setWindowTitle(platform::blinkedText(windowTitle(), caption())); });
}

void AboutWindow::load()
{
    // The background is not part of the design; it is copied from the main window each time load
    // runs.
    copyMainBackground(background());
}

QPushButton *AboutWindow::okButton() const
{
    // Each accessor finds its control by the object name that design() gives it.
    return button(kOkButton);
}

QPushButton *AboutWindow::sysInfoButton() const
{
    return button(kSysInfoButton);
}

QLabel *AboutWindow::icon() const
{
    return label(kIcon);
}

QLabel *AboutWindow::titleLabel() const
{
    return label(kTitleLabel);
}

QLabel *AboutWindow::disclaimerLabel() const
{
    return label(kDisclaimerLabel);
}

QLabel *AboutWindow::background() const
{
    return label(kBackground);
}

platform::Timer *AboutWindow::blinkTimer() const
{
    return timer(kBlinkTimer);
}

void startSysInfo(QWidget *parent)
{
    // Only the first installed tool is tried: one that will not start is not
    // replaced by the next.
    const QString tool = platform::installedSystemInformationTool();
    // An empty tool name and a start that fails both show the same message, kSysInfoUnavailable
    // translated in AboutWindow's context.
    if (tool.isEmpty() || !platform::startProgram(tool))
        platform::showMessage(parent, AboutWindow::tr(kSysInfoUnavailable));
}

} // namespace ruk
