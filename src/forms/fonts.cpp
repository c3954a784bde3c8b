// Font substitution: metric-compatible Liberation faces first, DejaVu as the last resort.
#include "fonts.h"
#include "twips.h"

#include <QStringList>
#include <dlfcn.h>

namespace platform {

FontConfigPreload::FontConfigPreload()
{
    // Qt loads fontconfig with its GUI library and asks it for the same
    // configuration at its first text, which then returns at once. Looked up
    // rather than linked: the game needs no fontconfig of its own to build.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread([init] { init(); });
}

void FontConfigPreload::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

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
    return fontFor({.family = kSansSerif, .points = 8});
}

} // namespace platform
