// Date and time as fixed texts, whatever the regional settings say.
#pragma once

#include <QDateTime>
#include <QString>

namespace ruk {

// mm-dd-yyyy, e.g. "11-12-1999".
QString dateText(const QDateTime &when = QDateTime::currentDateTime());
// hh:mm:ss on the 24-hour clock, e.g. "17:05:00".
QString timeText(const QDateTime &when = QDateTime::currentDateTime());

} // namespace ruk
