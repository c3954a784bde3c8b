// Main window design table and handlers.
#include "mainwindow.h"
#include "board/edgebuttons.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::ButtonStyle;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::FontDesign;
using platform::kSansSerif;
using platform::kSerif;

namespace {

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kCyan = 0xFF00FFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

const FontDesign kBoardFont{kSansSerif, 12};

constexpr int kEdgeButtonSize = 375;
// Far enough away that no part of the background can show any more.
constexpr int kPictureBonusPlace = -50000;

QString numbered(const char *prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

// The bonus place: eleven buttons on one spot, the topmost visible one wins.
constexpr int kBonusX = 4920;
constexpr int kBonusY = 2280;
constexpr int kBonusWidth = 2055;

// The same caption may stand on several bonus buttons, so the description
// tells them apart by what they do.
ControlDesign bonusButton(int number, const QString &caption, const QString &effect, int height,
                          std::optional<QRgb> back, FontDesign font,
                          ButtonStyle style = ButtonStyle::Standard)
{
    return {.kind = Button{.style = style}, .name = numbered("Command", number), .caption = caption,
            .x = kBonusX, .y = kBonusY, .width = kBonusWidth, .height = height, .back = back,
            .font = font, .visible = false,
            .description = effect + QStringLiteral(" Po použití bonus zmizí.")};
}

QString colourEffect(const char *colour)
{
    return QStringLiteral("Obarví všechna písmena na desce %1.").arg(QString::fromUtf8(colour));
}

void addBonusButtonsAbove(std::vector<ControlDesign> &controls)
{
    const QString colour = QStringLiteral("Barva Bonus");
    controls.push_back(bonusButton(49, QStringLiteral("Uni Picture Bonus"),
                                   QStringLiteral("Odebere z okna obrázek v pozadí, pozadí zčerná."),
                                   375, {}, {}));
    controls.push_back(bonusButton(48, colour, colourEffect("zeleně"), 255, kGreen, {}));
    controls.push_back(bonusButton(47, QStringLiteral("B a r v a    B o n u s"),
                                   colourEffect("růžově"), 375, 0xFFFF80FF,
                                   {kSansSerif, 8.25, false, false, true}));
    controls.push_back(bonusButton(45, colour, colourEffect("bíle"), 360, kWhite,
                                   {kSansSerif, 13.5, true}));
    controls.push_back(bonusButton(44, colour, colourEffect("červeně"), 375, 0xFFE0E0E0,
                                   {kSansSerif, 13.5, false, true, true}, ButtonStyle::Graphical));
    controls.push_back(bonusButton(43, colour, colourEffect("azurově"), 375, kWhite,
                                   {kSerif, 12, true, false, true}));
    controls.push_back(bonusButton(42, QStringLiteral("Super Bonus č.2"),
                                   QStringLiteral("Obrátí 40 polí: spodní čtyři pole sloupce 5 "
                                                  "a celé sloupce 6 až 9."),
                                   375, {}, {kSansSerif, 9.75, true, false, true}));
    controls.push_back(bonusButton(41, QStringLiteral("Super Bonus"),
                                   QStringLiteral("Obrátí 41 polí: celé sloupce 1 až 4 "
                                                  "a horních pět polí sloupce 5."),
                                   375, {}, {kSansSerif, 8.25, true, true}));
    controls.push_back(bonusButton(40, QStringLiteral("Prémie"),
                                   QStringLiteral("Obrátí všechna pole na desce."), 375, {}, {}));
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
                            .name = numbered("Command", edge.number),
                            .x = place.x(), .y = place.y(), .width = kEdgeButtonSize,
                            .height = kEdgeButtonSize,
                            .accessibleName = edgeButtonAccessibleName(edge),
                            .description = QStringLiteral("Změní X na O a O na X v celé řadě, "
                                                          "kam ukazuje šipka.")});
    }
}

void addBonusButtonsBelow(std::vector<ControlDesign> &controls)
{
    controls.push_back(bonusButton(46, QStringLiteral("Barva Bonus"), colourEffect("purpurově"), 375,
                                   0xFFFF00FF, {kSansSerif, 13.5, false, false, true}));
    ControlDesign placeholder = bonusButton(59, QStringLiteral("Bonus"), {}, 375, {}, {});
    placeholder.visible = true;
    placeholder.enabled = false;
    placeholder.description = QStringLiteral("Místo pro bonusy, nedá se stisknout. Získaný bonus "
                                             "se objeví jako tlačítko na tomto místě.");
    controls.push_back(placeholder);
}

ControlDesign textButton(const char *objectName, const QString &caption, int y,
                         const QString &description)
{
    return {.kind = Button{}, .name = QString::fromLatin1(objectName), .caption = caption,
            .x = 4920, .y = y, .width = 2055, .height = 375, .description = description};
}

ControlDesign pictureButton(int number, const QString &caption, int x, int y, const char *picture,
                            const QString &description, const QString &tooltip = {})
{
    const QString path = QStringLiteral(":/buttons/%1.svg").arg(QLatin1String(picture));
    return {.kind = Button{.style = ButtonStyle::Graphical, .picture = path},
            .name = numbered("Command", number), .caption = caption,
            .x = x, .y = y, .width = 615, .height = 975, .tooltip = tooltip,
            .description = description};
}

void addWindowButtons(std::vector<ControlDesign> &controls)
{
    controls.push_back(textButton("Help", QStringLiteral("Nápověda"), 2640,
                                  QStringLiteral("Otevře okno s návodem, jak hrát.")));
    controls.push_back(textButton("Command58", QStringLiteral("Hudba"), 3000,
                                  QStringLiteral("Otevře okno, kde vyberete skladbu, vypnete hudbu "
                                                 "nebo spustíte ovládání hlasitosti.")));
    controls.push_back(textButton("Command60", QStringLiteral("Finish"), 3360,
                                  QStringLiteral("Zapíše současné body do tabulky hráčů, nejdřív se "
                                                 "zeptá na vaše jméno. Hrát můžete dál.")));
    controls.push_back(pictureButton(53, QStringLiteral("Nová hra"), 4800, 3840, "novahra",
                                     QStringLiteral("Zeptá se, zda ukončit rozehranou hru "
                                                    "a začít novou."),
                                     QStringLiteral("Chcete li začít hrát znovu, klikněte zde.")));
    controls.push_back(pictureButton(52, QStringLiteral("Načíst hru"), 5400, 3840, "nacist",
                                     QStringLiteral("Otevře okno pro načtení uložené hry ze souboru.")));
    controls.push_back(pictureButton(51, QStringLiteral("Uložit hru"), 6000, 3840, "ulozit",
                                     QStringLiteral("Otevře okno pro uložení rozehrané hry "
                                                    "do souboru."),
                                     QStringLiteral("Chcete li uložit rozehranou hru, klikněte sem.")));
    controls.push_back(pictureButton(55, QStringLiteral("Hodiny"), 6600, 3840, "hodiny",
                                     QStringLiteral("Otevře okno s dnešním datem a přesným časem.")));
    controls.push_back(pictureButton(57, QStringLiteral("Kolbar"), 4800, 4800, "kolbar",
                                     QStringLiteral("Otevře okno pro spouštění běžných programů "
                                                    "systému.")));
    controls.push_back(pictureButton(56, QStringLiteral("History"), 5400, 4800, "history",
                                     QStringLiteral("Otevře okno s historií programu.")));
    controls.push_back(pictureButton(54, QStringLiteral("About"), 6000, 4800, "about",
                                     QStringLiteral("Otevře okno s informacemi o programu.")));
    controls.push_back(pictureButton(50, QStringLiteral("Konec"), 6600, 4800, "konec",
                                     QStringLiteral("Zeptá se, zda ukončit hru i celý program."),
                                     QStringLiteral("N") + QString(14, QChar(0x00E9))));
}

void addCells(std::vector<ControlDesign> &controls, const Board &start)
{
    for (int number = 1; number <= kCells; ++number) {
        const int column = columnOf(number);
        const int row = rowOf(number);
        const bool tall = row == 5 && column >= 2;
        controls.push_back({.kind = Label{}, .name = numbered("Label", number),
                            .caption = start.mark(number), .x = 960 + 360 * (column - 1),
                            .y = 1800 + 360 * (row - 1), .width = 255, .height = tall ? 375 : 255,
                            .fore = kYellow, .font = kBoardFont,
                            .description = QStringLiteral("Pole ve sloupci %1, řádku %2")
                                               .arg(column)
                                               .arg(row)});
    }
}

ControlDesign countLabel(int number, const QString &caption, int x, int y, int width, int height,
                         QRgb colour, const QString &description, const QString &name = {})
{
    return {.kind = Label{}, .name = numbered("Label", number), .caption = caption, .x = x,
            .y = y, .width = width, .height = height, .fore = colour, .font = kBoardFont,
            .accessibleName = name, .description = description};
}

void addLabelsAndPictures(std::vector<ControlDesign> &controls)
{
    addCells(controls, Board::initial());
    controls.push_back(countLabel(84, QStringLiteral("0"), 1320, 1440, 495, 375, kYellow,
                                  QStringLiteral("Mezisoučet při počítání X, schovaný pod "
                                                 "tlačítky se šipkami.")));
    controls.push_back(countLabel(82, QStringLiteral("X ................."), 4680, 1440, 1695, 255,
                                  kGreen, QStringLiteral("Popisek počtu X.")));
    // The counts are named for what they count; their caption is read as the value.
    controls.push_back(countLabel(83, QStringLiteral("1"), 6000, 1440, 255, 255, kRed,
                                  QStringLiteral("Kolik polí na desce ukazuje X."),
                                  MainWindow::xCountName()));
    controls.push_back(countLabel(86, QStringLiteral("O ................."), 4680, 1800, 1695, 255,
                                  kGreen, QStringLiteral("Popisek počtu O.")));
    controls.push_back(countLabel(85, QStringLiteral("0"), 6000, 1800, 735, 255, kYellow,
                                  QStringLiteral("Kolik polí na desce neukazuje X."),
                                  MainWindow::oCountName()));
    controls.push_back(countLabel(88, QStringLiteral("Body:"), 6600, 1440, 735, 615, kGreen,
                                  QStringLiteral("Popisek bodů.")));
    controls.push_back(countLabel(89, QStringLiteral("0"), 6600, 1800, 735, 375, kCyan,
                                  QStringLiteral("Počet X mínus počet O, nejméně však 1."),
                                  MainWindow::scoreName()));
    // Named once for good, so a reader does not hear the blinking.
    controls.push_back({.kind = Label{}, .name = QStringLiteral("Label91"),
                        .caption = MainWindow::creditLine(), .x = 840, .y = 5640, .width = 3375,
                        .height = 255, .fore = kWhite, .font = {kSansSerif, 8.25, true},
                        .accessibleName = MainWindow::creditLine(),
                        .description = QStringLiteral("Blikající řádek o autorovi hry.")});
    controls.push_back({.kind = Label{}, .name = QStringLiteral("Label92"), .x = 7320,
                        .y = 5400, .width = 135, .height = 615,
                        .accessibleName = QStringLiteral("Skryté místo"),
                        .description = QStringLiteral("Neviditelné místo v pravém dolním rohu okna. "
                                                      "Kliknutí na ně obrátí všechna pole "
                                                      "na desce.")});
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/logo.png")},
                        .name = QStringLiteral("Image2"), .x = 840, .y = 0, .width = 6030,
                        .height = 1275, .accessibleName = QStringLiteral("Logo RUK"),
                        .description = QStringLiteral("Název hry velkými žlutými písmeny, "
                                                      "jen pro ozdobu.")});
    controls.push_back({.kind = Picture{.picture = QStringLiteral(":/pictures/background.png")},
                        .name = QStringLiteral("Image1"), .x = -1680, .y = 0, .width = 9600,
                        .height = 6750, .accessibleName = backgroundName(),
                        .description = QStringLiteral("Modrý mramorový obrázek za hrací deskou, "
                                                      "jen pro ozdobu.")});
}

std::vector<QString> tabOrder()
{
    std::vector<QString> order;
    for (int number : {50, 53, 52, 51, 55, 57, 56, 54})
        order.push_back(numbered("Command", number));
    // Whichever bonus shows takes its turn where it stands, just above "Nápověda".
    for (int number : {49, 48, 47, 45, 44, 43, 42, 41, 40, 46})
        order.push_back(numbered("Command", number));
    for (const char *text : {"Help", "Command58", "Command60"})
        order.push_back(QString::fromLatin1(text));
    for (int number = 0; number < kEdgeButtons; ++number)
        order.push_back(numbered("Command", number));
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
    platform::FormDesign form{.name = window::Form1,
                              .caption = QStringLiteral("RUK verze 1.1"),
                              .back = kBlack, .x = 2205, .y = 1260, .width = 7455, .height = 5985,
                              .controlBox = false, .minButton = false, .maxButton = false};
    addBonusButtonsAbove(form.controls);
    addEdgeButtons(form.controls);
    addBonusButtonsBelow(form.controls);
    addWindowButtons(form.controls);
    // Far above the window: only its sound is ever noticed.
    form.controls.push_back({.kind = platform::MediaPlayer{.fileName = QStringLiteral("pcorn.sn2")},
                             .name = QStringLiteral("MediaPlayer1"), .x = 1200, .y = -245760,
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

MainWindow::MainWindow() : Form(design()), m_game(new Game(this))
{
    for (int number = 1; number <= kCells; ++number)
        m_cells[number - 1] = label(numbered("Label", number));
    m_scratch = label(QStringLiteral("Label84"));
    m_xCount = label(QStringLiteral("Label83"));
    m_oCount = label(QStringLiteral("Label85"));
    m_score = label(QStringLiteral("Label89"));
    platform::readAsNumber(m_xCount, 0, kCells);
    platform::readAsNumber(m_oCount, 0, kCells);
    platform::readAsNumber(m_score, 1, kCells);
    m_announcer = new platform::Announcer(this);
    connect(m_game, &Game::changed, this, [this](GameParts parts) {
        render(parts);
        wakeReaders(parts);
    });
    connectEdgeButtons();
    connectWindowButtons();
    connectBonuses();
    startTimers();
    if ((m_latency = platform::LatencyProbe::createIfAsked(this)))
        for (int number = 0; number < kEdgeButtons; ++number)
            m_latency->watchPresses(button(numbered("Command", number)));
}

void MainWindow::connectEdgeButtons()
{
    for (int number = 0; number < kEdgeButtons; ++number)
        connect(button(numbered("Command", number)), &QPushButton::clicked, this,
                [this, number] { clickEdgeButton(number); });
}

void MainWindow::connectWindowButtons()
{
    const std::pair<const char *, const QString &> targets[] = {
        {"Help", window::FormHlp},       {"Command58", window::Form8}, {"Command60", window::Form9},
        {"Command53", window::Form3},    {"Command52", window::oppen}, {"Command51", window::Form2},
        {"Command55", window::Form5},    {"Command57", window::Form7}, {"Command56", window::Form4},
        {"Command54", window::frmAbout}, {"Command50", window::Konec},
    };
    for (const auto &[control, target] : targets)
        connect(button(QString::fromLatin1(control)), &QPushButton::clicked, this,
                [name = target] { platform::WindowManager::instance().show(name); });
}

void MainWindow::connectBonuses()
{
    for (const BonusEffect &effect : bonusEffects())
        connect(button(numbered("Command", effect.button)), &QPushButton::clicked, m_game,
                [game = m_game, number = effect.button] { game->clickBonus(number); });
    auto *hidden = qobject_cast<platform::ClickLabel *>(label(QStringLiteral("Label92")));
    connect(hidden, &platform::ClickLabel::clicked, m_game, &Game::clickHiddenLabel);
}

void MainWindow::startTimers()
{
    // The count and trigger timers sleep until the game reports a change of
    // what they read: with none of it changed, a tick could change nothing.
    const auto sleepy = [this](platform::Timer *timer, GameParts reads) {
        timer->watchChanges();
        m_readers.emplace_back(timer, reads);
    };
    sleepy(addTimer(QStringLiteral("X"), 1, [this] {
               m_game->tickX();
               reportLatency();
           }),
           Game::readByX());
    sleepy(addTimer(QStringLiteral("Timer1"), 1, [this] {
               m_game->tickTimer1();
               reportLatency();
           }),
           Game::readByTimer1());
    for (const BonusTrigger &trigger : bonusTriggers())
        sleepy(addTimer(numbered("Timer", trigger.timer), trigger.intervalMs,
                        [game = m_game, trigger] { game->tickTrigger(trigger); }),
               Game::readByTrigger(trigger));
    // The blinking credit line is no part of the game: it stays with the window.
    addTimer(QStringLiteral("Timer13"), 1000, [this] { tickTimer13(); });
}

void MainWindow::wakeReaders(GameParts parts)
{
    for (const auto &[timer, reads] : m_readers)
        if (parts.meets(reads))
            timer->changed();
}

void MainWindow::render(GameParts parts)
{
    if (parts.meets(GameParts::Cells))
        showCells();
    if (parts.meets(GameParts::Scratch))
        platform::setCaption(m_scratch, numberText(m_game->scratchCount()));
    if (parts.meets(GameParts::XCount))
        platform::setCaption(m_xCount, numberText(m_game->xCount()));
    if (parts.meets(GameParts::OCount))
        platform::setCaption(m_oCount, numberText(m_game->oCount()));
    if (parts.meets(GameParts::Score))
        platform::setCaption(m_score, numberText(m_game->score()));
    if (parts.meets(GameParts::LetterColour))
        for (QLabel *cellLabel : m_cells)
            platform::setForeColour(cellLabel, m_game->letterColour());
    if (parts.meets(GameParts::Background) && m_game->backgroundTaken())
        control(QStringLiteral("Image1"))
            ->move(platform::twipsPoint(kPictureBonusPlace, kPictureBonusPlace));
    for (const BonusEffect &effect : bonusEffects())
        if (parts.meets(GameParts::bonus(effect.button)))
            showBonus(effect.button);
}

void MainWindow::showCells()
{
    for (int number = 1; number <= kCells; ++number)
        platform::setCaption(cell(number), m_game->board().mark(number));
}

void MainWindow::showBonus(int number)
{
    QPushButton *bonus = button(numbered("Command", number));
    const bool shown = m_game->bonusShown(number);
    if (shown == !bonus->isHidden())
        return;
    bonus->setVisible(shown);
    // A bonus may well show behind another; the reader says so either way.
    if (shown)
        m_announcer->announce(QStringLiteral("Nový bonus: %1. %2")
                                  .arg(bonus->text(), bonus->accessibleDescription()));
}

void MainWindow::clickEdgeButton(int number)
{
    m_game->clickEdgeButton(number);
    if (m_latency)
        m_latency->changed();
}

void MainWindow::reportLatency()
{
    if (m_latency && m_game->countsCurrent())
        m_latency->shown();
}

void MainWindow::tickTimer13()
{
    QLabel *credit = label(QStringLiteral("Label91"));
    if (credit->text() == creditLine())
        credit->setText(QStringLiteral(" "));
    else if (credit->text() == QStringLiteral(" "))
        credit->setText(creditLine());
}

void MainWindow::closeRequested()
{
    // The main window has no close button; a window manager's close asks
    // the player the same question as "Konec".
    platform::WindowManager::instance().show(window::Konec);
}

QString numberText(int value)
{
    return QString::number(value);
}

QString backgroundName()
{
    return QStringLiteral("Obrázek v pozadí");
}

QString backgroundDescription()
{
    return QStringLiteral("Obrázek pozadí z hlavního okna, jen pro ozdobu.");
}

void copyMainBackground(QLabel *to)
{
    if (const platform::Form *main = platform::WindowManager::instance().find(window::Form1))
        platform::copyPicture(main->label(QStringLiteral("Image1")), to);
}

} // namespace ruk
