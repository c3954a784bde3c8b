// Top-five window: five red rows over the main window's background.
#include "topfivewindow.h"
#include "background.h"
#include "colours/colours.h"
#include "files/scores.h"
#include "forms/windowmanager.h"
#include "otherswindow.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;

namespace {

// The control names are the keys the accessors below pass to button() and label(), so design() and
// the accessors must spell them the same way.
const QString kOkButton = QStringLiteral("Command2");
const QString kOthersButton = QStringLiteral("Command1");
const QString kCongratulationLabel = QStringLiteral("Label16");
const QString kCup = QStringLiteral("Image1");
const QString kBackground = QStringLiteral("Image2");

// The rows' labels are numbered: "Label" and the number.
QString labelName(int number)
{
    // For example, labelName(3) gives "Label3".
    return QStringLiteral("Label%1").arg(number);
}

// Place K shows its rank in Label(2K), the name in Label(2K-1) and the score in Label(10+K).
QString rankName(int place) { return labelName(2 * place); }
// Worked through: place 1 uses Label2, Label1 and Label11, and place 5 uses Label10, Label9 and
// Label15. Ranks and names fill Label1 to Label10 with no overlap, scores take Label11 to Label15,
// and Label16 is left for the congratulation.
QString nameName(int place) { return labelName(2 * place - 1); }
QString scoreName(int place) { return labelName(10 + place); }

// Appends the three labels of one place. All three share one y, so each place reads as a single
// row.
void addRow(std::vector<ControlDesign> &controls, int place)
{
    // Rows are 240 twips apart from 120: place 1 sits at 120, place 3 at 600 and place 5 at 1080,
    // all above the buttons at 1560.
    const int y = 120 + 240 * (place - 1);
    controls.push_back({.kind = Label{}, .name = rankName(place),
                        .caption = QStringLiteral("%1.").arg(place), .x = 240, .y = y,
                        .width = 495, .height = 375, .fore = colours::kTopFiveText,
                        .tooltip = TopFiveWindow::tr("Pořadí"),
                        .description = TopFiveWindow::tr("Pořadí v tabulce.")});
    // "NONAME" and the "0" below are the design's text; load() replaces them only for places that
    // have a record.
    controls.push_back({.kind = Label{}, .name = nameName(place),
                        .caption = QStringLiteral("NONAME"), .x = 480, .y = y, .width = 3855,
                        .height = 255, .fore = colours::kTopFiveText, .tooltip = TopFiveWindow::tr("Jméno hráče"),
                        .description = TopFiveWindow::tr("Jméno hráče na %1. místě.").arg(place)});
    controls.push_back({.kind = Label{}, .name = scoreName(place), .caption = QStringLiteral("0"),
                        .x = 3360, .y = y, .width = 1215, .height = 255, .fore = colours::kTopFiveText,
                        .description = TopFiveWindow::tr("Body hráče na %1. místě.").arg(place)});
}

} // namespace

// The Ok handler closes the window by this name through the window manager.
const QString TopFiveWindow::windowName = QStringLiteral("Form10");

platform::FormDesign TopFiveWindow::design()
{
    // With controlBox false, the window relies on the Ok button's handler to close it.
    platform::FormDesign form{
        .name = windowName,
        .caption = QString(22, QLatin1Char(' ')) + tr("Tabulka 5 nejlepších:"),
        .x = 4365, .y = 3765, .width = 4680, .height = 2550, .inTaskbar = false,
        .border = platform::FormBorder::Sizable, .controlBox = false};
    form.controls = {
        {.kind = Button{}, .name = kOkButton, .caption = tr("Ok"),
         .x = 3000, .y = 1560, .width = 1335, .height = 255,
         .tooltip = tr("Ok.... Co dodat ???"),
         .description = tr("Zavře tabulku nejlepších.")},
        {.kind = Button{}, .name = kOthersButton,
         .caption = tr("Ostatní"), .x = 240, .y = 1560, .width = 2415, .height = 255,
         .description = tr("Otevře okno se jmény hráčů, kteří se mezi pět "
                           "nejlepších nedostali.")},
        {.kind = Label{}, .name = kCongratulationLabel,
         .caption = tr("Blahopřejeme 5 nejlepším."), .x = 1560, .y = 2040,
         .width = 3015, .height = 495, .fore = colours::kTopFiveText,
         .font = {.family = platform::kSansSerif, .points = 9.75, .bold = true, .underline = true},
         .tooltip = tr("Text - Blahopřejeme 5 nejlepším"),
         .description = tr("Blahopřání pěti nejlepším hráčům.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/pohar.svg")},
         .name = kCup, .x = 480, .y = 1920, .width = 480, .height = 480,
         .tooltip = tr("Blahopřejeme 5 nejlepším !!!"),
         .accessibleName = tr("Zlatý pohár"),
         .description = tr("Obrázek k blahopřání, jen pro ozdobu.")},
    };
    // After the four fixed controls, each call adds the three labels of one place.
    for (int place = 1; place <= kPlaces; ++place)
        addRow(form.controls, place);
    // The background picture is added last and has no image in the design; load() copies the main
    // window's background into it.
    form.controls.push_back({.kind = Picture{}, .name = kBackground, .x = 0, .y = 0,
                             .width = 375, .height = 615,
                             .accessibleName = backgroundName(),
                             .description = backgroundDescription()});
    // Tab order lists only the two buttons: Others comes first, then Ok.
    form.tabOrder = {kOthersButton, kOkButton};
    return form;
}

// The controls are built from design() in the base constructor, so button lookups succeed by the
// time the signals are connected.
TopFiveWindow::TopFiveWindow() : Form(design())
{
    auto &windows = platform::WindowManager::instance();
    // Others shows the others browser by its registered name, while Ok closes this window by its
    // own name. Both go through the same manager.
    connect(othersButton(), &QPushButton::clicked, this,
            [&windows] { windows.show(OthersWindow::windowName); });
    connect(okButton(), &QPushButton::clicked, this,
            [&windows] { windows.close(windowName); });
}

void TopFiveWindow::load()
{
    // Fills the background before the rows; nothing below depends on it.
    copyMainBackground(background());
    // Read once: an open window keeps showing the places it was made with.
    for (int place = 1; place <= kPlaces; ++place) {
        // When a place has no record, its design text stays in place. The rank label is never
        // touched, because its "1." to "5." comes from the design.
        if (const std::optional<PlaceRecord> record = readPlace(place)) {
            nameLabel(place)->setText(record->name);
            scoreLabel(place)->setText(record->score);
        }
    }
}

// Each accessor looks its control up by the same name that design() gave it.
QPushButton *TopFiveWindow::okButton() const
{
    return button(kOkButton);
}

QPushButton *TopFiveWindow::othersButton() const
{
    return button(kOthersButton);
}

QLabel *TopFiveWindow::congratulationLabel() const
{
    return label(kCongratulationLabel);
}

QLabel *TopFiveWindow::cup() const
{
    // The cup is a Picture control but is fetched through label(), just like the background.
    return label(kCup);
}

QLabel *TopFiveWindow::background() const
{
    return label(kBackground);
}

// The place is not range-checked, so the name is computed directly: rankLabel(8) would look up
// Label16, the congratulation label.
QLabel *TopFiveWindow::rankLabel(int place) const
{
    return label(rankName(place));
}

QLabel *TopFiveWindow::nameLabel(int place) const
{
    return label(nameName(place));
}

QLabel *TopFiveWindow::scoreLabel(int place) const
{
    return label(scoreName(place));
}

} // namespace ruk
