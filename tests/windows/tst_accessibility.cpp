// Screen readers: every control of every window named and described, counts read as numbers, bonuses announced.
#include "common/scratchdir.h"
#include "gametest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>

using namespace gametest;
using ruk::MainWindow;
using ruk::Bonus;

namespace {

// What the player sees written on a control; the accelerator marker of a
// caption is not shown, a doubled one shows as itself.
QString shownCaption(QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        text = frame->title();
    else
        return {};
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('&') && at + 1 < text.size())
            ++at;
        shown += text.at(at);
    }
    return shown;
}

// Counts the times a widget starts showing: each is one accessibility
// ObjectShow, which the offscreen platform does not pass on to a listener.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void everyControlIsNamedAndDescribed_data();
    void everyControlIsNamedAndDescribed();
    void countsReadAsNumbers();
    void bonusIsAnnouncedWhenItAppears();
};

void TestAccessibility::everyControlIsNamedAndDescribed_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : ruk::allWindowNames())
        QTest::newRow(qPrintable(window)) << window;
}

void TestAccessibility::everyControlIsNamedAndDescribed()
{
    QFETCH(QString, window);
    testfiles::ScratchDirectory scratch; // no score files: the windows show their designed texts
    showMain();
    timers().advance(2); // counts as they stand in play
    platform::Form *form = windows().show(window);
    QVERIFY(form);

    QSet<QString> givenNames;
    for (const platform::ControlDesign &design : form->designTable().controls) {
        QWidget *widget = form->control(design.name);
        QVERIFY2(widget, qPrintable(design.name));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(face, qPrintable(design.name));
        const QString name = face->text(QAccessible::Name);
        const QString where = window + QLatin1Char('.') + design.name + QStringLiteral(": ") + name;
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(!face->text(QAccessible::Description).trimmed().isEmpty(), qPrintable(where));

        const QString caption = shownCaption(widget);
        if (QAccessibleValueInterface *value = face->valueInterface()) {
            // A number says what it counts, then the number, which is its value.
            QCOMPARE(name, design.accessibleName + QStringLiteral(": ") + caption);
            QCOMPARE(value->currentValue().toDouble(), caption.toDouble());
        } else if (!caption.trimmed().isEmpty()) {
            QVERIFY2(name == caption, qPrintable(where + QStringLiteral(" shows ") + caption));
        }
        // Names of our own making tell the controls apart: no two arrows alike.
        if (!design.accessibleName.isEmpty()) {
            QVERIFY2(!givenNames.contains(name), qPrintable(where));
            givenNames.insert(name);
        }
    }
}

void TestAccessibility::countsReadAsNumbers()
{
    MainWindow *form = showMain();
    const std::pair<QLabel *, QString> counts[] = {{form->xCountLabel(), MainWindow::xCountName()},
                                                   {form->oCountLabel(), MainWindow::oCountName()},
                                                   {form->scoreLabel(), MainWindow::scoreName()}};
    QList<QAccessibleValueInterface *> values;
    for (const auto &[label, name] : counts) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->text(QAccessible::Name).section(QLatin1Char(':'), 0, 0), name);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QVERIFY(face->valueInterface());
        values.append(face->valueInterface());
    }
    const auto heard = [&values] {
        QList<int> numbers;
        for (QAccessibleValueInterface *value : values)
            numbers.append(value->currentValue().toInt());
        return numbers;
    };
    QCOMPARE(heard(), (QList<int>{1, 0, 0})); // the designed captions, until the first ticks
    timers().advance(1);
    QCOMPARE(heard(), (QList<int>{42, 39, 3}));
    click(form->edgeButton(15));
    timers().advance(2);
    QCOMPARE(heard(), (QList<int>{41, 40, 1}));
    QCOMPARE(QAccessible::queryAccessibleInterface(form->xCountLabel())
                 ->text(QAccessible::Name),
             QStringLiteral("Počet X: 41"));
    QCOMPARE(values.at(2)->minimumValue().toInt(), 1);
    QCOMPARE(values.at(2)->maximumValue().toInt(), ruk::kCells);
    QCOMPARE(values.at(0)->minimumValue().toInt(), 0);
}

void TestAccessibility::bonusIsAnnouncedWhenItAppears()
{
    MainWindow *form = showMain();
    auto *announcer = form->findChild<platform::Announcer *>();
    QVERIFY(announcer);
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notice->role(), QAccessible::Notification);
    // Nothing to see and nothing to click: one pixel that lets clicks through.
    QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    ShowCounter said(announcer);

    form->game().load(boardWithXCount(19)); // "Prémie" shows at its trigger's next tick
    timers().advance(3);
    QVERIFY(form->bonusButton(Bonus::InvertBoard)->isVisible());
    QCOMPARE(said.shows, 1);
    QCOMPARE(notice->text(QAccessible::Name),
             QStringLiteral("Nový bonus: Prémie. Obrátí všechna pole na desce. "
                            "Po použití bonus zmizí."));

    // Still showing at later ticks: said once, not again at every tick.
    timers().advance(100);
    QCOMPARE(said.shows, 1);

    // Used, then won again: said again.
    click(form->bonusButton(Bonus::InvertBoard));
    form->game().load(boardWithXCount(19));
    timers().advance(3);
    QCOMPARE(said.shows, 2);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
