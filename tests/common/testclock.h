// The timer hub's clock as tests move it: virtual time, or the real clock's serving on a manual clock.
#pragma once

#include "desktop/timers.h"

namespace platform {

// The only way to the hub's clock controls, which the game itself never uses.
class TestClock {
public:
    static TestClock &instance()
    {
        static TestClock clock;
        return clock;
    }

    // Virtual time: ticks run only as advance() moves the clock; before the first timer exists.
    void useVirtualTime() { hub().useVirtualTime(); }
    // Runs every tick that falls due within the next ms milliseconds, in time order.
    void advance(qint64 ms) { hub().advance(ms); }
    // Virtual or manual time, ms.
    qint64 now() const { return hub().now(); }

    // The real clock's way of serving (one alarm, sleeping timers, holds) on a
    // clock that only the test moves; while no timer exists.
    void useManualClock() { hub().useManualClock(); }
    void useRealClock() { hub().useRealClock(); }
    // The manual clock moves on with the alarm not looked at, as while a
    // handler runs long or the machine keeps the program waiting.
    void delay(qint64 ms) { hub().delay(ms); }
    // The manual clock moves on, the alarm ringing at each time it is set for.
    void runFor(qint64 ms) { hub().runFor(ms); }
    // Hub time, ns.
    qint64 clockNs() const { return hub().clockNs(); }

private:
    static TimerHub &hub() { return TimerHub::instance(); }
};

} // namespace platform
