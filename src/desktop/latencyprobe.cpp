// Click-to-labels latency probe, switched on by the environment only.
#include "latencyprobe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {
constexpr const char *kWatchedMark = "rukLatencyWatched";

// Read once: the start asks at every step, and nothing changes the variable.
bool measuring()
{
    static const bool asked = qEnvironmentVariableIntValue("RUK_MEASURE_LATENCY") == 1;
    return asked;
}

// Wall clock rather than a monotonic one: the benchmark that reads it
// stamped the program's start in another process.
void printWallClock(const char *what)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::fprintf(stderr, "RUK %s %lld\n", what, static_cast<long long>(microseconds));
    std::fflush(stderr);
}
} // namespace

void stampStartPhase(const char *phase)
{
    if (!measuring())
        return;
    const QByteArray what = QByteArrayLiteral("start-phase-at-us ") + phase;
    printWallClock(what.constData());
}

LatencyProbe *LatencyProbe::createIfAsked(QObject *parent)
{
    if (!measuring())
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
        if (!m_firstPaintStamped) {
            m_firstPaintStamped = true;
            stampStartPhase("first-paint");
        }
        // Posted, so the rest of the frame is painted and sent first.
        QTimer::singleShot(0, this, [this] {
            m_framePainted = false;
            if (!m_frameComplete || !m_frameComplete())
                return;
            m_frameComplete = nullptr;
            QCoreApplication::instance()->removeEventFilter(this);
            printWallClock("first-frame-at-us");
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
