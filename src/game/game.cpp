// The game model: every input and tick of the main window, free of any widget.
#include "game.h"
#include "countclock.h"
#include "board/counts.h"
#include "board/edgebuttons.h"

namespace ruk {

// The counts start from kCountsAtStart and not from the board, so countsCurrent() is false until
// the first ticks have run.
Game::Game(QObject *parent)
    : QObject(parent),
      m_runningXCount(kCountsAtStart.runningXCount),
      m_xCount(kCountsAtStart.xCount),
      m_oCount(kCountsAtStart.oCount),
      m_score(kCountsAtStart.score)
{
}

bool Game::countsCurrent() const
{
    const int xCount = m_board.xCount();
    // The running X count is not compared: only the three counts the window shows are checked
    // against the board.
    return m_xCount == xCount && m_oCount == oCountFor(xCount) && m_score == scoreFor(xCount);
}

void Game::report(GameParts parts)
{
    // An empty set emits nothing, so a call that changed nothing wakes no tick.
    if (!parts.isEmpty())
        emit changed(parts);
}

namespace {
bool holdsOtherTexts(const Board &board)
{
    // Cells are numbered 1 to kCells.
    for (int cell = 1; cell <= kCells; ++cell)
        if (board.mark(cell) != kMarkX && board.mark(cell) != kMarkO)
            return true;
    return false;
}
} // namespace

void Game::cellsChanging(bool keepsBestOfXAndO)
{
    // Every cell change moves the shortest way, but only some move the best score. A change said
    // to keep the best of X and O keeps it only while the board holds nothing but X and O. The
    // board is read as it is before the change, so callers must come here first.
    m_bestOutcomeStale = true;
    if (!m_bestScoreStale && (!keepsBestOfXAndO || holdsOtherTexts(m_board)))
        m_bestScoreStale = true;
}

int Game::bestScore()
{
    // A stale shortest way alone leaves the solved score valid, so no solve is needed.
    if (m_bestScoreStale || !m_best)
        return bestOutcome().score;
    return m_best->score;
}

const BestScore &Game::bestOutcome()
{
    if (m_bestOutcomeStale || m_bestScoreStale || !m_best) {
        m_best = ruk::bestScore(m_board);
        // One solve settles both flags.
        m_bestOutcomeStale = m_bestScoreStale = false;
    }
    return *m_best;
}

void Game::clickEdgeButton(int number)
{
    cellsChanging(true);
    for (int cell : edgeButtonLine(number))
        m_board.invertCell(cell);
    report(GameParts::Cells);
}

void Game::clickBonus(Bonus bonus)
{
    // A click on a hidden bonus changes nothing and reports nothing.
    if (!bonusShown(bonus))
        return;
    const BonusEffect &effect = bonusRule(bonus).effect;
    GameParts parts = GameParts::bonus(bonus);
    // The bonus hides before its effect, and its own part is reported whatever the effect changes.
    m_bonusShown[bonusIndex(bonus)] = false;
    switch (effect.kind) {
    case BonusKind::InvertCells:
        invertCells(effect);
        parts |= GameParts::Cells;
        break;
    case BonusKind::ColourLetters:
        // The colour and the background are reported only when they actually change, so a second
        // colour bonus with the same colour reports just its button.
        if (m_colour != effect.letterColour) {
            m_colour = effect.letterColour;
            parts |= GameParts::LetterColour;
        }
        break;
    case BonusKind::RemoveBackground:
        if (!m_backgroundTaken) {
            m_backgroundTaken = true;
            parts |= GameParts::Background;
        }
        break;
    }
    report(parts);
}

void Game::clickHiddenInverter()
{
    invertCells(bonusRule(Bonus::InvertBoard).effect);
    report(GameParts::Cells);
}

void Game::invertCells(const BonusEffect &effect)
{
    cellsChanging(effect.keepsBestScore);
    bonusInvert(m_board, effect.firstCell, effect.lastCell);
}

void Game::load(const Board &board)
{
    // Loading the same board leaves the solved best score and the flags untouched.
    if (board == m_board)
        return;
    // A loaded board can hold anything, so the best score is always marked stale.
    cellsChanging(false);
    m_board = board;
    report(GameParts::Cells);
}

void Game::showBonus(Bonus bonus)
{
    if (bonusShown(bonus))
        return;
    m_bonusShown[bonusIndex(bonus)] = true;
    report(GameParts::bonus(bonus));
}

void Game::tickXCount()
{
    // The running count ends each tick at the full count, and the shown one takes it over.
    const int count = m_board.xCount();
    GameParts parts;
    if (m_runningXCount != count)
        parts |= GameParts::RunningXCount;
    if (m_xCount != count)
        parts |= GameParts::XCount;
    // The changes are computed before this assignment; after it, the running count and the shown
    // count are equal.
    m_runningXCount = m_xCount = count;
    report(parts);
}

void Game::tickCountFollow()
{
    // Derived from the X count as shown, not from the board: it trails by a tick.
    const int oCount = oCountFor(m_xCount);
    const int score = scoreFor(m_xCount);
    GameParts parts;
    if (m_oCount != oCount)
        parts |= GameParts::OCount;
    if (m_score != score)
        parts |= GameParts::Score;
    m_oCount = oCount;
    m_score = score;
    report(parts);
}

void Game::tickBonusTrigger(Bonus bonus)
{
    const BonusTrigger &trigger = bonusRule(bonus).trigger;
    // The count as shown, not the board's, decides the trigger.
    const int count = trigger.count == WatchedCount::X ? m_xCount : m_oCount;
    if (triggerHolds(trigger, count))
        showBonus(bonus);
}

} // namespace ruk
