// The clock: date and time over a starfield, rewritten at every tick.
#pragma once

#include "forms/form.h"

#include <QDateTime>
#include <functional>

namespace ruk {

class ClockWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    ClockWindow();
    static platform::FormDesign design();

    // Where the clock reads the local date and time. Tests give a clock of
    // their own; an empty one brings the system's back.
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);

    QPushButton *okButton() const;
    QLabel *timeLabel() const;
    QLabel *dateLabel() const;
    QLabel *timeCaption() const;
    QLabel *dateCaption() const;
    QLabel *starfield() const;
    platform::Timer *clockTimer() const;

private:
    void tick();

    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
};

} // namespace ruk
