// Top-five window: five red rows over the main window's background.
#include "form10.h"
#include "files/scores.h"
#include "mainwindow.h"
#include "platform/pictures.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;

namespace {

// The rows, the greeting and the label named Label16 are drawn in opaque red, alpha FF.
constexpr QRgb kRed = 0xFFFF0000;

// Builds the control name from its number, so place 3's score label is "Label13".
QString labelName(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// Place K shows its rank in Label(2K), the name in Label(2K-1) and the score in Label(10+K).
QString rankName(int place) { return labelName(2 * place); }
// Name labels take the odd numbers 1 to 9 and rank labels the even numbers 2 to 10, so the two
// never collide.
QString nameName(int place) { return labelName(2 * place - 1); }
// Score labels run from Label11 to Label15 for five places, which keeps Label16 free for the
// greeting.
QString scoreName(int place) { return labelName(10 + place); }

void addRow(std::vector<ControlDesign> &controls, int place)
{
    // Rows are 240 twips apart: place 1 sits at 120 and place 5 at 1080, above the buttons at
    // 1560.
    const int y = 120 + 240 * (place - 1);
    controls.push_back({.kind = Label{}, .name = rankName(place),
                        .caption = QStringLiteral("%1.").arg(place), .x = 240, .y = y,
                        .width = 495, .height = 375, .fore = kRed,
                        .tooltip = QStringLiteral("Pořadí"),
                        .description = QStringLiteral("Pořadí v tabulce.")});
    // Starts as "NONAME" and keeps that text unless load finds a record for this place.
    controls.push_back({.kind = Label{}, .name = nameName(place),
                        .caption = QStringLiteral("NONAME"), .x = 480, .y = y, .width = 3855,
                        .height = 255, .fore = kRed, .tooltip = QStringLiteral("Jméno hráče"),
                        .description = QStringLiteral("Jméno hráče na %1. místě.").arg(place)});
    // Starts as "0" and, like the name, is replaced only by a stored record.
    controls.push_back({.kind = Label{}, .name = scoreName(place), .caption = QStringLiteral("0"),
                        .x = 3360, .y = y, .width = 1215, .height = 255, .fore = kRed,
                        .description = QStringLiteral("Body hráče na %1. místě.").arg(place)});
}

} // namespace

platform::FormDesign Form10::design()
{
    // The caption is padded with 22 leading blanks before its text.
    platform::FormDesign form{
        .name = window::Form10,
        .caption = QString(22, QLatin1Char(' ')) + QStringLiteral("Tabulka 5 nejlepších:"),
        .x = 4365, .y = 3765, .width = 4680, .height = 2550, .inTaskbar = false,
        .border = platform::FormBorder::Sizable, .controlBox = false};
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command2"), .caption = QStringLiteral("Ok"),
         .x = 3000, .y = 1560, .width = 1335, .height = 255,
         .tooltip = QStringLiteral("Ok.... Co dodat ???"),
         .description = QStringLiteral("Zavře tabulku nejlepších.")},
        {.kind = Button{}, .name = QStringLiteral("Command1"),
         .caption = QStringLiteral("Ostatní"), .x = 240, .y = 1560, .width = 2415, .height = 255,
         .description = QStringLiteral("Otevře okno se jmény hráčů, kteří se mezi pět "
                                       "nejlepších nedostali.")},
        {.kind = Label{}, .name = QStringLiteral("Label16"),
         .caption = QStringLiteral("Blahopřejeme 5 nejlepším."), .x = 1560, .y = 2040,
         .width = 3015, .height = 495, .fore = kRed,
         .font = {platform::kSansSerif, 9.75, true, false, true},
         .tooltip = QStringLiteral("Text - Blahopřejeme 5 nejlepším"),
         .description = QStringLiteral("Blahopřání pěti nejlepším hráčům.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/pohar.svg")},
         .name = QStringLiteral("Image1"), .x = 480, .y = 1920, .width = 480, .height = 480,
         .tooltip = QStringLiteral("Blahopřejeme 5 nejlepším !!!"),
         .accessibleName = QStringLiteral("Zlatý pohár"),
         .description = QStringLiteral("Obrázek k blahopřání, jen pro ozdobu.")},
    };
    // Places are added in order from 1 to kPlaces, and each place adds three labels.
    for (int place = 1; place <= kPlaces; ++place)
        addRow(form.controls, place);
    // Left empty here; load fills it with the main window's picture.
    form.controls.push_back({.kind = Picture{}, .name = QStringLiteral("Image2"), .x = 0, .y = 0,
                             .width = 375, .height = 615,
                             .accessibleName = backgroundName(),
                             .description = backgroundDescription()});
    // Only the two buttons take focus with Tab; the labels and pictures are left out.
    form.tabOrder = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    return form;
}

Form10::Form10() : Form(design())
{
    auto &windows = platform::WindowManager::instance();
    // "Ostatní" opens Form11 and leaves this window open.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [&windows] { windows.show(window::Form11); });
    // "Ok" closes the window by its name through the window manager.
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [&windows] { windows.close(window::Form10); });
}

void Form10::load()
{
    // Does nothing while there is no main window, and the picture then stays empty.
    copyMainBackground(label(QStringLiteral("Image2")));
    // Read once: an open window keeps showing the places it was made with.
    for (int place = 1; place <= kPlaces; ++place) {
        // A place with no record keeps the design's "NONAME" and "0".
        if (const std::optional<PlaceRecord> record = readPlace(place)) {
            nameLabel(place)->setText(record->name);
            // The score is shown as the text that was read, with no conversion.
            scoreLabel(place)->setText(record->score);
        }
    }
}

// Uses the same naming rule as addRow, so place K finds Label(2K-1).
QLabel *Form10::nameLabel(int place) const
{
    return label(nameName(place));
}

// Place K finds Label(10+K), for example Label15 for place 5.
QLabel *Form10::scoreLabel(int place) const
{
    return label(scoreName(place));
}

} // namespace ruk
