// The main window: board, edge buttons, counts, bonuses and the buttons that open the rest.
#pragma once

#include "board/board.h"
#include "board/edgebuttons.h"
#include "bonus/bonus.h"
#include "currentgame.h"
#include "desktop/accessibility.h"
#include "desktop/latencyprobe.h"
#include "forms/form.h"
#include "game/countclock.h"
#include "game/game.h"

#include <QKeySequence>

#include <array>
#include <utility>
#include <vector>

namespace platform {
class BlinkingRing;
class ClickLabel;
class MediaPlayerControl;
} // namespace platform

namespace ruk {

class MainWindow : public platform::Form {
    Q_OBJECT
public:
    MainWindow();

    static const QString windowName;
    static platform::FormDesign design();
    static QString creditLine();
    // What a screen reader calls the X count, the O count and the score.
    static QString xCountName();
    static QString oCountName();
    static QString scoreName();
    // Top-left corner of an edge button, in twips.
    static QPoint edgeButtonPlaceTwips(const EdgeButtonDesign &edge);

    // The board: cells 1 to 81, column by column, and the 40 arrow buttons round it.
    QLabel *cell(int number) const { return m_cells.at(number - 1); }
    QPushButton *edgeButton(int number) const;
    // A bonus's button, and the empty place they all show on.
    QPushButton *bonusButton(Bonus bonus) const;
    QPushButton *bonusPlace() const;

    QPushButton *helpButton() const;
    QPushButton *musicButton() const;
    QPushButton *finishButton() const;
    QPushButton *newGameButton() const;
    QPushButton *loadButton() const;
    QPushButton *saveButton() const;
    QPushButton *clockButton() const;
    QPushButton *launcherButton() const;
    QPushButton *historyButton() const;
    QPushButton *aboutButton() const;
    QPushButton *quitButton() const;

    QLabel *runningXCountLabel() const { return m_runningXCount; }
    QLabel *xCountLabel() const { return m_xCount; }
    QLabel *oCountLabel() const { return m_oCount; }
    QLabel *scoreLabel() const { return m_score; }
    QLabel *scoreCaptionLabel() const;
    QLabel *creditLabel() const;
    // The invisible spot in the bottom right corner that inverts the whole board.
    platform::ClickLabel *hiddenInverter() const;
    QLabel *logo() const;
    QLabel *background() const;
    platform::MediaPlayerControl *musicPlayer() const;

    // The count timers, each bonus's trigger and the credit line's blink.
    platform::Timer *xCountTimer() const;
    platform::Timer *countFollowTimer() const;
    platform::Timer *triggerTimer(Bonus bonus) const;
    platform::Timer *blinkTimer() const;

    // The game this window shows; it lives and dies with the window.
    Game &game() const { return *m_game; }
    const Board &board() const { return m_game->board(); }

    // The best score the arrows can reach, as the score's tooltip says it; solved when asked.
    QString bestScoreText() const;
    // The hint: focus on an arrow button of a shortest way to the best score, which blinks, or the
    // score blinking if it is the best already; a screen reader hears which.
    static QKeySequence hintKey();
    void showHint();
    platform::BlinkingRing *hintRing() const { return m_hintRing; }

protected:
    void closeRequested() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rememberControls();
    void addTimers();
    // The design's names of the count clockwork's timers, by their place in
    // CountClock::ticks(), and of the credit line's blink.
    static QString countTimerName(int tick);
    static QString blinkTimerName();
    void setUpBestScore();
    void connectEdgeButtons();
    void connectWindowButtons();
    void connectBonuses();

    void clickEdgeButton(int number);
    void render(GameParts parts);
    void showCells();
    void showBonus(Bonus bonus);
    void reportLatency();

    Game *m_game = nullptr;
    CountClock *m_countClock = nullptr;
    // The count clockwork's timers, in its order.
    std::array<platform::Timer *, kCountTicks> m_countTimers{};
    // The cells and the counts change with every move, so they are looked up
    // once rather than by name each time.
    std::array<QLabel *, kCells> m_cells{};
    QLabel *m_runningXCount = nullptr;
    QLabel *m_xCount = nullptr;
    QLabel *m_oCount = nullptr;
    QLabel *m_score = nullptr;
    platform::Announcer *m_announcer = nullptr;
    platform::BlinkingRing *m_hintRing = nullptr;
    // The score label and the controls that lie partly over it.
    std::vector<QObject *> m_overScore;
    platform::LatencyProbe *m_latency = nullptr; // measuring only
};

} // namespace ruk
