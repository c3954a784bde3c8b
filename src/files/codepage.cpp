// Code page 1250 through Qt's converters, kept open because opening one costs more than a value.
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtDebug>

#include <optional>

namespace ruk {

namespace {

constexpr const char *kCodePage = "windows-1250";

// Opening a converter by name is slow next to converting a short value, so
// each thread keeps one of each. Being stateless they carry nothing from one
// value to the next but their error mark, so one that met an error is built
// anew in place. (Neither resetState() nor assigning a fresh converter will
// do: with ICU in Qt 6.4 both leave a converter that reports no errors.)
QStringEncoder &cachedEncoder()
{
    thread_local std::optional<QStringEncoder> converter;
    if (!converter || converter->hasError())
        converter.emplace(kCodePage, QStringConverter::Flag::Stateless);
    return *converter;
}

QStringDecoder &cachedDecoder()
{
    thread_local std::optional<QStringDecoder> converter;
    if (!converter || converter->hasError())
        converter.emplace(kCodePage, QStringConverter::Flag::Stateless);
    return *converter;
}

} // namespace

bool recordEncodingAvailable()
{
    static const bool available = [] {
        const bool valid = QStringEncoder(kCodePage).isValid() && QStringDecoder(kCodePage).isValid();
        if (!valid)
            qWarning("The code page 1250 converter is missing: record files cannot be read or written.");
        return valid;
    }();
    return available;
}

QByteArray encodeRecordText(const QString &text)
{
    QStringEncoder &whole = cachedEncoder();
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError())
        return bytes;

    // Some character has no place in the code page: go one character at a time
    // so only that one becomes '?' and no substitute byte slips into the file.
    bytes.clear();
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        QStringEncoder &single = cachedEncoder();
        const QByteArray piece = single.encode(QStringView(text).mid(i, length));
        if (single.hasError() || piece.size() != 1)
            bytes.append('?');
        else
            bytes.append(piece);
        i += length;
    }
    return bytes;
}

QString decodeRecordText(const QByteArray &bytes)
{
    return cachedDecoder().decode(bytes);
}

} // namespace ruk
