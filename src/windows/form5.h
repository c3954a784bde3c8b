// The clock: date and time over a starfield, rewritten at every tick.
#pragma once

#include "platform/form.h"

#include <QDateTime>
#include <functional>

namespace ruk {

class Form5 : public platform::Form {
    Q_OBJECT
public:
    Form5();
    static platform::FormDesign design();

    // Where the clock reads the local date and time. Tests give a clock of
    // their own; an empty one brings the system's back.
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);

private:
    void tickTimer1();

    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
};

} // namespace ruk
