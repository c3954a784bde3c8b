// Main window design table: every control's name, place, size and caption, and its accessor.
#include "background.h"
#include "board/edgebuttons.h"
#include "colours/colours.h"
#include "desktop/mediaplayer.h"
#include "forms/controls.h"
#include "game/countclock.h"
#include "mainwindow.h"
#include "questions.h"

namespace ruk {

using platform::Button;
using platform::ButtonStyle;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::FontDesign;
using platform::kSansSerif;
using platform::kSerif;

// Describes the main window as data: one design entry per control, giving its name, place and size
// in window units (the units edgeButtonPlaceTwips returns), caption, colours, font and
// screen-reader texts, plus a tab order; MainWindow::design gathers them into the form. The order
// in which design() pushes entries sets how controls stack, which matters where the bonus buttons
// share one spot. The bonus buttons' looks come from kBonusLooks, found by a bonus's index in it.
// The accessors at the end find built widgets by the same names the design gave them, so a name
// must match between design and lookup.
const QString MainWindow::windowName = QStringLiteral("Form1");

namespace {

// Shared by the 81 cells and all the count labels.
const FontDesign kBoardFont{.family = kSansSerif, .points = 12};

// Arrow buttons are square, 15 units wider than the 360 grid pitch in edgeButtonPlaceTwips, so
// neighbouring buttons overlap slightly.
constexpr int kEdgeButtonSize = 375;

// The controls' names; the numbered families are made by the functions below.
const QString kHelpButton = QStringLiteral("Help");
// These names are the keys the accessors below use to find widgets, so each must be unique in the
// form. The numbered families take Command0 to Command39 (arrows), Command40 to Command49
// (bonuses) and Label1 to Label81 (cells), so these fixed names start at Command50 and Label82.
const QString kMusicButton = QStringLiteral("Command58");
const QString kFinishButton = QStringLiteral("Command60");
const QString kNewGameButton = QStringLiteral("Command53");
const QString kLoadButton = QStringLiteral("Command52");
const QString kSaveButton = QStringLiteral("Command51");
const QString kClockButton = QStringLiteral("Command55");
const QString kLauncherButton = QStringLiteral("Command57");
const QString kHistoryButton = QStringLiteral("Command56");
const QString kAboutButton = QStringLiteral("Command54");
const QString kQuitButton = QStringLiteral("Command50");
const QString kBonusPlace = QStringLiteral("Command59");
const QString kXCaptionLabel = QStringLiteral("Label82");
const QString kXCountLabel = QStringLiteral("Label83");
const QString kRunningXCountLabel = QStringLiteral("Label84");
const QString kOCountLabel = QStringLiteral("Label85");
const QString kOCaptionLabel = QStringLiteral("Label86");
const QString kScoreCaptionLabel = QStringLiteral("Label88");
const QString kScoreLabel = QStringLiteral("Label89");
const QString kCreditLabel = QStringLiteral("Label91");
const QString kHiddenInverter = QStringLiteral("Label92");
const QString kBackground = QStringLiteral("Image1");
const QString kLogo = QStringLiteral("Image2");
const QString kMusicPlayer = QStringLiteral("MediaPlayer1");
// Timer names are not made as controls here; countTimerName and blinkTimerName hand them out.
const QString kXCountTimer = QStringLiteral("X");
const QString kCountFollowTimer = QStringLiteral("Timer1");
const QString kBlinkTimer = QStringLiteral("Timer13");

// Cells 1 to 81 and edge buttons 0 to 39.
QString cellName(int number)
{
    // For example cellName(81) gives "Label81"; Label82 and above already name the count and
    // credit labels, so number must stay within 1 to kCells.
    return QStringLiteral("Label") + QString::number(number);
}

QString edgeButtonName(int number)
{
    // For example edgeButtonName(39) gives "Command39"; Command40 onward are the bonus buttons'
    // names in kBonusLooks.
    return QStringLiteral("Command") + QString::number(number);
}

// The right-hand column: the bonus place and the three text buttons under it.
constexpr int kRightColumnX = 4920;
// x 4920 plus width 2055 ends at 6975, inside the window's 7455 width.
constexpr int kRightColumnWidth = 2055;
// The bonus place: eleven buttons on one spot, the topmost visible one wins.
constexpr int kBonusY = 2280;

// A bonus button's look, with the timer that looks out for its bonus.
struct BonusLook {
    // Must equal the row's own position in kBonusLooks; the static_assert below checks it.
    Bonus bonus;
    const char *name;
    // What countTimerName returns for a BonusTrigger tick of this bonus.
    const char *triggerTimerName;
    // Caption and effect are marked for translation here and translated where the
    // buttons are made, so that the table holds no language.
    const char *caption;
    // The same caption may stand on several bonus buttons, so the description
    // tells them apart by what they do.
    const char *effect;
    // The placeholder's height; the white row uses 360 and the green row 255.
    int height = 375;
    // Passed on as the button's back colour; rows that set none leave it empty.
    std::optional<QRgb> face;
    // A default FontDesign for rows that give no font.
    FontDesign font;
    ButtonStyle style = ButtonStyle::Standard;
};

// One row per bonus in the order of the Bonus values, the order of the rules
// in bonus.cpp, so that bonusLook() finds a row by its place: a bonus's rule
// (when it shows, what it does) and its look are the rows of the same number.
// Captions spaced out letter by letter are the design's, and stay so.
constexpr std::array<BonusLook, kBonusCount> kBonusLooks = {{
    {.bonus = Bonus::InvertBoard, .name = "Command40", .triggerTimerName = "Timer2",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Prémie"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obrátí všechna pole na desce.")},
    {.bonus = Bonus::InvertFirstHalf, .name = "Command41", .triggerTimerName = "Timer3",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Super Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obrátí 41 polí: celé sloupce 1 až 4 "
                                                    "a horních pět polí sloupce 5."),
     .font = {.family = kSansSerif, .points = 8.25, .bold = true, .italic = true}},
    {.bonus = Bonus::InvertSecondHalf, .name = "Command42", .triggerTimerName = "Timer4",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Super Bonus č.2"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obrátí 40 polí: spodní čtyři pole sloupce 5 "
                                                    "a celé sloupce 6 až 9."),
     .font = {.family = kSansSerif, .points = 9.75, .bold = true, .underline = true}},
    {.bonus = Bonus::CyanLetters, .name = "Command43", .triggerTimerName = "Timer5",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Barva Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce azurově."),
     .face = colours::kCyanLettersButtonFace,
     .font = {.family = kSerif, .points = 12, .bold = true, .underline = true}},
    {.bonus = Bonus::RedLetters, .name = "Command44", .triggerTimerName = "Timer6",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Barva Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce červeně."),
     .face = colours::kRedLettersButtonFace,
     .font = {.family = kSansSerif, .points = 13.5, .italic = true, .underline = true},
     .style = ButtonStyle::Graphical},
    {.bonus = Bonus::WhiteLetters, .name = "Command45", .triggerTimerName = "Timer7",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Barva Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce bíle."),
     .height = 360, .face = colours::kWhiteLettersButtonFace,
     .font = {.family = kSansSerif, .points = 13.5, .bold = true}},
    {.bonus = Bonus::MagentaLetters, .name = "Command46", .triggerTimerName = "Timer8",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Barva Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce purpurově."),
     .face = colours::kMagentaLettersButtonFace,
     .font = {.family = kSansSerif, .points = 13.5, .underline = true}},
    {.bonus = Bonus::PinkLetters, .name = "Command47", .triggerTimerName = "Timer9",
     //: "Barva Bonus" (colour bonus) with its letters spaced out for looks, on a button of its own
     //: beside five others that say it plainly; keep the spacing if the button has room.
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "B a r v a    B o n u s"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce růžově."),
     .face = colours::kPinkLettersButtonFace,
     .font = {.family = kSansSerif, .points = 8.25, .underline = true}},
    {.bonus = Bonus::GreenLetters, .name = "Command48", .triggerTimerName = "Timer10",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Barva Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Obarví všechna písmena na desce zeleně."),
     .height = 255, .face = colours::kGreenLettersButtonFace},
    {.bonus = Bonus::RemoveBackground, .name = "Command49", .triggerTimerName = "Timer11",
     .caption = QT_TRANSLATE_NOOP("ruk::MainWindow", "Uni Picture Bonus"),
     .effect = QT_TRANSLATE_NOOP("ruk::MainWindow", "Odebere z okna obrázek v pozadí, pozadí zčerná.")},
}};

// Runs at compile time, comparing each row's bonus with its index.
constexpr bool looksInBonusOrder()
{
    for (int index = 0; index < kBonusCount; ++index)
        if (bonusIndex(kBonusLooks[index].bonus) != index)
            return false;
    return true;
}
// Moving, adding or dropping a row without matching the Bonus order stops the build here.
static_assert(looksInBonusOrder(), "bonusLook() finds a bonus by its place in the table");

// Indexes the table directly with bonusIndex; only the static_assert above ties the row found to
// the bonus asked for.
const BonusLook &bonusLook(Bonus bonus)
{
    return kBonusLooks[bonusIndex(bonus)];
}

// The bonus buttons in the order they are made: where two show at once, the
// one made first lies on top, and the tab order takes them the same way.
// Magenta's is made only after the arrow buttons, so it lies under every other.
constexpr std::array<Bonus, kBonusCount - 1> kBonusesBeforeEdgeButtons = {
    Bonus::RemoveBackground, Bonus::GreenLetters, Bonus::PinkLetters, Bonus::WhiteLetters,
    Bonus::RedLetters, Bonus::CyanLetters, Bonus::InvertSecondHalf, Bonus::InvertFirstHalf,
    Bonus::InvertBoard,
};
// The nine bonuses above plus this one cover all ten rows of kBonusLooks, so design() makes every
// bonus button exactly once.
constexpr Bonus kBonusAfterEdgeButtons = Bonus::MagentaLetters;

// A button on the bonus place, hidden until its bonus shows.
ControlDesign bonusPlaceButton(const QString &name, const QString &caption, const QString &effect,
                               int height, std::optional<QRgb> back, FontDesign font,
                               ButtonStyle style = ButtonStyle::Standard)
{
    // All bonus buttons share kBonusY and the column's x and width and differ only in height, look
    // and caption; the description appends one shared sentence to the effect text through %1.
    return {.kind = Button{.style = style}, .name = name, .caption = caption,
            .x = kRightColumnX, .y = kBonusY, .width = kRightColumnWidth, .height = height,
            .back = back, .font = font, .visible = false,
            .description = MainWindow::tr("%1 Po použití bonus zmizí.").arg(effect)};
}

ControlDesign bonusButtonDesign(Bonus bonus)
{
    const BonusLook &look = bonusLook(bonus);
    // The table's texts are only marked for translation; tr here translates them in the same
    // ruk::MainWindow context they were marked in.
    return bonusPlaceButton(QLatin1String(look.name), MainWindow::tr(look.caption),
                            MainWindow::tr(look.effect), look.height, look.face, look.font,
                            look.style);
}

// What a screen reader calls an arrow button: the line it inverts, and for a
// diagonal where it starts, since two buttons may share one diagonal.
QString edgeButtonAccessibleName(const EdgeButtonDesign &edge)
{
    // gridX and gridY place the button on the 11 x 11 ring, where 0 is the outer ring, so adding
    // one step lands on the first cell the arrow points at. For example a button at grid (0, 3)
    // with step (1, 0) reaches column 1, row 3.
    const QPoint step = arrowStep(edge.arrow);
    const int column = edge.gridX + step.x();
    const int row = edge.gridY + step.y();
    // A horizontal arrow inverts a whole row, named by the row number it reaches.
    if (step.y() == 0)
        return MainWindow::tr("Obrátit řádek %1").arg(row);
    if (step.x() == 0)
        return MainWindow::tr("Obrátit sloupec %1").arg(column);
    // The first cell lies in column 1 or row 1; together with the step this decides whether the
    // diagonal starts in a corner.
    const bool left = column == 1, top = row == 1;
    // A diagonal from a corner right across the board is named by that corner.
    const bool fromCorner = (left ? step.x() > 0 : column == kSide && step.x() < 0)
                            && (top ? step.y() > 0 : row == kSide && step.y() < 0);
    if (fromCorner)
        return top ? (left ? MainWindow::tr("Obrátit úhlopříčku z levého horního rohu")
                           : MainWindow::tr("Obrátit úhlopříčku z pravého horního rohu"))
                   : (left ? MainWindow::tr("Obrátit úhlopříčku z levého dolního rohu")
                           : MainWindow::tr("Obrátit úhlopříčku z pravého dolního rohu"));
    // Whole sentences, so that a translation may put the direction where its language does.
    QString name;
    // A diagonal that starts away from a corner is named by its first cell and its direction, down
    // when step.y() is positive.
    if (step.y() > 0)
        name = step.x() > 0
                   ? MainWindow::tr("Obrátit úhlopříčku od sloupce %1, řádku %2 vpravo dolů")
                   : MainWindow::tr("Obrátit úhlopříčku od sloupce %1, řádku %2 vlevo dolů");
    else
        name = step.x() > 0
                   ? MainWindow::tr("Obrátit úhlopříčku od sloupce %1, řádku %2 vpravo nahoru")
                   : MainWindow::tr("Obrátit úhlopříčku od sloupce %1, řádku %2 vlevo nahoru");
    // The column fills %1 and the row %2, in the order the sentences above use.
    return name.arg(column).arg(row);
}

void addEdgeButtons(std::vector<ControlDesign> &controls)
{
    // The arrow buttons are made in edgeButtonDesigns() order; design() calls this between the
    // first nine bonus buttons and the magenta one.
    for (const EdgeButtonDesign &edge : edgeButtonDesigns()) {
        const QPoint place = MainWindow::edgeButtonPlaceTwips(edge);
        // The arrow picture comes from the arrow's name, for example :/arrows/<arrowName>.svg.
        const QString arrow = QStringLiteral(":/arrows/%1.svg").arg(arrowName(edge.arrow));
        controls.push_back({.kind = Button{.style = ButtonStyle::Graphical, .picture = arrow},
                            .name = edgeButtonName(edge.number),
                            .x = place.x(), .y = place.y(), .width = kEdgeButtonSize,
                            .height = kEdgeButtonSize,
                            .accessibleName = edgeButtonAccessibleName(edge),
                            .description = MainWindow::tr("Změní X na O a O na X v celé řadě, "
                                                          "kam ukazuje šipka.")});
    }
}

void addBonusPlace(std::vector<ControlDesign> &controls)
{
    // No effect text and no face or font are passed, since the description is replaced just below.
    // Being made after every bonus button, it lies under all of them.
    ControlDesign placeholder = bonusPlaceButton(kBonusPlace, MainWindow::tr("Bonus"), {}, 375, {}, {});
    // bonusPlaceButton hides its buttons; the placeholder alone stays shown, and it is disabled so
    // it cannot be pressed.
    placeholder.visible = true;
    placeholder.enabled = false;
    placeholder.description = MainWindow::tr("Místo pro bonusy, nedá se stisknout. Získaný bonus "
                                             "se objeví jako tlačítko na tomto místě.");
    controls.push_back(placeholder);
}

// Text buttons use the right-hand column's x and width, so they line up with the bonus place above
// them.
ControlDesign textButton(const QString &name, const QString &caption, int y,
                         const QString &description)
{
    return {.kind = Button{}, .name = name, .caption = caption,
            .x = kRightColumnX, .y = y, .width = kRightColumnWidth, .height = 375,
            .description = description};
}

// Every picture button is 615 by 975; the callers place them at x 4800, 5400, 6000 and 6600, in
// two rows at y 3840 and 4800.
ControlDesign pictureButton(const QString &name, const QString &caption, int x, int y, const char *picture,
                            const QString &description, const QString &tooltip = {})
{
    // The picture file is chosen by the short name, for example "konec" gives :/buttons/konec.svg.
    const QString path = QStringLiteral(":/buttons/%1.svg").arg(QLatin1String(picture));
    return {.kind = Button{.style = ButtonStyle::Graphical, .picture = path},
            .name = name, .caption = caption,
            .x = x, .y = y, .width = 615, .height = 975, .tooltip = tooltip,
            .description = description};
}

void addWindowButtons(std::vector<ControlDesign> &controls)
{
    // The three text buttons stand 360 apart, at y 2640, 3000 and 3360.
    controls.push_back(textButton(kHelpButton, MainWindow::tr("Nápověda"), 2640,
                                  MainWindow::tr("Otevře okno s návodem, jak hrát.")));
    controls.push_back(textButton(kMusicButton, MainWindow::tr("Hudba"), 3000,
                                  MainWindow::tr("Otevře okno, kde vyberete skladbu, vypnete hudbu "
                                                 "nebo spustíte ovládání hlasitosti.")));
    controls.push_back(textButton(kFinishButton, MainWindow::tr("Finish"), 3360,
                                  MainWindow::tr("Zapíše současné body do tabulky hráčů, nejdřív se "
                                                 "zeptá na vaše jméno. Hrát můžete dál.")));
    // Only some picture buttons pass a tooltip; the rest keep the default, which is empty.
    controls.push_back(pictureButton(kNewGameButton, MainWindow::tr("Nová hra"), 4800, 3840, "novahra",
                                     MainWindow::tr("Zeptá se, zda ukončit rozehranou hru "
                                                    "a začít novou."),
                                     MainWindow::tr("Chcete li začít hrát znovu, klikněte zde.")));
    controls.push_back(pictureButton(kLoadButton, MainWindow::tr("Načíst hru"), 5400, 3840, "nacist",
                                     MainWindow::tr("Otevře okno pro načtení uložené hry ze souboru.")));
    controls.push_back(pictureButton(kSaveButton, MainWindow::tr("Uložit hru"), 6000, 3840, "ulozit",
                                     MainWindow::tr("Otevře okno pro uložení rozehrané hry "
                                                    "do souboru."),
                                     MainWindow::tr("Chcete li uložit rozehranou hru, klikněte sem.")));
    controls.push_back(pictureButton(kClockButton, MainWindow::tr("Hodiny"), 6600, 3840, "hodiny",
                                     MainWindow::tr("Otevře okno s dnešním datem a přesným časem.")));
    controls.push_back(pictureButton(kLauncherButton, MainWindow::tr("Kolbar"), 4800, 4800, "kolbar",
                                     MainWindow::tr("Otevře okno pro spouštění běžných programů "
                                                    "systému.")));
    controls.push_back(pictureButton(kHistoryButton, MainWindow::tr("History"), 5400, 4800, "history",
                                     MainWindow::tr("Otevře okno s historií programu.")));
    controls.push_back(pictureButton(kAboutButton, MainWindow::tr("About"), 6000, 4800, "about",
                                     MainWindow::tr("Otevře okno s informacemi o programu.")));
    // The tooltip puts the letter N before whatever QuitQuestion::cry(14) returns.
    controls.push_back(pictureButton(kQuitButton, MainWindow::tr("Konec"), 6600, 4800, "konec",
                                     MainWindow::tr("Zeptá se, zda ukončit hru i celý program."),
                                     MainWindow::tr("N%1").arg(QuitQuestion::cry(14))));
}

void addCells(std::vector<ControlDesign> &controls, const Board &start)
{
    // Cells go in number order, with column and row from columnOf and rowOf. For example a cell in
    // column 3, row 2 sits at x 960 + 720 = 1680 and y 1800 + 360 = 2160.
    for (int number = 1; number <= kCells; ++number) {
        const int column = columnOf(number);
        const int row = rowOf(number);
        // Cells in row 5, columns 2 to 9, are 375 high instead of 255.
        const bool tall = row == 5 && column >= 2;
        // Each caption starts as the initial board's mark for that cell.
        controls.push_back({.kind = Label{}, .name = cellName(number),
                            .caption = start.mark(number), .x = 960 + 360 * (column - 1),
                            .y = 1800 + 360 * (row - 1), .width = 255, .height = tall ? 375 : 255,
                            .fore = colours::kLettersAtStart, .font = kBoardFont,
                            .description = MainWindow::tr("Pole ve sloupci %1, řádku %2")
                                               .arg(column)
                                               .arg(row)});
    }
}

// Without spokenName the accessible name stays empty, so only the counts that pass one get a name
// of their own.
ControlDesign countLabel(const QString &name, const QString &caption, int x, int y, int width, int height,
                         QRgb colour, const QString &description, const QString &spokenName = {})
{
    return {.kind = Label{}, .name = name, .caption = caption, .x = x,
            .y = y, .width = width, .height = height, .fore = colour, .font = kBoardFont,
            .accessibleName = spokenName, .description = description};
}

void addLabelsAndPictures(std::vector<ControlDesign> &controls)
{
    // The cells are made before the other labels and the pictures.
    addCells(controls, Board::initial());
    // Covered by the top row of arrow buttons: only a screen reader finds it
    // (Game::runningXCount says what it holds).
    controls.push_back(countLabel(kRunningXCountLabel, numberText(kCountsAtStart.runningXCount), 1320, 1440, 495, 375,
                                  colours::kRunningXCount,
                                  MainWindow::tr("Mezisoučet při počítání X, schovaný pod "
                                                 "tlačítky se šipkami.")));
    //: The X count's caption: the dots lead the eye to the number at its right.
    controls.push_back(countLabel(kXCaptionLabel, MainWindow::tr("X ................."), 4680, 1440, 1695, 255,
                                  colours::kCountCaptions, MainWindow::tr("Popisek počtu X.")));
    // The counts are named for what they count; their caption is read as the value.
    controls.push_back(countLabel(kXCountLabel, numberText(kCountsAtStart.xCount), 6000, 1440, 255, 255, colours::kXCount,
                                  MainWindow::tr("Kolik polí na desce ukazuje X."),
                                  MainWindow::xCountName()));
    //: The O count's caption: the dots lead the eye to the number at its right.
    controls.push_back(countLabel(kOCaptionLabel, MainWindow::tr("O ................."), 4680, 1800, 1695, 255,
                                  colours::kCountCaptions, MainWindow::tr("Popisek počtu O.")));
    // The O count is 735 wide, where the X count beside it above is 255.
    controls.push_back(countLabel(kOCountLabel, numberText(kCountsAtStart.oCount), 6000, 1800, 735, 255, colours::kOCount,
                                  MainWindow::tr("Kolik polí na desce neukazuje X."),
                                  MainWindow::oCountName()));
    controls.push_back(countLabel(kScoreCaptionLabel, MainWindow::tr("Body:"), 6600, 1440, 735, 615,
                                  colours::kCountCaptions,
                                  MainWindow::tr("Popisek bodů.")));
    controls.push_back(countLabel(kScoreLabel, numberText(kCountsAtStart.score), 6600, 1800, 735, 375, colours::kScore,
                                  MainWindow::tr("Počet X mínus počet O, nejméně však 1."),
                                  MainWindow::scoreName()));
    // Named once for good, so a reader does not hear the blinking.
    controls.push_back({.kind = Label{}, .name = kCreditLabel,
                        .caption = MainWindow::creditLine(), .x = 840, .y = 5640, .width = 3375,
                        .height = 255, .fore = colours::kCreditLine,
                        .font = {.family = kSansSerif, .points = 8.25, .bold = true},
                        .accessibleName = MainWindow::creditLine(),
                        .description = MainWindow::tr("Blikající řádek o autorovi hry.")});
    // It has no caption; hiddenInverter() later fetches it as a ClickLabel by this name.
    controls.push_back({.kind = Label{}, .name = kHiddenInverter, .x = 7320,
                        .y = 5400, .width = 135, .height = 615,
                        .accessibleName = MainWindow::tr("Skryté místo"),
                        .description = MainWindow::tr("Neviditelné místo v pravém dolním rohu okna. "
                                                      "Kliknutí na ně obrátí všechna pole "
                                                      "na desce.")});
    // A Picture control; logo() later fetches it through label().
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/logo.png")},
                        .name = kLogo, .x = 840, .y = 0, .width = 6030,
                        .height = 1275, .accessibleName = MainWindow::tr("Logo RUK"),
                        .description = MainWindow::tr("Název hry velkými žlutými písmeny, "
                                                      "jen pro ozdobu.")});
    // Starting at x -1680 and 9600 wide, it reaches 7920, past both window edges, and it is made
    // last of all the controls.
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/background.png")},
                        .name = kBackground, .x = -1680, .y = 0, .width = 9600,
                        .height = 6750, .accessibleName = backgroundName(),
                        .description = MainWindow::tr("Modrý mramorový obrázek za hrací deskou, "
                                                      "jen pro ozdobu.")});
}

// Tab order: the picture buttons, then the bonus buttons in the order they are made, the magenta
// one last of them, then the three text buttons, then arrows 0 to kEdgeButtons - 1. The
// placeholder, the labels and the pictures are left out.
std::vector<QString> tabOrder()
{
    std::vector<QString> order;
    order.insert(order.end(), {kQuitButton, kNewGameButton, kLoadButton, kSaveButton, kClockButton,
                               kLauncherButton, kHistoryButton, kAboutButton});
    // Whichever bonus shows takes its turn where it stands, just above "Nápověda".
    for (Bonus bonus : kBonusesBeforeEdgeButtons)
        order.push_back(QLatin1String(bonusLook(bonus).name));
    // The bonus made after the arrow buttons still takes its turn with the other bonuses, not
    // after the arrows.
    order.push_back(QLatin1String(bonusLook(kBonusAfterEdgeButtons).name));
    order.insert(order.end(), {kHelpButton, kMusicButton, kFinishButton});
    for (int number = 0; number < kEdgeButtons; ++number)
        order.push_back(edgeButtonName(number));
    return order;
}

} // namespace

// For example gridX 0 gives x 480 and gridX 10 gives 480 + 3600 = 4080; gridY 0 gives y 1440, the
// height of the running X count label that the top row of arrows covers.
QPoint MainWindow::edgeButtonPlaceTwips(const EdgeButtonDesign &edge)
{
    // The button ring is an 11 x 11 grid whose inner 9 x 9 squares are the cells.
    constexpr int kGridOriginX = 480;
    constexpr int kGridOriginY = 1440;
    constexpr int kGridPitch = 360;
    return {kGridOriginX + kGridPitch * edge.gridX, kGridOriginY + kGridPitch * edge.gridY};
}

// The control order below is the stacking order: controls made earlier lie on top, so the first
// nine bonus buttons cover the arrows and the magenta one lies under them.
platform::FormDesign MainWindow::design()
{
    platform::FormDesign form{.name = windowName,
                              .caption = tr("RUK verze 1.1"),
                              .back = colours::kMainWindowBack,
                              .x = 2205, .y = 1260, .width = 7455, .height = 5985,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The first nine bonus buttons come first, so where two are shown at once the earlier one lies
    // on top.
    for (Bonus bonus : kBonusesBeforeEdgeButtons)
        form.controls.push_back(bonusButtonDesign(bonus));
    // The arrows come next, over the magenta bonus button made after them.
    addEdgeButtons(form.controls);
    form.controls.push_back(bonusButtonDesign(kBonusAfterEdgeButtons));
    // Made after all bonus buttons, so any bonus button that shows covers it.
    addBonusPlace(form.controls);
    addWindowButtons(form.controls);
    // Far above the window: only its sound is ever noticed.
    form.controls.push_back({.kind = platform::MediaPlayer{.fileName = QStringLiteral("pcorn.sn2")},
                             .name = kMusicPlayer, .x = 1200, .y = -245760,
                             .width = 975, .height = 495,
                             .accessibleName = tr("Přehrávač hudby"),
                             .description = tr("Neviditelný přehrávač, který hraje "
                                               "hudbu ke hře.")});
    // Labels and pictures come last; among them the background is made last of all.
    addLabelsAndPictures(form.controls);
    // tabOrder() lists controls by name, so it must use the same names the design entries above
    // got.
    form.tabOrder = tabOrder();
    return form;
}

// Used both as the credit label's caption and as its fixed accessible name in
// addLabelsAndPictures.
QString MainWindow::creditLine()
{
    return tr("Hru RUK napsal její autor v roce 1999");
}

// Given as the X count label's accessible name in addLabelsAndPictures; oCountName and scoreName
// below serve the O count and score labels the same way.
QString MainWindow::xCountName()
{
    return tr("Počet X");
}

QString MainWindow::oCountName()
{
    return tr("Počet O");
}

QString MainWindow::scoreName()
{
    return tr("Body");
}


void MainWindow::rememberControls()
{
    // m_cells is zero-based, so cell 1 goes to m_cells[0] and cell kCells to m_cells[kCells - 1].
    for (int number = 1; number <= kCells; ++number)
        m_cells[number - 1] = label(cellName(number));
    // The running X count, X count, O count and score labels are cached here; every other label is
    // looked up by name on each call.
    m_runningXCount = label(kRunningXCountLabel);
    m_xCount = label(kXCountLabel);
    m_oCount = label(kOCountLabel);
    m_score = label(kScoreLabel);
}

QPushButton *MainWindow::edgeButton(int number) const
{
    // number takes the same range as edgeButtonName, 0 to kEdgeButtons - 1.
    return button(edgeButtonName(number));
}

QPushButton *MainWindow::bonusButton(Bonus bonus) const
{
    // The button's name comes from the bonus's row in kBonusLooks.
    return button(QLatin1String(bonusLook(bonus).name));
}

QPushButton *MainWindow::bonusPlace() const
{
    return button(kBonusPlace);
}

QPushButton *MainWindow::helpButton() const
{
    return button(kHelpButton);
}

QPushButton *MainWindow::musicButton() const
{
    return button(kMusicButton);
}

QPushButton *MainWindow::finishButton() const
{
    return button(kFinishButton);
}

QPushButton *MainWindow::newGameButton() const
{
    return button(kNewGameButton);
}

QPushButton *MainWindow::loadButton() const
{
    return button(kLoadButton);
}

QPushButton *MainWindow::saveButton() const
{
    return button(kSaveButton);
}

QPushButton *MainWindow::clockButton() const
{
    return button(kClockButton);
}

QPushButton *MainWindow::launcherButton() const
{
    return button(kLauncherButton);
}

QPushButton *MainWindow::historyButton() const
{
    return button(kHistoryButton);
}

QPushButton *MainWindow::aboutButton() const
{
    return button(kAboutButton);
}

QPushButton *MainWindow::quitButton() const
{
    return button(kQuitButton);
}

QLabel *MainWindow::scoreCaptionLabel() const
{
    return label(kScoreCaptionLabel);
}

QLabel *MainWindow::creditLabel() const
{
    return label(kCreditLabel);
}

platform::ClickLabel *MainWindow::hiddenInverter() const
{
    // Fetched with controlAs as a ClickLabel rather than through label().
    return controlAs<platform::ClickLabel>(kHiddenInverter);
}

QLabel *MainWindow::logo() const
{
    return label(kLogo);
}

QLabel *MainWindow::background() const
{
    // The background, a Picture control in the design, is fetched through label() like the logo.
    return label(kBackground);
}

platform::MediaPlayerControl *MainWindow::musicPlayer() const
{
    // Fetched with controlAs as a MediaPlayerControl, by the name design() gave the player.
    return controlAs<platform::MediaPlayerControl>(kMusicPlayer);
}

QString MainWindow::countTimerName(int tick)
{
    // The tick's kind in CountClock::ticks() decides the name: two kinds have a fixed timer, and a
    // bonus trigger takes its timer from its bonus's row.
    const CountTick &row = CountClock::ticks().at(tick);
    switch (row.kind) {
    case CountTick::Kind::XCount:
        return kXCountTimer;
    case CountTick::Kind::CountFollow:
        return kCountFollowTimer;
    case CountTick::Kind::BonusTrigger:
        // Leaves the switch so that the return below handles BonusTrigger ticks.
        break;
    }
    return QLatin1String(bonusLook(row.bonus).triggerTimerName);
}

QString MainWindow::blinkTimerName()
{
    return kBlinkTimer;
}

platform::Timer *MainWindow::xCountTimer() const
{
    // The count timers are read from m_countTimers by the clock's tick index, not looked up by
    // name.
    return m_countTimers[CountClock::kXCountTick];
}

platform::Timer *MainWindow::countFollowTimer() const
{
    return m_countTimers[CountClock::kCountFollowTick];
}

platform::Timer *MainWindow::triggerTimer(Bonus bonus) const
{
    // CountClock::triggerTick maps the bonus to its tick, the slot of m_countTimers that holds its
    // timer.
    return m_countTimers[CountClock::triggerTick(bonus)];
}

platform::Timer *MainWindow::blinkTimer() const
{
    // Unlike the count timers, the blink timer is looked up by name each call.
    return timer(blinkTimerName());
}

} // namespace ruk
