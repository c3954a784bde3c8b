// Pictures stored ready to show by the build: each must match its source exactly.
#include "forms/pictures.h"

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
    void programIconAtEverySize();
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

// Each size window managers and task bars ask for is stored: the drawing at
// that size, and at 48 px the hinted picture drawn for it.
void TestPictures::programIconAtEverySize()
{
    const QIcon icon = platform::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        QImage expected;
        if (size == 48) {
            expected = fromSource(QStringLiteral(":/icons/ruk-48.png"));
        } else {
            QSvgRenderer renderer(QStringLiteral(":/icons/ruk.svg"));
            expected = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(size, size));
        QVERIFY2(shown == expected, qPrintable(QString::number(size)));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
