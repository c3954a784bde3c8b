// Resource pictures; raster ones carry @2x variants that Qt picks by itself.
#include "pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace platform {

namespace {
qreal screenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The build keeps each resource picture ready to show as well, under /raw;
// see tools/rawpicture.cpp for the layout. Null when there is none or it is damaged.
QPixmap undecodedPicture(const QString &path)
{
    if (!path.startsWith(QLatin1String(":/")))
        return {};
    const QResource resource(QLatin1String(":/raw") + path.mid(1) + QLatin1String(".raw"));
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.uncompressedData();
    constexpr qsizetype header = 16;
    if (bytes.size() < header || !bytes.startsWith("RUKPIXEL"))
        return {};
    quint32 size[2];
    std::memcpy(size, bytes.constData() + 8, sizeof size);
    const quint32 width = qFromLittleEndian(size[0]);
    const quint32 height = qFromLittleEndian(size[1]);
    if (width == 0 || height == 0 || width > 16384 || height > 16384
        || bytes.size() != header + qsizetype(width) * height * 4)
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(bytes.constData()) + header;
    // Stored uncompressed and aligned, the pixels are shown from where the
    // program keeps them, with no copy on the heap beside them.
    if (resource.compressionAlgorithm() == QResource::NoCompression
        && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QPixmap::fromImage(QImage(pixels, int(width), int(height), qsizetype(width) * 4,
                                         QImage::Format_ARGB32_Premultiplied));
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), pixels, qsizetype(width) * height * 4);
    return QPixmap::fromImage(std::move(image));
}

QPixmap rasterFile(const QString &path)
{
    QPixmap pixmap = undecodedPicture(path);
    return pixmap.isNull() ? QPixmap(path) : pixmap;
}

// QPixmap does not look for the @2x file by itself; QIcon would, but a
// picture control wants the image's natural size.
QPixmap rasterPicture(const QString &path)
{
    if (screenRatio() > 1.0) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        QPixmap sharp = rasterFile(path.left(dot) + QLatin1String("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return rasterFile(path);
}

QPixmap drawPicture(const QString &path)
{
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return rasterPicture(path);
    // Drawn by the build for the common screens.
    const qreal ratio = screenRatio();
    if (ratio == 1.0 || ratio == 2.0) {
        const QString drawn = ratio == 1.0 ? path : path.chopped(4) + QLatin1String("@2x.svg");
        QPixmap pixmap = undecodedPicture(drawn);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(ratio);
            return pixmap;
        }
    }
    // Other ratios draw the SVG now. Qt's SVG library is loaded for that only,
    // through its image plugin named outright, so no start pays for it and no
    // other image plugin is asked whether it knows the file.
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    reader.setScaledSize(size * ratio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull())
        return {};
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

// Each picture is drawn once per screen ratio: forty arrow buttons share six
// arrows, and every drawing costs the window's first frame.
QPixmap picture(const QString &path)
{
    const QString key = path + QLatin1Char('@') + QString::number(screenRatio());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = drawPicture(path);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void copyPicture(const QLabel *from, QLabel *to)
{
    to->setPixmap(from->pixmap());
    // Unstretched, the receiving picture takes the image's own size from its
    // corner, its border (if it has one) around the image.
    if (!to->hasScaledContents() && !to->pixmap().isNull()) {
        const int border = 2 * to->frameWidth();
        to->resize(to->pixmap().deviceIndependentSize().toSize() + QSize(border, border));
    }
}

QIcon pictureIcon(const QString &path)
{
    // An icon of its own per button would parse the drawing again at the first paint.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(picture(path));
    return QIcon(path);
}

// Every size from the pictures stored ready to show: neither the SVG icon
// engine nor any image plugin is loaded, and nothing is drawn.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        const QPixmap pixmap = undecodedPicture(QStringLiteral(":/icons/ruk-%1.png").arg(size));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace platform
