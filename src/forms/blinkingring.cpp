// The blinking ring: placed round its target, shown and hidden on a window timer.
#include "blinkingring.h"
#include "desktop/timers.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int kRingWidth = 3; // of each of its two colours
}

BlinkingRing::BlinkingRing(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Ukazatel nápovědy"));
    setAccessibleDescription(tr("Bliká kolem tlačítka nebo údaje, na který nápověda ukazuje."));
    hide();
}

void BlinkingRing::blink(QWidget *target)
{
    finish();
    m_target = target;
    const int margin = 2 * kRingWidth;
    setGeometry(QRect(target->mapTo(parentWidget(), QPoint(0, 0)), target->size())
                    .adjusted(-margin, -margin, margin, margin));
    // Only the ring belongs to the widget: the target shows through its middle untouched.
    const int ring = 2 * kRingWidth;
    setMask(QRegion(rect()) - QRegion(rect().adjusted(ring, ring, -ring, -ring)));
    raise();
    show();
    m_left = kBlinks - 1;
    m_timer = new Timer(QStringLiteral("hintBlink"), kBlinkMs, this);
    connect(m_timer, &Timer::tick, this, &BlinkingRing::step);
}

void BlinkingRing::step()
{
    if (m_left-- <= 0 || !m_target) {
        finish();
        return;
    }
    setVisible(!isVisible());
}

void BlinkingRing::finish()
{
    hide();
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
}

void BlinkingRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth), Qt::yellow);
}

} // namespace platform
