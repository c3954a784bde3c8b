// Holds work back until a window has shown its first frame.
#include "firstframe.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *window, QObject *context, std::function<void()> work)
        : QObject(context), m_window(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!m_window || !m_window->isVisible())
                run();
        });
        // The window system may hold the expose back (a minimised start).
        QTimer::singleShot(1000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Posted, so the rest of the frame is painted and sent first.
        if (watched == m_window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

private:
    void run()
    {
        if (!m_work)
            return;
        if (m_window)
            m_window->removeEventFilter(this);
        const auto work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget *window, QObject *context, std::function<void()> work)
{
    new FirstFrameWatch(window, context, std::move(work));
}

} // namespace platform
