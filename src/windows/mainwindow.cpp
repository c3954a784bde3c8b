// Main window handlers: inputs and ticks go to the game, what it reports is shown; what other windows use of it.
#include "mainwindow.h"
#include "aboutwindow.h"
#include "background.h"
#include "clockwindow.h"
#include "filedialogs.h"
#include "forms/controls.h"
#include "forms/windowmanager.h"
#include "launcherwindow.h"
#include "musicwindow.h"
#include "namewindow.h"
#include "questions.h"
#include "textwindows.h"

namespace ruk {

namespace {

MainWindow *shownMainWindow()
{
    // qobject_cast gives null when find returns nothing or returns a window of another class, so
    // callers get null rather than a wrong pointer.
    return qobject_cast<MainWindow *>(
        platform::WindowManager::instance().find(MainWindow::windowName));
}

} // namespace

// m_game is created in the initialiser, so the game exists before any connection below.
// rememberControls must run before readAsNumber and render, because both use the stored label
// pointers. The X and O counts are read as numbers from 0 to kCells, and the score from 1 to
// kCells.
MainWindow::MainWindow() : Form(design()), m_game(new Game(this))
{
    rememberControls();
    platform::readAsNumber(m_xCount, 0, kCells);
    platform::readAsNumber(m_oCount, 0, kCells);
    platform::readAsNumber(m_score, 1, kCells);
    setMainBackground(background());
    // Created before connectBonuses and before the first render, since showBonus announces through
    // it.
    m_announcer = new platform::Announcer(this);
    connect(m_game, &Game::changed, this, &MainWindow::render);
    connectEdgeButtons();
    connectWindowButtons();
    connectBonuses();
    addTimers();
    setUpBestScore();
    // Null unless latency measuring was asked for; every later use checks for that.
    m_latency = platform::LatencyProbe::createIfAsked(this);
    if (m_latency) {
        for (int number = 0; number < kEdgeButtons; ++number)
            m_latency->watchPresses(edgeButton(number));
        // The first frame counts as shown only once the game's counts are current.
        m_latency->watchFirstFrame(this, [this] { return m_game->countsCurrent(); });
    }
}

void MainWindow::connectEdgeButtons()
{
    for (int number = 0; number < kEdgeButtons; ++number)
        connect(edgeButton(number), &QPushButton::clicked, this,
                [this, number] { clickEdgeButton(number); });
}

void MainWindow::connectWindowButtons()
{
    // Each pair holds a reference to a static windowName; the lambda's init-capture copies that
    // name, so nothing refers to this local array after the loop.
    const std::pair<QPushButton *, const QString &> targets[] = {
        {helpButton(), HelpWindow::windowName},
        {musicButton(), MusicWindow::windowName},
        {finishButton(), NameWindow::windowName},
        {newGameButton(), NewGameQuestion::windowName},
        {loadButton(), LoadDialog::windowName},
        {saveButton(), SaveDialog::windowName},
        {clockButton(), ClockWindow::windowName},
        {launcherButton(), LauncherWindow::windowName},
        {historyButton(), HistoryWindow::windowName},
        {aboutButton(), AboutWindow::windowName},
        {quitButton(), QuitQuestion::windowName},
    };
    for (const auto &[control, target] : targets)
        connect(control, &QPushButton::clicked, this,
                [name = target] { platform::WindowManager::instance().show(name); });
}

void MainWindow::connectBonuses()
{
    // m_game is the connection's context object, so the bonus connections end when the game is
    // destroyed.
    for (const BonusRule &rule : bonusRules())
        connect(bonusButton(rule.bonus), &QPushButton::clicked, m_game,
                [game = m_game, bonus = rule.bonus] { game->clickBonus(bonus); });
    connect(hiddenInverter(), &platform::ClickLabel::clicked, m_game, &Game::clickHiddenInverter);
}

// The count clockwork's timers under their design names, each sleeping and
// waking by the clockwork's rules (countclock.h), forwarding its ticks, and
// woken when the game changes what it reads; the credit line's blink is no
// part of the game and ticks on its own.
void MainWindow::addTimers()
{
    m_countClock = new CountClock(m_game, m_game);
    for (int tick = 0; tick < kCountTicks; ++tick) {
        // Bonus trigger ticks never move a count, so only the other ticks report latency.
        const bool movesCounts = CountClock::ticks()[tick].kind != CountTick::Kind::BonusTrigger;
        platform::Timer *countTimer = addTimer(countTimerName(tick), CountClock::ticks()[tick].intervalMs,
                                               [this, tick, movesCounts] {
                                                   m_countClock->run(tick);
                                                   if (movesCounts)
                                                       reportLatency();
                                               });
        countTimer->watchChanges(CountClock::kQuietTicksBeforeSleep);
        // Kept by tick index, so the woken signal below can reach the right timer.
        m_countTimers[tick] = countTimer;
    }
    // When the clockwork wakes a tick, the timer at that index is told the game has changed.
    connect(m_countClock, &CountClock::woken, this, [this](int tick) { m_countTimers[tick]->changed(); });
    // Blinks the credit line once a second, independently of the count clockwork.
    addTimer(blinkTimerName(), 1000, [this] {
        QLabel *credit = creditLabel();
        credit->setText(platform::blinkedText(credit->text(), creditLine()));
    });
}

void MainWindow::render(GameParts parts)
{
    // Only the parts named in parts are redrawn; for example, a change that names only Score
    // updates just the score label.
    if (parts.meets(GameParts::Cells))
        showCells();
    if (parts.meets(GameParts::RunningXCount))
        platform::setCaption(m_runningXCount, numberText(m_game->runningXCount()));
    if (parts.meets(GameParts::XCount))
        platform::setCaption(m_xCount, numberText(m_game->xCount()));
    if (parts.meets(GameParts::OCount))
        platform::setCaption(m_oCount, numberText(m_game->oCount()));
    if (parts.meets(GameParts::Score))
        platform::setCaption(m_score, numberText(m_game->score()));
    if (parts.meets(GameParts::LetterColour))
        for (QLabel *cellLabel : m_cells)
            platform::setForeColour(cellLabel, m_game->letterColour());
    if (parts.meets(GameParts::Background))
        background()->setHidden(m_game->backgroundTaken());
    for (const BonusRule &rule : bonusRules())
        if (parts.meets(GameParts::bonus(rule.bonus)))
            showBonus(rule.bonus);
}

void MainWindow::showCells()
{
    // Cells are numbered from 1, matching cell(), which subtracts one to index m_cells.
    for (int number = 1; number <= kCells; ++number)
        platform::setCaption(cell(number), m_game->board().mark(number));
}

void MainWindow::showBonus(Bonus bonus)
{
    QPushButton *control = bonusButton(bonus);
    const bool shown = m_game->bonusShown(bonus);
    // Leaves early when the visibility already matches, so the announcement below is made only
    // when a bonus goes from hidden to shown.
    if (shown == !control->isHidden())
        return;
    control->setVisible(shown);
    // A bonus may well show behind another; the reader says so either way.
    if (shown)
        m_announcer->announce(tr("Nový bonus: %1. %2")
                                  .arg(control->text(), control->accessibleDescription()));
}

void MainWindow::clickEdgeButton(int number)
{
    // The probe is told of a change only after the click has reached the game.
    m_game->clickEdgeButton(number);
    if (m_latency)
        m_latency->changed();
}

void MainWindow::reportLatency()
{
    // A shown frame is reported only once the game's counts are current.
    if (m_latency && m_game->countsCurrent())
        m_latency->shown();
}

void MainWindow::closeRequested()
{
    // The main window has no close button; a window manager's close asks
    // the player the same question as "Konec".
    platform::WindowManager::instance().show(QuitQuestion::windowName);
}

const QString &mainWindowName()
{
    return MainWindow::windowName;
}

Game *currentGame()
{
    // Null when no main window is registered under its name; the callers must check for that.
    MainWindow *main = shownMainWindow();
    return main ? &main->game() : nullptr;
}

platform::MediaPlayerControl *currentMusicPlayer()
{
    MainWindow *main = shownMainWindow();
    // Null under the same condition as currentGame.
    return main ? main->musicPlayer() : nullptr;
}

QString numberText(int value)
{
    // Plain decimal digits, with no grouping separators.
    return QString::number(value);
}

} // namespace ruk
