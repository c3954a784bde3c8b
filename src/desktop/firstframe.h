// Work the first frame of a window does not need waits until that frame is up.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace platform {

// Runs work from the event loop once window has painted for the first time,
// or at the loop's first turn if window is not on screen by then. Nothing runs
// if context is gone first. A window that never paints (no expose from the
// window system) lets the work run after a second all the same.
void afterFirstFrame(QWidget *window, QObject *context, std::function<void()> work);

} // namespace platform
