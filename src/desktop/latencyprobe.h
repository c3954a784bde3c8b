// Click-to-labels latency, measured only when RUK_MEASURE_LATENCY=1 is in the environment.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QWidget;

namespace platform {

// Stamps a mouse press on the watched controls; the window says when the
// change it caused has reached its labels. Each figure goes to stderr as
// "RUK latency-ms <press to labels>", so a benchmark can read them. The first
// complete frame goes there too, as "RUK first-frame-at-us <wall clock>", and
// the first paint of the window as "RUK start-phase-at-us first-paint <wall clock>".
class LatencyProbe : public QObject {
public:
    // Null unless measuring was asked for.
    static LatencyProbe *createIfAsked(QObject *parent);

    void watchPresses(QWidget *control);
    // The handler of the pressed control changed what the labels show.
    void changed() { m_changed = m_pressed; }
    // The labels now show it; reports once per press.
    void shown();
    // Stamps, once, the end of the first painting of `window` (any of its
    // controls) after which `complete` holds: every control drawn, and what
    // they show up to date, so work put off past the map still counts.
    void watchFirstFrame(QWidget *window, std::function<bool()> complete);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LatencyProbe(QObject *parent) : QObject(parent) { m_clock.start(); }

    QElapsedTimer m_clock;
    qint64 m_pressAt = 0;
    bool m_pressed = false;
    bool m_changed = false;
    QWidget *m_frameWindow = nullptr;
    std::function<bool()> m_frameComplete;
    bool m_framePainted = false;
    bool m_firstPaintStamped = false;
};

// With measuring asked for, writes "RUK start-phase-at-us <phase> <wall clock>"
// to stderr, so that a benchmark can split the start into its steps against
// the moment it started the program; otherwise does nothing.
void stampStartPhase(const char *phase);

} // namespace platform
