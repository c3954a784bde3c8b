// The yardstick: the least a Qt 6 Widgets program does to show a window with one label.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
// With RUK_MEASURE_LATENCY=1 the window stamps its start as the game does, in
// the same words, so that the bench reads both the same way: where no window
// manager shows when a window is up (Wayland), the first frame is all there is.
bool measuring()
{
    static const bool asked = qEnvironmentVariableIntValue("RUK_MEASURE_LATENCY") == 1;
    return asked;
}

void stamp(const char *what)
{
    if (!measuring())
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "RUK %s %lld\n", what,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stderr);
}

// The label is the whole window: its first paint is the first frame, sent once
// the paint is over, which a posted call sees.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            stamp("start-phase-at-us first-paint");
            QTimer::singleShot(0, this, [] { stamp("first-frame-at-us"); });
        }
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    stamp("start-phase-at-us main");
    QApplication app(argc, argv);
    stamp("start-phase-at-us application");
    QLabel label(QStringLiteral("Minimální okno"));
    label.setWindowTitle(QStringLiteral("Minimal Qt"));
    label.resize(497, 399);
    FirstFrame firstFrame;
    if (measuring())
        label.installEventFilter(&firstFrame);
    label.show();
    stamp("start-phase-at-us window-shown");
    return app.exec();
}
