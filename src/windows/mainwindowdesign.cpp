// Main window design table: every control's name, place, size and caption, and its accessor.
#include "mainwindow.h"
#include "background.h"
#include "board/edgebuttons.h"
#include "colours/colours.h"
#include "platform/controls.h"
#include "platform/mediaplayer.h"

namespace ruk {

using platform::Button;
using platform::ButtonStyle;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::FontDesign;
using platform::kSansSerif;
using platform::kSerif;

const QString MainWindow::windowName = QStringLiteral("Form1");

namespace {

const FontDesign kBoardFont{kSansSerif, 12};

constexpr int kEdgeButtonSize = 375;

// The controls' names; the numbered families are made by the functions below.
const QString kHelpButton = QStringLiteral("Help");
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
const QString kXCountTimer = QStringLiteral("X");
const QString kCountFollowTimer = QStringLiteral("Timer1");
const QString kBlinkTimer = QStringLiteral("Timer13");

// Cells 1 to 81 and edge buttons 0 to 39.
QString cellName(int number)
{
    return QStringLiteral("Label") + QString::number(number);
}

QString edgeButtonName(int number)
{
    return QStringLiteral("Command") + QString::number(number);
}

// The bonus place: eleven buttons on one spot, the topmost visible one wins.
constexpr int kBonusX = 4920;
constexpr int kBonusY = 2280;
constexpr int kBonusWidth = 2055;

// A bonus button as designed, with the timer that looks out for its bonus.
struct BonusButtonDesign {
    Bonus bonus;
    QString name;
    QString triggerTimerName;
    QString caption;
    // The same caption may stand on several bonus buttons, so the description
    // tells them apart by what they do.
    QString effect;
    int height = 375;
    std::optional<QRgb> face;
    FontDesign font;
    ButtonStyle style = ButtonStyle::Standard;
    // Made after the arrow buttons, as designed, where all others come before them.
    bool afterEdgeButtons = false;
};

QString colourEffect(const char *colour)
{
    return QStringLiteral("Obarví všechna písmena na desce %1.").arg(QString::fromUtf8(colour));
}

// The bonus buttons in the order they are made: the first lies on top, and
// the tab order takes them the same way.
const std::array<BonusButtonDesign, kBonusCount> &bonusButtonDesigns()
{
    static const std::array<BonusButtonDesign, kBonusCount> designs = {{
        {.bonus = Bonus::RemoveBackground, .name = QStringLiteral("Command49"),
         .triggerTimerName = QStringLiteral("Timer11"), .caption = QStringLiteral("Uni Picture Bonus"),
         .effect = QStringLiteral("Odebere z okna obrázek v pozadí, pozadí zčerná.")},
        {.bonus = Bonus::GreenLetters, .name = QStringLiteral("Command48"),
         .triggerTimerName = QStringLiteral("Timer10"), .caption = QStringLiteral("Barva Bonus"),
         .effect = colourEffect("zeleně"), .height = 255, .face = colours::kGreenLettersButtonFace},
        {.bonus = Bonus::PinkLetters, .name = QStringLiteral("Command47"),
         .triggerTimerName = QStringLiteral("Timer9"), .caption = QStringLiteral("B a r v a    B o n u s"),
         .effect = colourEffect("růžově"), .face = colours::kPinkLettersButtonFace,
         .font = {kSansSerif, 8.25, false, false, true}},
        {.bonus = Bonus::WhiteLetters, .name = QStringLiteral("Command45"),
         .triggerTimerName = QStringLiteral("Timer7"), .caption = QStringLiteral("Barva Bonus"),
         .effect = colourEffect("bíle"), .height = 360, .face = colours::kWhiteLettersButtonFace,
         .font = {kSansSerif, 13.5, true}},
        {.bonus = Bonus::RedLetters, .name = QStringLiteral("Command44"),
         .triggerTimerName = QStringLiteral("Timer6"), .caption = QStringLiteral("Barva Bonus"),
         .effect = colourEffect("červeně"), .face = colours::kRedLettersButtonFace,
         .font = {kSansSerif, 13.5, false, true, true}, .style = ButtonStyle::Graphical},
        {.bonus = Bonus::CyanLetters, .name = QStringLiteral("Command43"),
         .triggerTimerName = QStringLiteral("Timer5"), .caption = QStringLiteral("Barva Bonus"),
         .effect = colourEffect("azurově"), .face = colours::kCyanLettersButtonFace,
         .font = {kSerif, 12, true, false, true}},
        {.bonus = Bonus::InvertSecondHalf, .name = QStringLiteral("Command42"),
         .triggerTimerName = QStringLiteral("Timer4"), .caption = QStringLiteral("Super Bonus č.2"),
         .effect = QStringLiteral("Obrátí 40 polí: spodní čtyři pole sloupce 5 "
                                  "a celé sloupce 6 až 9."),
         .font = {kSansSerif, 9.75, true, false, true}},
        {.bonus = Bonus::InvertFirstHalf, .name = QStringLiteral("Command41"),
         .triggerTimerName = QStringLiteral("Timer3"), .caption = QStringLiteral("Super Bonus"),
         .effect = QStringLiteral("Obrátí 41 polí: celé sloupce 1 až 4 "
                                  "a horních pět polí sloupce 5."),
         .font = {kSansSerif, 8.25, true, true}},
        {.bonus = Bonus::InvertBoard, .name = QStringLiteral("Command40"),
         .triggerTimerName = QStringLiteral("Timer2"), .caption = QStringLiteral("Prémie"),
         .effect = QStringLiteral("Obrátí všechna pole na desce.")},
        {.bonus = Bonus::MagentaLetters, .name = QStringLiteral("Command46"),
         .triggerTimerName = QStringLiteral("Timer8"), .caption = QStringLiteral("Barva Bonus"),
         .effect = colourEffect("purpurově"), .face = colours::kMagentaLettersButtonFace,
         .font = {kSansSerif, 13.5, false, false, true}, .afterEdgeButtons = true},
    }};
    return designs;
}

const BonusButtonDesign &bonusButtonDesign(Bonus bonus)
{
    for (const BonusButtonDesign &design : bonusButtonDesigns())
        if (design.bonus == bonus)
            return design;
    Q_UNREACHABLE();
}

// A button on the bonus place, hidden until its bonus shows.
ControlDesign bonusPlaceButton(const QString &name, const QString &caption, const QString &effect,
                               int height, std::optional<QRgb> back, FontDesign font,
                               ButtonStyle style = ButtonStyle::Standard)
{
    return {.kind = Button{.style = style}, .name = name, .caption = caption,
            .x = kBonusX, .y = kBonusY, .width = kBonusWidth, .height = height, .back = back,
            .font = font, .visible = false,
            .description = effect + QStringLiteral(" Po použití bonus zmizí.")};
}

void addBonusButtons(std::vector<ControlDesign> &controls, bool afterEdgeButtons)
{
    for (const BonusButtonDesign &bonus : bonusButtonDesigns())
        if (bonus.afterEdgeButtons == afterEdgeButtons)
            controls.push_back(bonusPlaceButton(bonus.name, bonus.caption, bonus.effect, bonus.height,
                                                bonus.face, bonus.font, bonus.style));
}

// What a screen reader calls an arrow button: the line it inverts, and for a
// diagonal where it starts, since two buttons may share one diagonal.
QString edgeButtonAccessibleName(const EdgeButtonDesign &edge)
{
    const QPoint step = arrowStep(edge.arrow);
    const int column = edge.gridX + step.x();
    const int row = edge.gridY + step.y();
    if (step.y() == 0)
        return QStringLiteral("Obrátit řádek %1").arg(row);
    if (step.x() == 0)
        return QStringLiteral("Obrátit sloupec %1").arg(column);
    const bool left = column == 1, top = row == 1;
    // A diagonal from a corner right across the board is named by that corner.
    const bool fromCorner = (left ? step.x() > 0 : column == kSide && step.x() < 0)
                            && (top ? step.y() > 0 : row == kSide && step.y() < 0);
    if (fromCorner)
        return QStringLiteral("Obrátit úhlopříčku z %1 %2 rohu")
            .arg(left ? QStringLiteral("levého") : QStringLiteral("pravého"),
                 top ? QStringLiteral("horního") : QStringLiteral("dolního"));
    return QStringLiteral("Obrátit úhlopříčku od sloupce %1, řádku %2 %3 %4")
        .arg(column)
        .arg(row)
        .arg(step.x() > 0 ? QStringLiteral("vpravo") : QStringLiteral("vlevo"))
        .arg(step.y() > 0 ? QStringLiteral("dolů") : QStringLiteral("nahoru"));
}

void addEdgeButtons(std::vector<ControlDesign> &controls)
{
    for (const EdgeButtonDesign &edge : edgeButtonDesigns()) {
        const QPoint place = MainWindow::edgeButtonPlaceTwips(edge);
        const QString arrow = QStringLiteral(":/arrows/%1.svg").arg(arrowName(edge.arrow));
        controls.push_back({.kind = Button{.style = ButtonStyle::Graphical, .picture = arrow},
                            .name = edgeButtonName(edge.number),
                            .x = place.x(), .y = place.y(), .width = kEdgeButtonSize,
                            .height = kEdgeButtonSize,
                            .accessibleName = edgeButtonAccessibleName(edge),
                            .description = QStringLiteral("Změní X na O a O na X v celé řadě, "
                                                          "kam ukazuje šipka.")});
    }
}

void addBonusPlace(std::vector<ControlDesign> &controls)
{
    ControlDesign placeholder = bonusPlaceButton(kBonusPlace, QStringLiteral("Bonus"), {}, 375, {}, {});
    placeholder.visible = true;
    placeholder.enabled = false;
    placeholder.description = QStringLiteral("Místo pro bonusy, nedá se stisknout. Získaný bonus "
                                             "se objeví jako tlačítko na tomto místě.");
    controls.push_back(placeholder);
}

ControlDesign textButton(const QString &name, const QString &caption, int y,
                         const QString &description)
{
    return {.kind = Button{}, .name = name, .caption = caption,
            .x = 4920, .y = y, .width = 2055, .height = 375, .description = description};
}

ControlDesign pictureButton(const QString &name, const QString &caption, int x, int y, const char *picture,
                            const QString &description, const QString &tooltip = {})
{
    const QString path = QStringLiteral(":/buttons/%1.svg").arg(QLatin1String(picture));
    return {.kind = Button{.style = ButtonStyle::Graphical, .picture = path},
            .name = name, .caption = caption,
            .x = x, .y = y, .width = 615, .height = 975, .tooltip = tooltip,
            .description = description};
}

void addWindowButtons(std::vector<ControlDesign> &controls)
{
    controls.push_back(textButton(kHelpButton, QStringLiteral("Nápověda"), 2640,
                                  QStringLiteral("Otevře okno s návodem, jak hrát.")));
    controls.push_back(textButton(kMusicButton, QStringLiteral("Hudba"), 3000,
                                  QStringLiteral("Otevře okno, kde vyberete skladbu, vypnete hudbu "
                                                 "nebo spustíte ovládání hlasitosti.")));
    controls.push_back(textButton(kFinishButton, QStringLiteral("Finish"), 3360,
                                  QStringLiteral("Zapíše současné body do tabulky hráčů, nejdřív se "
                                                 "zeptá na vaše jméno. Hrát můžete dál.")));
    controls.push_back(pictureButton(kNewGameButton, QStringLiteral("Nová hra"), 4800, 3840, "novahra",
                                     QStringLiteral("Zeptá se, zda ukončit rozehranou hru "
                                                    "a začít novou."),
                                     QStringLiteral("Chcete li začít hrát znovu, klikněte zde.")));
    controls.push_back(pictureButton(kLoadButton, QStringLiteral("Načíst hru"), 5400, 3840, "nacist",
                                     QStringLiteral("Otevře okno pro načtení uložené hry ze souboru.")));
    controls.push_back(pictureButton(kSaveButton, QStringLiteral("Uložit hru"), 6000, 3840, "ulozit",
                                     QStringLiteral("Otevře okno pro uložení rozehrané hry "
                                                    "do souboru."),
                                     QStringLiteral("Chcete li uložit rozehranou hru, klikněte sem.")));
    controls.push_back(pictureButton(kClockButton, QStringLiteral("Hodiny"), 6600, 3840, "hodiny",
                                     QStringLiteral("Otevře okno s dnešním datem a přesným časem.")));
    controls.push_back(pictureButton(kLauncherButton, QStringLiteral("Kolbar"), 4800, 4800, "kolbar",
                                     QStringLiteral("Otevře okno pro spouštění běžných programů "
                                                    "systému.")));
    controls.push_back(pictureButton(kHistoryButton, QStringLiteral("History"), 5400, 4800, "history",
                                     QStringLiteral("Otevře okno s historií programu.")));
    controls.push_back(pictureButton(kAboutButton, QStringLiteral("About"), 6000, 4800, "about",
                                     QStringLiteral("Otevře okno s informacemi o programu.")));
    controls.push_back(pictureButton(kQuitButton, QStringLiteral("Konec"), 6600, 4800, "konec",
                                     QStringLiteral("Zeptá se, zda ukončit hru i celý program."),
                                     QStringLiteral("N") + QString(14, QChar(0x00E9))));
}

void addCells(std::vector<ControlDesign> &controls, const Board &start)
{
    for (int number = 1; number <= kCells; ++number) {
        const int column = columnOf(number);
        const int row = rowOf(number);
        const bool tall = row == 5 && column >= 2;
        controls.push_back({.kind = Label{}, .name = cellName(number),
                            .caption = start.mark(number), .x = 960 + 360 * (column - 1),
                            .y = 1800 + 360 * (row - 1), .width = 255, .height = tall ? 375 : 255,
                            .fore = colours::kLettersAtStart, .font = kBoardFont,
                            .description = QStringLiteral("Pole ve sloupci %1, řádku %2")
                                               .arg(column)
                                               .arg(row)});
    }
}

ControlDesign countLabel(const QString &name, const QString &caption, int x, int y, int width, int height,
                         QRgb colour, const QString &description, const QString &spokenName = {})
{
    return {.kind = Label{}, .name = name, .caption = caption, .x = x,
            .y = y, .width = width, .height = height, .fore = colour, .font = kBoardFont,
            .accessibleName = spokenName, .description = description};
}

void addLabelsAndPictures(std::vector<ControlDesign> &controls)
{
    addCells(controls, Board::initial());
    controls.push_back(countLabel(kRunningXCountLabel, QStringLiteral("0"), 1320, 1440, 495, 375,
                                  colours::kRunningXCount,
                                  QStringLiteral("Mezisoučet při počítání X, schovaný pod "
                                                 "tlačítky se šipkami.")));
    controls.push_back(countLabel(kXCaptionLabel, QStringLiteral("X ................."), 4680, 1440, 1695, 255,
                                  colours::kCountCaptions, QStringLiteral("Popisek počtu X.")));
    // The counts are named for what they count; their caption is read as the value.
    controls.push_back(countLabel(kXCountLabel, QStringLiteral("1"), 6000, 1440, 255, 255, colours::kXCount,
                                  QStringLiteral("Kolik polí na desce ukazuje X."),
                                  MainWindow::xCountName()));
    controls.push_back(countLabel(kOCaptionLabel, QStringLiteral("O ................."), 4680, 1800, 1695, 255,
                                  colours::kCountCaptions, QStringLiteral("Popisek počtu O.")));
    controls.push_back(countLabel(kOCountLabel, QStringLiteral("0"), 6000, 1800, 735, 255, colours::kOCount,
                                  QStringLiteral("Kolik polí na desce neukazuje X."),
                                  MainWindow::oCountName()));
    controls.push_back(countLabel(kScoreCaptionLabel, QStringLiteral("Body:"), 6600, 1440, 735, 615,
                                  colours::kCountCaptions,
                                  QStringLiteral("Popisek bodů.")));
    controls.push_back(countLabel(kScoreLabel, QStringLiteral("0"), 6600, 1800, 735, 375, colours::kScore,
                                  QStringLiteral("Počet X mínus počet O, nejméně však 1."),
                                  MainWindow::scoreName()));
    // Named once for good, so a reader does not hear the blinking.
    controls.push_back({.kind = Label{}, .name = kCreditLabel,
                        .caption = MainWindow::creditLine(), .x = 840, .y = 5640, .width = 3375,
                        .height = 255, .fore = colours::kCreditLine, .font = {kSansSerif, 8.25, true},
                        .accessibleName = MainWindow::creditLine(),
                        .description = QStringLiteral("Blikající řádek o autorovi hry.")});
    controls.push_back({.kind = Label{}, .name = kHiddenInverter, .x = 7320,
                        .y = 5400, .width = 135, .height = 615,
                        .accessibleName = QStringLiteral("Skryté místo"),
                        .description = QStringLiteral("Neviditelné místo v pravém dolním rohu okna. "
                                                      "Kliknutí na ně obrátí všechna pole "
                                                      "na desce.")});
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/logo.png")},
                        .name = kLogo, .x = 840, .y = 0, .width = 6030,
                        .height = 1275, .accessibleName = QStringLiteral("Logo RUK"),
                        .description = QStringLiteral("Název hry velkými žlutými písmeny, "
                                                      "jen pro ozdobu.")});
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/background.png")},
                        .name = kBackground, .x = -1680, .y = 0, .width = 9600,
                        .height = 6750, .accessibleName = backgroundName(),
                        .description = QStringLiteral("Modrý mramorový obrázek za hrací deskou, "
                                                      "jen pro ozdobu.")});
}

std::vector<QString> tabOrder()
{
    std::vector<QString> order;
    order.insert(order.end(), {kQuitButton, kNewGameButton, kLoadButton, kSaveButton, kClockButton,
                               kLauncherButton, kHistoryButton, kAboutButton});
    // Whichever bonus shows takes its turn where it stands, just above "Nápověda".
    for (const BonusButtonDesign &bonus : bonusButtonDesigns())
        order.push_back(bonus.name);
    order.insert(order.end(), {kHelpButton, kMusicButton, kFinishButton});
    for (int number = 0; number < kEdgeButtons; ++number)
        order.push_back(edgeButtonName(number));
    return order;
}

} // namespace

QPoint MainWindow::edgeButtonPlaceTwips(const EdgeButtonDesign &edge)
{
    // The button ring is an 11 x 11 grid whose inner 9 x 9 squares are the cells.
    constexpr int kGridOriginX = 480;
    constexpr int kGridOriginY = 1440;
    constexpr int kGridPitch = 360;
    return {kGridOriginX + kGridPitch * edge.gridX, kGridOriginY + kGridPitch * edge.gridY};
}

platform::FormDesign MainWindow::design()
{
    platform::FormDesign form{.name = windowName,
                              .caption = QStringLiteral("RUK verze 1.1"),
                              .back = colours::kMainWindowBack,
                              .x = 2205, .y = 1260, .width = 7455, .height = 5985,
                              .controlBox = false, .minButton = false, .maxButton = false};
    addBonusButtons(form.controls, false);
    addEdgeButtons(form.controls);
    addBonusButtons(form.controls, true);
    addBonusPlace(form.controls);
    addWindowButtons(form.controls);
    // Far above the window: only its sound is ever noticed.
    form.controls.push_back({.kind = platform::MediaPlayer{.fileName = QStringLiteral("pcorn.sn2")},
                             .name = kMusicPlayer, .x = 1200, .y = -245760,
                             .width = 975, .height = 495,
                             .accessibleName = QStringLiteral("Přehrávač hudby"),
                             .description = QStringLiteral("Neviditelný přehrávač, který hraje "
                                                           "hudbu ke hře.")});
    addLabelsAndPictures(form.controls);
    form.tabOrder = tabOrder();
    return form;
}

QString MainWindow::creditLine()
{
    return QStringLiteral("Hru RUK napsal její autor v roce 1999");
}

QString MainWindow::xCountName()
{
    return QStringLiteral("Počet X");
}

QString MainWindow::oCountName()
{
    return QStringLiteral("Počet O");
}

QString MainWindow::scoreName()
{
    return QStringLiteral("Body");
}


void MainWindow::rememberControls()
{
    for (int number = 1; number <= kCells; ++number)
        m_cells[number - 1] = label(cellName(number));
    m_runningXCount = label(kRunningXCountLabel);
    m_xCount = label(kXCountLabel);
    m_oCount = label(kOCountLabel);
    m_score = label(kScoreLabel);
}

QPushButton *MainWindow::edgeButton(int number) const
{
    return button(edgeButtonName(number));
}

QPushButton *MainWindow::bonusButton(Bonus bonus) const
{
    return button(bonusButtonDesign(bonus).name);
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

QLabel *MainWindow::xCaptionLabel() const
{
    return label(kXCaptionLabel);
}

QLabel *MainWindow::oCaptionLabel() const
{
    return label(kOCaptionLabel);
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
    return controlAs<platform::ClickLabel>(kHiddenInverter);
}

QLabel *MainWindow::logo() const
{
    return label(kLogo);
}

QLabel *MainWindow::background() const
{
    return label(kBackground);
}

platform::MediaPlayerControl *MainWindow::musicPlayer() const
{
    return controlAs<platform::MediaPlayerControl>(kMusicPlayer);
}

// The timers as designed: name, interval and what each tick does.
void MainWindow::addTimers()
{
    addTimer(kXCountTimer, 1, [this] { tickXCount(); });
    addTimer(kCountFollowTimer, 1, [this] { tickCountFollow(); });
    for (const BonusRule &rule : bonusRules())
        addTimer(bonusButtonDesign(rule.bonus).triggerTimerName, rule.trigger.intervalMs,
                 [game = m_game, bonus = rule.bonus] { game->tickBonusTrigger(bonus); });
    addTimer(kBlinkTimer, 1000, [this] { blinkCreditLine(); });
}

platform::Timer *MainWindow::xCountTimer() const
{
    return timer(kXCountTimer);
}

platform::Timer *MainWindow::countFollowTimer() const
{
    return timer(kCountFollowTimer);
}

platform::Timer *MainWindow::triggerTimer(Bonus bonus) const
{
    return timer(bonusButtonDesign(bonus).triggerTimerName);
}

platform::Timer *MainWindow::blinkTimer() const
{
    return timer(kBlinkTimer);
}

} // namespace ruk
