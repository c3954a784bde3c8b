// Build step: stores a raster picture undecoded, so the game shows it without decoding at start.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

namespace {

// Drawn the way the game draws a drawing for a screen of that pixel ratio.
QImage drawing(const QString &path, int ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return image;
}

// Drawn square at a size of its own, as a program icon is wanted at each size.
QImage drawingOfSize(const QString &path, int pixels)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || pixels <= 0)
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    return image;
}

} // namespace

// The layout read back by platform::picture: "RUKPIXEL", width and height as
// little-endian 32-bit numbers, then the rows in premultiplied 32-bit ARGB in
// this machine's byte order, with no padding. A drawing (SVG) is drawn at the
// pixel ratio given after the output, or at a square size given as "48px".
int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s picture.png|drawing.svg output.raw [pixel ratio|SIZEpx]\n",
                     argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QByteArray scale = argc == 4 ? QByteArray(argv[3]) : QByteArray("1");
    QImage image = !input.endsWith(QLatin1String(".svg")) ? QImage(input)
                   : scale.endsWith("px") ? drawingOfSize(input, scale.chopped(2).toInt())
                                          : drawing(input, scale.toInt());
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes("RUKPIXEL");
    char size[8];
    qToLittleEndian<quint32>(quint32(image.width()), size);
    qToLittleEndian<quint32>(quint32(image.height()), size + 4);
    bytes.append(size, sizeof size);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
