// The five place files and the others file: ranking a result and reading them back.
#include "scores.h"

#include "clocktext.h"
#include "recordfile.h"

#include <limits>

namespace ruk {

namespace {

// A score text as a whole number: optional sign and decimal digits, blanks
// around allowed (a stored field keeps the blanks at its end). Anything else,
// the empty text included, counts as 0, the same as a place never filled.
// Too many digits hold the largest number rather than wrapping round.
qint64 scoreValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed.at(i) == u'+' || trimmed.at(i) == u'-')) {
        negative = trimmed.at(i) == u'-';
        ++i;
    }
    if (i == trimmed.size())
        return 0;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c - u'0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<QString> firstField(const QString &path)
{
    TextRecordFile file;
    if (!file.openForInput(path))
        return std::nullopt;
    return file.readField();
}

bool writePlace(int place, const QString &scoreText, const QString &name, const QDateTime &now)
{
    TextRecordFile file;
    if (!file.openForOutput(placeFileName(place)))
        return false;
    const bool written = file.writeValue(scoreText) && file.writeValue(name)
                      && file.writeValue(dateText(now)) && file.writeValue(timeText(now));
    // A failed write anywhere leaves the old place file as it was.
    return file.closeFile() && written;
}

bool appendOther(const QString &name)
{
    TextRecordFile file;
    if (!file.openForAppend(othersFileName()))
        return false;
    const bool written = file.writeValue(name);
    return file.closeFile() && written;
}

} // namespace

QString placeFileName(int place)
{
    return QStringLiteral("nej%1.dat").arg(place);
}

QString othersFileName()
{
    return QStringLiteral("nejost.dat");
}

bool rankResult(const QString &scoreText, const QString &name, const QDateTime &now)
{
    const qint64 score = scoreValue(scoreText);
    // A place that cannot be read is judged by the nearest readable place above.
    qint64 comparison = 0;
    for (int place = 1; place <= kPlaces; ++place) {
        if (const std::optional<QString> stored = firstField(placeFileName(place)))
            comparison = scoreValue(*stored);
        if (score > comparison)
            return writePlace(place, scoreText, name, now);
    }
    return appendOther(name);
}

std::optional<PlaceRecord> readPlace(int place)
{
    if (place < 1 || place > kPlaces)
        return std::nullopt;
    TextRecordFile file;
    if (!file.openForInput(placeFileName(place)))
        return std::nullopt;
    std::optional<QString> score = file.readField();
    if (!score)
        return std::nullopt;
    std::optional<QString> name = file.readField();
    if (!name)
        return std::nullopt;
    return PlaceRecord{*score, *name};
}

OthersReading readOthers(int number)
{
    OthersReading reading;
    TextRecordFile file;
    if (number < 1 || !file.openForInput(othersFileName()))
        return reading;
    for (int record = 1; record <= number; ++record) {
        std::optional<QString> field = file.readField();
        if (!field)
            return reading;
        reading.last = std::move(field);
    }
    reading.reached = true;
    return reading;
}

} // namespace ruk
