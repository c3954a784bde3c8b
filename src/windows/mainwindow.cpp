// Main window handlers: inputs go to the game, what it reports is shown; what other windows use of it.
#include "mainwindow.h"
#include "aboutwindow.h"
#include "background.h"
#include "clockwindow.h"
#include "filedialogs.h"
#include "launcherwindow.h"
#include "musicwindow.h"
#include "namewindow.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/windowmanager.h"
#include "questions.h"
#include "textwindows.h"

namespace ruk {

namespace {

// Far enough away that no part of the background can show any more.
constexpr int kPictureBonusPlace = -50000;

MainWindow *shownMainWindow()
{
    return qobject_cast<MainWindow *>(
        platform::WindowManager::instance().find(MainWindow::windowName));
}

} // namespace

MainWindow::MainWindow() : Form(design()), m_game(new Game(this))
{
    rememberControls();
    platform::readAsNumber(m_xCount, 0, kCells);
    platform::readAsNumber(m_oCount, 0, kCells);
    platform::readAsNumber(m_score, 1, kCells);
    setMainBackground(background());
    m_announcer = new platform::Announcer(this);
    connect(m_game, &Game::changed, this, [this](GameParts parts) {
        render(parts);
        wakeReaders(parts);
    });
    connectEdgeButtons();
    connectWindowButtons();
    connectBonuses();
    addTimers();
    watchTimers();
    setUpBestScore();
    if ((m_latency = platform::LatencyProbe::createIfAsked(this))) {
        for (int number = 0; number < kEdgeButtons; ++number)
            m_latency->watchPresses(edgeButton(number));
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
    for (const BonusRule &rule : bonusRules())
        connect(bonusButton(rule.bonus), &QPushButton::clicked, m_game,
                [game = m_game, bonus = rule.bonus] { game->clickBonus(bonus); });
    connect(hiddenInverter(), &platform::ClickLabel::clicked, m_game, &Game::clickHiddenInverter);
}

void MainWindow::watchTimers()
{
    // The count and trigger timers sleep until the game reports a change of
    // what they read: with none of it changed, a tick could change nothing.
    // The blinking credit line is no part of the game: it ticks on its own.
    const auto sleepy = [this](platform::Timer *timer, GameParts reads) {
        timer->watchChanges();
        m_readers.emplace_back(timer, reads);
    };
    sleepy(xCountTimer(), Game::readByXCount());
    sleepy(countFollowTimer(), Game::readByCountFollow());
    for (const BonusRule &rule : bonusRules())
        sleepy(triggerTimer(rule.bonus), Game::readByBonusTrigger(rule.bonus));
}

void MainWindow::tickXCount()
{
    m_game->tickXCount();
    reportLatency();
}

void MainWindow::tickCountFollow()
{
    m_game->tickCountFollow();
    reportLatency();
}

void MainWindow::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (m_countsCaughtUp)
        return;
    m_countsCaughtUp = true;
    // The count timers' first ticks fall due a millisecond or two after the
    // window was made; a machine that builds and shows it faster would paint
    // the designed captions in the first frame and the real counts in the
    // next. On the game's clock they take their first step as the window
    // shows; the timers' own first ticks then find nothing left to change.
    // Virtual time leaves the designed captions until the first ticks, where
    // tests step through them.
    if (platform::TimerHub::instance().isVirtual())
        return;
    tickXCount();
    tickCountFollow();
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
    if (parts.meets(GameParts::Background) && m_game->backgroundTaken())
        background()->move(platform::twipsPoint(kPictureBonusPlace, kPictureBonusPlace));
    for (const BonusRule &rule : bonusRules())
        if (parts.meets(GameParts::bonus(rule.bonus)))
            showBonus(rule.bonus);
}

void MainWindow::showCells()
{
    for (int number = 1; number <= kCells; ++number)
        platform::setCaption(cell(number), m_game->board().mark(number));
}

void MainWindow::showBonus(Bonus bonus)
{
    QPushButton *control = bonusButton(bonus);
    const bool shown = m_game->bonusShown(bonus);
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
    m_game->clickEdgeButton(number);
    if (m_latency)
        m_latency->changed();
}

void MainWindow::reportLatency()
{
    if (m_latency && m_game->countsCurrent())
        m_latency->shown();
}

void MainWindow::blinkCreditLine()
{
    QLabel *credit = creditLabel();
    if (credit->text() == creditLine())
        credit->setText(QStringLiteral(" "));
    else if (credit->text() == QStringLiteral(" "))
        credit->setText(creditLine());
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
    MainWindow *main = shownMainWindow();
    return main ? &main->game() : nullptr;
}

platform::MediaPlayerControl *currentMusicPlayer()
{
    MainWindow *main = shownMainWindow();
    return main ? main->musicPlayer() : nullptr;
}

QString numberText(int value)
{
    return QString::number(value);
}

} // namespace ruk
