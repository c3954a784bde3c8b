// Pictures stored ready to show by the build: each must match its source exactly.
#include "platform/pictures.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

namespace {

// What the source gives when decoded or drawn now, at pixel ratio 1.
QImage fromSource(const QString &path)
{
    if (!path.endsWith(QLatin1String(".svg")))
        return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return image;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void storedPictureMatchesItsSource_data();
    void storedPictureMatchesItsSource();
};

void TestPictures::storedPictureMatchesItsSource_data()
{
    QTest::addColumn<QString>("path");
    int found = 0;
    for (const QString folder : {"arrows", "buttons", "icons", "pictures"}) {
        QDirIterator it(QStringLiteral(":/") + folder, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".svg"))) {
                QTest::newRow(qPrintable(path)) << path;
                ++found;
            }
        }
    }
    QVERIFY(found > 20);
}

void TestPictures::storedPictureMatchesItsSource()
{
    QFETCH(QString, path);
    // Without the stored copy the picture would still show, only slower.
    QVERIFY2(QResource(QLatin1String(":/raw") + path.mid(1) + QLatin1String(".raw")).isValid(),
             "no stored copy");
    const QImage shown = platform::picture(path).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    const QImage expected = fromSource(path);
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
