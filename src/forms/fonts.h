// The old Windows font names mapped to installed faces that cover Czech.
#pragma once

#include <QFont>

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

// Registers the substitutes; call once after the application object exists.
void installFontSubstitutes();
// The window default the design tables' sizes were made for: MS Sans Serif at 8 points.
QFont defaultWindowFont();
QFont fontFor(const FontDesign &design);

} // namespace platform
