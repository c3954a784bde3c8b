// Every coloured text stays readable over the pictures behind it, and every tick over its box.
#include "../common/scratchdir.h"
#include "bonus/bonus.h"
#include "gametest.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace gametest;

namespace {

// Three to one: what large text and a control's mark need to be read, and
// what the game's own text colours leave room for on its pictures.
constexpr double kLeast = 3.0;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
           + 0.0722 * channel(qBlue(colour));
}

double ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1))];
}

// Texts whose colour and ground are both part of the game's look, with no
// picture of ours between them: red on a green window stays as it is.
bool fixedPair(platform::Form *window, const QString &control)
{
    QWidget *fixed = nullptr;
    // "Nastala jakási chyba v načítání." and "Jsi na konci databáze...." red on green
    if (auto *notice = qobject_cast<ruk::Notice *>(window))
        fixed = notice->messageLabel();
    // "Chyba !!!!" red on green
    else if (auto *others = qobject_cast<ruk::OthersWindow *>(window))
        fixed = others->recordLabel();
    return fixed && fixed->objectName() == control;
}

// A control that shows a text in a colour of its own, and where that text lies.
struct Text {
    QWidget *widget;
    QRect box; // in the control
    QColor colour;
};

std::vector<Text> textsOf(QWidget *window)
{
    std::vector<Text> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QColor colour = widget->palette().color(QPalette::WindowText);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().trimmed().isEmpty())
                texts.push_back({label, label->contentsRect(), colour});
        } else if (auto *box = qobject_cast<QAbstractButton *>(widget);
                   box && (qobject_cast<QCheckBox *>(box) || qobject_cast<QRadioButton *>(box))) {
            QStyleOptionButton option;
            option.initFrom(box);
            const bool check = qobject_cast<QCheckBox *>(box);
            const QRect contents = box->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, box);
            texts.push_back({box, contents & box->rect(), colour});
        }
    }
    return texts;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The window as drawn with every text in it made invisible.
QImage groundOf(QWidget *window, const std::vector<Text> &texts)
{
    for (const Text &text : texts)
        setTextColour(text.widget, Qt::transparent);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const Text &text : texts)
        setTextColour(text.widget, text.colour);
    return image;
}

// A label with no background and no picture lets what lies beneath show through.
bool seeThrough(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->autoFillBackground() && label->pixmap().isNull();
}

// Where the player can see a control: not under a control stacked above it
// or above one of its frames, and inside each frame.
QRegion seenPart(QWidget *window, QWidget *widget)
{
    const auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    QRegion seen = place(widget) & window->rect();
    for (QWidget *w = widget; w != window; w = w->parentWidget()) {
        QWidget *frame = w->parentWidget();
        seen &= place(frame);
        // Children are kept bottom first.
        const QObjectList stack = frame->children();
        for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(stack[i]);
            if (above && !above->isWindow() && above->isVisibleTo(window) && !seeThrough(above))
                seen -= place(above);
        }
    }
    return seen;
}

struct Reading {
    QString where;
    QColor colour;
    double ratio;
};

// Text colour against the 95th-percentile luminance of what lies behind it,
// counted only where the player can see the text's control.
std::vector<Reading> readWindow(QWidget *window, const QString &state = {})
{
    std::vector<Reading> readings;
    // RUK_CONTRAST_SHOTS=folder keeps each window as measured, to look at.
    if (const QString shots = qEnvironmentVariable("RUK_CONTRAST_SHOTS"); !shots.isEmpty()) {
        QString name = window->objectName() + (state.isEmpty() ? QString() : QLatin1Char('-') + state);
        window->grab().save(shots + QLatin1Char('/') + name.replace(QLatin1Char(' '), QLatin1Char('_'))
                            + QStringLiteral(".png"));
    }
    const std::vector<Text> texts = textsOf(window);
    const QImage ground = groundOf(window, texts);
    const qreal scale = ground.devicePixelRatio();
    for (const Text &text : texts) {
        std::vector<double> behind;
        const QRegion seen = seenPart(window, text.widget)
                             & QRect(text.widget->mapTo(window, text.box.topLeft()), text.box.size());
        for (const QRect &part : seen) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    behind.push_back(luminance(ground.pixel(int(x * scale), int(y * scale))));
            }
        }
        if (behind.empty())
            continue; // covered by other controls, never seen
        const double value = ratio(luminance(text.colour.rgb()), percentile(behind, 0.95));
        QString where = window->objectName() + QLatin1Char('/') + text.widget->objectName();
        if (!state.isEmpty())
            where += QStringLiteral(" (%1)").arg(state);
        readings.push_back({where, text.colour, value});
    }
    return readings;
}

// The control whose tick is measured: drawn unticked and ticked, the pixels
// that differ inside its indicator are the mark.
double markContrast(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool check = qobject_cast<QCheckBox *>(button);
    const QRect indicator = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
    const bool was = button->isChecked();
    const auto draw = [button](bool ticked) {
        button->setChecked(ticked);
        return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    if (!check)
        button->setAutoExclusive(false);
    const QImage clear = draw(false);
    const QImage ticked = draw(true);
    if (const QString shots = qEnvironmentVariable("RUK_CONTRAST_SHOTS"); !shots.isEmpty())
        ticked.save(shots + QLatin1Char('/') + button->objectName() + QStringLiteral("-ticked.png"));
    button->setChecked(was);
    if (!check)
        button->setAutoExclusive(true);
    std::vector<double> mark;
    const qreal scale = clear.devicePixelRatio();
    const QRect pixels =
        QRect(indicator.topLeft() * scale, indicator.size() * scale) & clear.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb box = clear.pixel(x, y);
            const QRgb tick = ticked.pixel(x, y);
            if (box != tick)
                mark.push_back(ratio(luminance(box), luminance(tick)));
        }
    }
    // The mark's edges blend into the box; its body is what the eye reads.
    return mark.empty() ? 0.0 : percentile(mark, 0.9);
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void textsOverPictures_data();
    void textsOverPictures();
    void boardInEveryLetterColour();
    void marksOnTheirBoxes_data();
    void marksOnTheirBoxes();
};

void TestContrast::textsOverPictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("texts");
    // The file windows and the help show their texts in lists and boxes of their own.
    const QStringList without{ruk::SaveDialog::windowName, ruk::LoadDialog::windowName, ruk::HelpWindow::windowName};
    for (const QString &name : ruk::allWindowNames())
        QTest::newRow(qPrintable(name)) << name << !without.contains(name);
}

void TestContrast::textsOverPictures()
{
    QFETCH(QString, window);
    QFETCH(bool, texts);
    // No score or others file: the tables show their defaults and "Chyba !!!!".
    testfiles::ScratchDirectory scratch;
    showMain();
    platform::Form *form = windows().show(window);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const std::vector<Reading> readings = readWindow(form);
    QCOMPARE(!readings.empty(), texts);
    QStringList faint;
    for (const Reading &reading : readings) {
        const QString line = QStringLiteral("%1 %2: %3:1")
                                 .arg(reading.where, reading.colour.name())
                                 .arg(reading.ratio, 0, 'f', 2);
        qInfo("%s", qPrintable(line));
        if (reading.ratio < kLeast
            && !fixedPair(form, reading.where.section(QLatin1Char('/'), 1)))
            faint.append(line);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

void TestContrast::boardInEveryLetterColour()
{
    ruk::MainWindow *form = showMain();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QStringList faint;
    const auto check = [&](const QString &state) {
        double least = 100.0;
        for (const Reading &reading : readWindow(form, state)) {
            least = std::min(least, reading.ratio);
            if (reading.ratio < kLeast)
                faint.append(QStringLiteral("%1 %2: %3:1")
                                 .arg(reading.where, reading.colour.name())
                                 .arg(reading.ratio, 0, 'f', 2));
        }
        qInfo("main window, %s: least %.2f:1", qPrintable(state), least);
    };
    check(QStringLiteral("yellow letters"));
    for (const ruk::BonusRule &rule : ruk::bonusRules()) {
        if (rule.effect.kind != ruk::BonusKind::ColourLetters)
            continue;
        showBonusNow(form->game(), rule.bonus);
        form->bonusButton(rule.bonus)->click();
        QCOMPARE(letterColour(form->cell(1)).rgba(), rule.effect.letterColour);
        check(QColor::fromRgba(rule.effect.letterColour).name() + QStringLiteral(" letters"));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

void TestContrast::marksOnTheirBoxes_data()
{
    QTest::addColumn<QColor>("text");
    QTest::newRow("as designed") << QColor();
    for (const QColor colour : {QColor(Qt::yellow), QColor(Qt::white), QColor(Qt::black),
                                QColor(Qt::red), QColor(Qt::green), QColor(0x0000C0),
                                QColor(0xE0E0E0)})
        QTest::newRow(qPrintable(colour.name())) << colour;
}

void TestContrast::marksOnTheirBoxes()
{
    QFETCH(QColor, text);
    showMain();
    platform::Form *music = windows().show(ruk::MusicWindow::windowName);
    QVERIFY(QTest::qWaitForWindowExposed(music));
    const auto buttons = music->findChildren<QAbstractButton *>();
    int measured = 0;
    for (QAbstractButton *button : buttons) {
        if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
            continue;
        if (text.isValid())
            platform::setForeColour(button, text.rgb());
        const double value = markContrast(button);
        qInfo("%s mark: %.2f:1", qPrintable(button->objectName()), value);
        QVERIFY2(value >= kLeast, qPrintable(QStringLiteral("%1 mark %2:1")
                                                  .arg(button->objectName())
                                                  .arg(value, 0, 'f', 2)));
        ++measured;
    }
    QCOMPARE(measured, 5);
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
