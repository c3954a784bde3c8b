// The main window: board, edge buttons, counts, bonuses and the buttons that open the rest.
#pragma once

#include "board/board.h"
#include "board/edgebuttons.h"
#include "bonus/bonus.h"
#include "game/game.h"
#include "platform/accessibility.h"
#include "platform/form.h"
#include "platform/latencyprobe.h"

#include <array>
#include <utility>
#include <vector>

namespace ruk {

class MainWindow : public platform::Form {
    Q_OBJECT
public:
    MainWindow();

    static platform::FormDesign design();
    static QString creditLine();
    // What a screen reader calls the X count, the O count and the score.
    static QString xCountName();
    static QString oCountName();
    static QString scoreName();
    // Top-left corner of an edge button, in twips.
    static QPoint edgeButtonPlaceTwips(const EdgeButtonDesign &edge);

    QLabel *cell(int number) const { return m_cells.at(number - 1); }
    // The game this window shows; it lives and dies with the window.
    Game &game() const { return *m_game; }
    const Board &board() const { return m_game->board(); }
    // Writes all 81 cells; any text is stored and shown as it is.
    void setBoard(const Board &board) { m_game->load(board); }

protected:
    void closeRequested() override;

private:
    void connectEdgeButtons();
    void connectWindowButtons();
    void connectBonuses();
    void startTimers();

    void clickEdgeButton(int number);
    void render(GameParts parts);
    void showCells();
    void showBonus(int button);
    void wakeReaders(GameParts parts);

    void tickTimer13();
    void reportLatency();

    Game *m_game = nullptr;
    std::array<QLabel *, kCells> m_cells{};
    // The count labels change every time the counts do, so they are looked up
    // once rather than by name each time.
    QLabel *m_scratch = nullptr;
    QLabel *m_xCount = nullptr;
    QLabel *m_oCount = nullptr;
    QLabel *m_score = nullptr;
    // The timers that sleep until something they read has changed.
    std::vector<std::pair<platform::Timer *, GameParts>> m_readers;
    platform::Announcer *m_announcer = nullptr;
    platform::LatencyProbe *m_latency = nullptr; // measuring only
};

// A count as its label shows it: plain decimal, "0", "42", "-3".
QString numberText(int value);

// Gives a picture of another window the main window's background, even after
// a bonus has moved it out of sight; nothing while there is no main window.
void copyMainBackground(QLabel *to);
// What a screen reader hears of a picture that holds that copied background.
QString backgroundName();
QString backgroundDescription();

} // namespace ruk
