// The old Windows font names mapped to installed faces that cover Czech.
#pragma once

#include <QFont>
#include <thread>

namespace platform {

struct FontDesign {
    const char *family = nullptr; // nullptr: the window's default font
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline constexpr const char *kSansSerif = "MS Sans Serif";
inline constexpr const char *kSerif = "MS Serif";

// Reads the system's font configuration (some forty-five files of rules, parsed
// anew by every program) on a thread of its own while the application and the
// main window build themselves, so that the first text drawn finds it ready
// rather than reading it then. Made first thing in main; wait() before any
// window shows. Without fontconfig in the process it does nothing.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload() { wait(); }
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;
    void wait();

private:
    std::thread m_thread;
};

// Registers the substitutes; call once after the application object exists.
void installFontSubstitutes();
// The window default the design tables' sizes were made for: MS Sans Serif at 8 points.
QFont defaultWindowFont();
QFont fontFor(const FontDesign &design);

} // namespace platform
