// X count, O count and score as the window shows them, and the text form of numbers.
#pragma once

#include <QString>
#include <optional>

namespace ruk {

// The O count is derived, so any text other than "X" counts as O.
constexpr int oCountFor(int xCount) { return 81 - xCount; }
// X minus O, never below 1.
constexpr int scoreFor(int xCount)
{
    const int score = xCount - oCountFor(xCount);
    return score < 1 ? 1 : score;
}

// Plain decimal text: "0", "42", "-3".
QString numberText(double value);
// Locale-aware conversion of the whole text; nothing if it is no number.
std::optional<double> numberFromText(const QString &text);

} // namespace ruk
