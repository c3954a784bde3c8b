// What screen readers get beyond Qt's own: labels read as numbers, and spoken notices.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

namespace platform {

// A label whose text is a number: a screen reader hears its accessible name,
// what it counts, followed by the number, which is also its value, from
// minimum to maximum.
void readAsNumber(QLabel *label, int minimum, int maximum);

// A number label's description, when a screen reader reads it, goes on with what more() says
// at that moment: something worked out only when asked.
void describeFurther(QLabel *label, const std::function<QString()> &more);

// Called whenever a label's caption has changed; a number label tells the
// screen reader its new value.
void captionChanged(QLabel *label);

// A notice for screen readers that never shows on screen: each announce()
// makes it appear anew, which readers speak at once like a desktop notification.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

} // namespace platform
