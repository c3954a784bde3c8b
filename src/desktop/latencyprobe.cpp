// Click-to-labels latency probe, switched on by the environment only.
#include "latencyprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {
constexpr const char *kWatchedMark = "rukLatencyWatched";
}

LatencyProbe *LatencyProbe::createIfAsked(QObject *parent)
{
    if (qEnvironmentVariableIntValue("RUK_MEASURE_LATENCY") != 1)
        return nullptr;
    return new LatencyProbe(parent);
}

void LatencyProbe::watchPresses(QWidget *control)
{
    control->setProperty(kWatchedMark, true);
    control->installEventFilter(this);
}

void LatencyProbe::watchFirstFrame(QWidget *window, std::function<bool()> complete)
{
    m_frameWindow = window;
    m_frameComplete = std::move(complete);
    // Any control of the window may be the last to paint.
    QCoreApplication::instance()->installEventFilter(this);
}

bool LatencyProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_frameComplete && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_frameWindow && !m_framePainted) {
        m_framePainted = true;
        // Posted, so the rest of the frame is painted and sent first.
        QTimer::singleShot(0, this, [this] {
            m_framePainted = false;
            if (!m_frameComplete || !m_frameComplete())
                return;
            m_frameComplete = nullptr;
            QCoreApplication::instance()->removeEventFilter(this);
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "RUK first-frame-at-us %lld\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stderr);
        });
    }
    // Presses on the watched controls only: until the first frame this filter
    // also sees every event of the application.
    if (event->type() == QEvent::MouseButtonPress && watched->property(kWatchedMark).toBool()) {
        m_pressAt = m_clock.nsecsElapsed();
        m_pressed = true;
        m_changed = false;
    }
    return false;
}

void LatencyProbe::shown()
{
    if (!m_pressed || !m_changed)
        return;
    m_pressed = m_changed = false;
    std::fprintf(stderr, "RUK latency-ms %.3f\n", (m_clock.nsecsElapsed() - m_pressAt) / 1e6);
    std::fflush(stderr);
}

} // namespace platform
