// The colours the windows' design tables are drawn in, named once for all of them.
#pragma once

#include <QRgb>

namespace ruk {

inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kGreen = 0xFF00FF00;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kCyan = 0xFF00FFFF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kDarkBlue = 0xFF0000C0;

} // namespace ruk
