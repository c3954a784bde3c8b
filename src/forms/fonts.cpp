// Font substitution: metric-compatible Liberation faces first, DejaVu as the last resort.
#include "fonts.h"
#include "twips.h"

#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromLatin1(kSansSerif),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QString::fromLatin1(kSerif),
                               QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                                QStringLiteral("DejaVu Serif")});
}

QFont fontFor(const FontDesign &design)
{
    if (!design.family)
        return defaultWindowFont();
    QFont font(QString::fromLatin1(design.family));
    font.setPixelSize(pointsToPixels(design.points));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    font.setStyleHint(design.family == kSerif ? QFont::Serif : QFont::SansSerif);
    return font;
}

QFont defaultWindowFont()
{
    return fontFor({kSansSerif, 8});
}

} // namespace platform
