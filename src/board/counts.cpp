// Number <-> caption text for the count and score labels.
#include "counts.h"

#include <QLocale>

namespace ruk {

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

std::optional<double> numberFromText(const QString &text)
{
    bool ok = false;
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace ruk
