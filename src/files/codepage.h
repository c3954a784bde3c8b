// Code page 1250, the encoding of every record file: texts to bytes and back.
#pragma once

#include <QByteArray>
#include <QString>

namespace ruk {

// Text to code page 1250. A character the code page cannot hold (an arrow, an
// emoji, a lone surrogate) becomes one '?', as the converters of the game's
// own era wrote it; every other character is kept, so such a value still
// reads back as one field of the same length in characters (emoji included).
QByteArray encodeRecordText(const QString &text);
// Code page 1250 to text; every byte value gives one character.
QString decodeRecordText(const QByteArray &bytes);

} // namespace ruk
