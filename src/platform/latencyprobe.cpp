// Click-to-labels latency probe, switched on by the environment only.
#include "latencyprobe.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace platform {

LatencyProbe *LatencyProbe::createIfAsked(QObject *parent)
{
    if (qEnvironmentVariableIntValue("RUK_MEASURE_LATENCY") != 1)
        return nullptr;
    return new LatencyProbe(parent);
}

void LatencyProbe::watchPresses(QWidget *control)
{
    control->installEventFilter(this);
}

// Returns false, so the press still reaches the control. Clearing m_changed means only a change
// after this press is counted.
bool LatencyProbe::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressAt = m_clock.nsecsElapsed();
        m_pressed = true;
        m_changed = false;
    }
    return false;
}

void LatencyProbe::shown()
{
    // One line per press, and only when both flags are set; resetting them keeps a later redraw
    // from reporting again. Nanoseconds over 1e6 give milliseconds: 12 500 000 ns prints as
    // 12.500.
    if (!m_pressed || !m_changed)
        return;
    m_pressed = m_changed = false;
    std::fprintf(stderr, "RUK latency-ms %.3f\n", (m_clock.nsecsElapsed() - m_pressAt) / 1e6);
    std::fflush(stderr);
}

} // namespace platform
