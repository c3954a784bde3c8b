// Date and time texts built by hand so no locale can reorder or rename them.
#include "clocktext.h"

namespace ruk {

QString dateText(const QDateTime &when)
{
    const QDate date = when.date();
    return QString::asprintf("%02d-%02d-%04d", date.month(), date.day(), date.year());
}

QString timeText(const QDateTime &when)
{
    const QTime time = when.time();
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

} // namespace ruk
