// A ring that blinks round a control for about a second, to show the player where to look.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

class Timer;

// Drawn over the window, black outside and bright yellow inside, so that it shows on dark and
// light pictures alike; it takes no click, no focus, and hides itself when done.
class BlinkingRing : public QWidget {
    Q_OBJECT
public:
    explicit BlinkingRing(QWidget *window);

    static constexpr int kBlinkMs = 125;
    static constexpr int kBlinks = 8; // on and off four times: one second

    // Starts blinking round target, stopping any blink before.
    void blink(QWidget *target);
    QWidget *target() const { return m_target; }
    bool isBlinking() const { return m_timer != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    void finish();

    QPointer<QWidget> m_target;
    Timer *m_timer = nullptr;
    int m_left = 0;
};

} // namespace platform
