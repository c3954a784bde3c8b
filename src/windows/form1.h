// The main window: board, edge buttons, counts, bonuses and the buttons that open the rest.
#pragma once

#include "board/board.h"
#include "board/edgebuttons.h"
#include "bonus/bonus.h"
#include "platform/accessibility.h"
#include "platform/form.h"
#include "platform/latencyprobe.h"

#include <array>

namespace ruk {

class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    static platform::FormDesign design();
    static QString creditLine();
    // What a screen reader calls the X count, the O count and the score.
    static QString xCountName();
    static QString oCountName();
    static QString scoreName();
    // Top-left corner of an edge button, in twips.
    static QPoint edgeButtonPlaceTwips(const EdgeButtonDesign &edge);

    QLabel *cell(int number) const { return m_cells.at(number - 1); }
    const Board &board() const { return m_board; }
    // Writes all 81 captions; any text is stored and shown as it is.
    void setBoard(const Board &board);
    void setLetterColour(QRgb colour);

protected:
    void closeRequested() override;

private:
    void connectEdgeButtons();
    void connectWindowButtons();
    void connectBonuses();
    void startTimers();

    void clickEdgeButton(int number);
    void clickBonus(int button);
    void invertByBonus(int firstCell, int lastCell);
    void showCells();

    void tickX();
    void tickTimer1();
    void tickTrigger(const BonusTrigger &trigger);
    void tickTimer13();
    void reportLatency();

    Board m_board;
    std::array<QLabel *, kCells> m_cells{};
    // The count labels are read and written every millisecond, so they are
    // looked up once rather than by name on each tick.
    QLabel *m_scratch = nullptr;
    QLabel *m_xCount = nullptr;
    QLabel *m_oCount = nullptr;
    QLabel *m_score = nullptr;
    platform::Announcer *m_announcer = nullptr;
    platform::LatencyProbe *m_latency = nullptr; // measuring only
};

} // namespace ruk
