// The game model: every input and tick of the main window, free of any widget.
#include "game.h"
#include "board/counts.h"
#include "board/edgebuttons.h"

namespace ruk {

namespace {
int bonusIndex(int button)
{
    const int index = button - GameParts::kFirstBonusButton;
    return index >= 0 && index < kBonusButtons ? index : -1;
}
} // namespace

Game::Game(QObject *parent) : QObject(parent) {}

bool Game::countsCurrent() const
{
    const int xCount = m_board.xCount();
    return m_xCount == xCount && m_oCount == oCountFor(xCount) && m_score == scoreFor(xCount);
}

bool Game::bonusShown(int button) const
{
    const int index = bonusIndex(button);
    return index >= 0 && m_bonusShown[index];
}

void Game::report(GameParts parts)
{
    if (!parts.isEmpty())
        emit changed(parts);
}

namespace {
bool holdsOtherTexts(const Board &board)
{
    for (int cell = 1; cell <= kCells; ++cell)
        if (board.mark(cell) != kMarkX && board.mark(cell) != kMarkO)
            return true;
    return false;
}
} // namespace

void Game::cellsChanging(bool keepsBestOfXAndO)
{
    m_bestOutcomeStale = true;
    if (!m_bestScoreStale && (!keepsBestOfXAndO || holdsOtherTexts(m_board)))
        m_bestScoreStale = true;
}

int Game::bestScore()
{
    if (m_bestScoreStale || !m_best)
        return bestOutcome().score;
    return m_best->score;
}

const BestScore &Game::bestOutcome()
{
    if (m_bestOutcomeStale || m_bestScoreStale || !m_best) {
        m_best = ruk::bestScore(m_board);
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

void Game::clickBonus(int button)
{
    const std::optional<BonusEffect> effect = bonusEffectFor(button);
    if (!effect || !bonusShown(button))
        return;
    GameParts parts = GameParts::bonus(button);
    m_bonusShown[bonusIndex(button)] = false;
    switch (effect->kind) {
    case BonusKind::Invert:
        // The whole board inverted is the same as pressing all nine rows; half of it is no press.
        cellsChanging(effect->firstCell == 1 && effect->lastCell == kCells);
        bonusInvert(m_board, effect->firstCell, effect->lastCell);
        parts |= GameParts::Cells;
        break;
    case BonusKind::Colour:
        if (m_colour != effect->colour) {
            m_colour = effect->colour;
            parts |= GameParts::LetterColour;
        }
        break;
    case BonusKind::Picture:
        if (!m_backgroundTaken) {
            m_backgroundTaken = true;
            parts |= GameParts::Background;
        }
        break;
    }
    report(parts);
}

void Game::clickHiddenLabel()
{
    cellsChanging(true);
    bonusInvert(m_board, 1, kCells);
    report(GameParts::Cells);
}

void Game::load(const Board &board)
{
    if (board == m_board)
        return;
    cellsChanging(false);
    m_board = board;
    report(GameParts::Cells);
}

void Game::showBonus(int button)
{
    const int index = bonusIndex(button);
    if (index < 0 || m_bonusShown[index])
        return;
    m_bonusShown[index] = true;
    report(GameParts::bonus(button));
}

void Game::tickX()
{
    // The scratch count ends each tick at the full count, and the shown one takes it over.
    const int count = m_board.xCount();
    GameParts parts;
    if (m_scratch != count)
        parts |= GameParts::Scratch;
    if (m_xCount != count)
        parts |= GameParts::XCount;
    m_scratch = m_xCount = count;
    report(parts);
}

void Game::tickTimer1()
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

void Game::tickTrigger(const BonusTrigger &trigger)
{
    const int count = trigger.count == WatchedCount::X ? m_xCount : m_oCount;
    if (triggerHolds(trigger, count))
        showBonus(trigger.button);
}

GameParts Game::readByX()
{
    return GameParts::Cells;
}

GameParts Game::readByTimer1()
{
    return GameParts::XCount;
}

GameParts Game::readByTrigger(const BonusTrigger &trigger)
{
    // Its own button too: once a click hides it, the same count shows it again.
    return GameParts(trigger.count == WatchedCount::X ? GameParts::XCount : GameParts::OCount)
           | GameParts::bonus(trigger.button);
}

} // namespace ruk
