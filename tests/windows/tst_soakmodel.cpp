// Long random play on the main window in virtual time, checking after every step what must always hold.
#include "board/edgebuttons.h"
#include "bonus/bonus.h"
#include "common/scratchdir.h"
#include "files/savedgame.h"
#include "forms/messagebox.h"
#include "gametest.h"
#include "soak.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <numeric>
#include <random>
#include <sys/resource.h>

using namespace gametest;
using ruk::MainWindow;
using ruk::kCells;

namespace {

// Reads the seed from RUK_SOAK_SEED; if it is unset or not an unsigned number, a fixed seed is
// used, so runs repeat unless a seed is given.
quint64 soakSeed()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("RUK_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : 19990101;
}

// Peak resident size of this process from getrusage, printed as KiB in the final report; usage
// starts zeroed, so a failing call reports 0.
long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Texts other than X and O that a saved game may carry into a cell.
const QStringList kForeignTexts{"x", "o", "", "XX", "xO", "0", "Ř", "Body:"};

// A trigger's condition as the player reads it off the count label.
bool holdsAsShown(const ruk::BonusTrigger &trigger, const QLabel *count)
{
    // A count label that does not read as a whole number never satisfies a trigger.
    bool isNumber = false;
    const int value = count->text().toInt(&isNumber);
    return isNumber && ruk::triggerHolds(trigger, value);
}

// An edge click turns O into X and anything else into O; a bonus inversion turns X into O and
// anything else into X, so a foreign "Ř" becomes O under an edge and X under a bonus.
QString edgeRule(const QString &mark) { return mark == ruk::kMarkO ? ruk::kMarkX : ruk::kMarkO; }
QString bonusRule(const QString &mark) { return mark == ruk::kMarkX ? ruk::kMarkO : ruk::kMarkX; }

// The bonus place in whole pixels, less its lowest pixel row, which the Help button covers.
constexpr int kBonusX = 4920, kBonusY = 2280, kBonusWidth = 2040, kBonusHeight = 360;

} // namespace

// Plays random edge clicks, hidden-inverter clicks, bonus-place clicks and loads, keeping its own
// model of the cells, letter colour, picture and bonus buttons, and compares the window with it
// after every step.
class TestSoakModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void randomPlayKeepsTheRules();

private:
    // One per bonus rule: the button, the count label its trigger reads, and when that count
    // started to hold the trigger's value.
    struct Watch {
        ruk::Bonus bonus;
        ruk::BonusTrigger trigger;
        QPushButton *button = nullptr;
        QLabel *count = nullptr;  // the label the trigger reads
        bool visible = false;     // as last seen; only its trigger or its click may change it
        bool holding = false;     // the watched count shows the trigger's value
        qint64 holdingSince = 0;  // virtual ms; a click that hides the button restarts it
    };

    void writeSaves(std::mt19937_64 &random);
    void followCounts();
    void triggerTicked(Watch &watch);
    void clickEdge(int number);
    void clickHiddenInverter();
    void clickBonusPlace(std::mt19937_64 &random);
    void load(const QString &file);
    void checkInvariants(qint64 step, bool withColours);

    MainWindow *m_form = nullptr;
    // Virtual time taken just before the main window is shown; trigger ticks are expected on a
    // grid counted from it.
    qint64 m_created = 0;
    QStringList m_expected;        // the captions every cell must show
    std::array<bool, kCells> m_foreign{}; // the cell still holds what a load put there
    // Changed only by ColourLetters bonuses in the model.
    QRgb m_colour = ruk::colours::kLettersAtStart;
    // Set by a RemoveBackground bonus; the picture must be hidden exactly when this is set.
    bool m_pictureTaken = false;
    std::vector<Watch> m_watches;
    // m_saves and m_saveCells are parallel: the name and the written cells share an index.
    QStringList m_saves;
    QList<QStringList> m_saveCells;
    // Edge buttons by number, from 0 to kEdgeButtons − 1.
    std::array<QPushButton *, ruk::kEdgeButtons> m_edges{};
    QWidget *m_picture = nullptr;
    QLabel *m_xCount = nullptr;
    QLabel *m_oCount = nullptr;
    QLabel *m_score = nullptr;
    QStringList m_failures;        // from inside timer ticks, reported after the step
    // Counts score-follow ticks for the final report.
    int m_scoreTicks = 0;
};

void TestSoakModel::writeSaves(std::mt19937_64 &random)
{
    // Every X count from 0 to 81 appears, so every trigger value can be loaded;
    // some saves carry foreign texts.
    for (int xCount = 0; xCount <= kCells; ++xCount) {
        // Starts with all O, then makes the first xCount shuffled positions X, so the save holds
        // exactly xCount X cells.
        QStringList cells;
        for (int cell = 0; cell < kCells; ++cell)
            cells << ruk::kMarkO;
        std::vector<int> order(kCells);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < xCount; ++i)
            cells[order[i]] = ruk::kMarkX;
        // For xCount 3, 7, … 79, every seventh shuffled position from xCount on gets a foreign
        // text; these were O cells, so the X count stays xCount (for 3: positions 3, 10, … 80,
        // twelve cells).
        if (xCount % 4 == 3)
            for (int i = xCount; i < kCells; i += 7)
                cells[order[i]] = kForeignTexts.at(random() % kForeignTexts.size());
        const QString name = QStringLiteral("hra%1.sav").arg(xCount);
        // Each save is read back and must match, so the model's copy equals what a later load will
        // put on the board.
        QCOMPARE(ruk::saveGame(name, cells), ruk::SaveStatus::Saved);
        const ruk::LoadedGame back = ruk::loadGame(name);
        QCOMPARE(back.status, ruk::LoadStatus::Loaded);
        QCOMPARE(back.cells, cells);
        m_saves << name;
        m_saveCells << cells;
    }
}

// After each count tick: the score is never below 1, and how long each
// trigger's count has stood at its value.
void TestSoakModel::followCounts()
{
    // Called after each count tick; holdingSince is set only when a count starts to hold, so it
    // keeps the earliest time of an unbroken hold.
    const qint64 now = timers().now();
    for (Watch &watch : m_watches) {
        const bool holds = holdsAsShown(watch.trigger, watch.count);
        if (holds && !watch.holding)
            watch.holdingSince = now;
        watch.holding = holds;
    }
}

// Runs after each trigger tick: a button that appears while its count does not hold, or stays
// hidden while it holds, is recorded as a failure and reported after the step.
void TestSoakModel::triggerTicked(Watch &watch)
{
    const bool visible = !watch.button->isHidden();
    const bool holds = holdsAsShown(watch.trigger, watch.count);
    if (visible && !watch.visible && !holds)
        m_failures << QStringLiteral("The trigger showed %1 at %2 ms while its count read %3")
                          .arg(watch.button->objectName())
                          .arg(timers().now())
                          .arg(watch.count->text());
    if (holds && !visible)
        m_failures << QStringLiteral("The trigger left %1 hidden at %2 ms with its count at %3")
                          .arg(watch.button->objectName())
                          .arg(timers().now())
                          .arg(watch.trigger.value);
    // Records the state seen at this tick, so checkInvariants can tell any other change apart.
    watch.visible = visible;
}

void TestSoakModel::clickEdge(int number)
{
    // The model is updated before the click; edgeButtonLine gives cell numbers from 1, hence the −
    // 1.
    for (int cell : ruk::edgeButtonLine(number)) {
        m_expected[cell - 1] = edgeRule(m_expected[cell - 1]);
        m_foreign[cell - 1] = false;
    }
    QTest::mouseClick(m_edges.at(number), Qt::LeftButton);
}

void TestSoakModel::clickHiddenInverter()
{
    // The hidden inverter flips all 81 cells with the bonus rule and clears every foreign flag.
    for (int cell = 1; cell <= kCells; ++cell) {
        m_expected[cell - 1] = bonusRule(m_expected[cell - 1]);
        m_foreign[cell - 1] = false;
    }
    click(m_form->hiddenInverter());
}

void TestSoakModel::clickBonusPlace(std::mt19937_64 &random)
{
    // Picks a random point in the bonus place, in twips, then finds the topmost widget there.
    const int x = kBonusX + int(random() % kBonusWidth);
    const int y = kBonusY + int(random() % kBonusHeight);
    QWidget *hit = m_form->childAt(platform::twipsPoint(x, y));
    QVERIFY(hit);
    const QString name = hit->objectName();
    Watch *used = nullptr;
    for (Watch &watch : m_watches)
        if (hit == watch.button)
            used = &watch;
    // A bonus button applies its effect to the model; anything else hit must be the bonus place
    // itself.
    if (used) {
        const ruk::BonusEffect &effect = ruk::bonusRule(used->bonus).effect;
        switch (effect.kind) {
        case ruk::BonusKind::InvertCells:
            for (int cell = effect.firstCell; cell <= effect.lastCell; ++cell) {
                m_expected[cell - 1] = bonusRule(m_expected[cell - 1]);
                m_foreign[cell - 1] = false;
            }
            break;
        case ruk::BonusKind::ColourLetters: m_colour = effect.letterColour; break;
        case ruk::BonusKind::RemoveBackground: m_pictureTaken = true; break;
        }
        // The click hides the button and restarts its hold time, as a new hold must be waited out.
        used->visible = false;
        used->holdingSince = timers().now();
    } else {
        QCOMPARE(hit, m_form->bonusPlace());
    }
    // The click goes to the same random point, mapped into the hit widget's own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(m_form, platform::twipsPoint(x, y)));
    if (used)
        QVERIFY2(hit->isHidden(), qPrintable(name + " stayed after its click"));
}

void TestSoakModel::load(const QString &file)
{
    // Finds the cells written for this save through the parallel lists.
    const QStringList &cells = m_saveCells.at(m_saves.indexOf(file));
    for (int cell = 0; cell < kCells; ++cell) {
        m_expected[cell] = cells.at(cell);
        // Cells holding neither X nor O are marked foreign until an inversion touches them.
        m_foreign[cell] = cells.at(cell) != ruk::kMarkX && cells.at(cell) != ruk::kMarkO;
    }
    // Loads through the load dialog, as a player would; the dialog must close afterwards.
    ruk::LoadDialog *dialog = show<ruk::LoadDialog>();
    QVERIFY(dialog);
    dialog->nameBox()->setText(file);
    click(dialog->okButton());
    QVERIFY(!windows().find(ruk::LoadDialog::windowName));
}

void TestSoakModel::checkInvariants(qint64 step, bool withColours)
{
    const QString at = QStringLiteral(" (step %1, %2 ms)").arg(step).arg(timers().now());
    // Failures recorded inside timer ticks are reported here, with the step and virtual time.
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n') + at));
    QCOMPARE(windows().find(MainWindow::windowName), m_form);

    int xCount = 0;
    for (int cell = 1; cell <= kCells; ++cell) {
        QLabel *label = m_form->cell(cell);
        const QString text = label->text();
        if (text != m_expected[cell - 1])
            QFAIL(qPrintable(QStringLiteral("Label%1 shows \"%2\", the rules give \"%3\"")
                                 .arg(cell)
                                 .arg(text, m_expected[cell - 1])
                             + at));
        // Only a load puts a text other than X and O there, and any inversion removes it.
        if (text != ruk::kMarkX && text != ruk::kMarkO && !m_foreign[cell - 1])
            QFAIL(qPrintable(QStringLiteral("Label%1 holds \"%2\"").arg(cell).arg(text) + at));
        // The board model behind the window must hold the same mark as the label.
        if (m_form->board().mark(cell) != text)
            QFAIL(qPrintable(QStringLiteral("Label%1 and the board differ").arg(cell) + at));
        // Reading a colour copies a palette; done after bonuses and now and then.
        if (withColours && letterColour(label).rgba() != m_colour)
            QFAIL(qPrintable(QStringLiteral("Label%1 has another letter colour").arg(cell) + at));
        xCount += text == ruk::kMarkX ? 1 : 0;
    }

    // The count timers have run since the step.
    const QStringList shown{m_xCount->text(), m_oCount->text(), m_score->text()};
    // O is derived as 81 − X, so foreign texts count toward O; the score is max(1, 2X − 81): 30 X
    // gives 30 51 1, 60 X gives 60 21 39.
    const QStringList derived{QString::number(xCount), QString::number(81 - xCount),
                              QString::number(std::max(1, 2 * xCount - 81))};
    if (shown != derived)
        QFAIL(qPrintable(QStringLiteral("counts show %1, the cells give %2")
                             .arg(shown.join(' '), derived.join(' '))
                         + at));

    // The picture stays at (−1680, 0) twips whatever happens; only its visibility changes.
    QCOMPARE(m_picture->pos(), platform::twipsPoint(-1680, 0));
    QCOMPARE(m_picture->isHidden(), m_pictureTaken);

    const qint64 now = timers().now();
    for (const Watch &watch : m_watches) {
        // visible is updated only by triggerTicked and clickBonusPlace, so any other change shows
        // up as a mismatch here.
        if (watch.button->isHidden() == watch.visible)
            QFAIL(qPrintable(watch.button->objectName()
                             + QStringLiteral(" changed without its trigger or click") + at));
        if (!watch.holding || watch.visible)
            continue;
        // The first tick strictly after the count reached the value must have shown it.
        const qint64 interval = watch.trigger.intervalMs;
        // Trigger ticks fall at m_created + k × interval; with m_created 0, interval 500 and a
        // hold from 1200, the first tick after is 1500 (from 1500 exactly it would be 2000), and a
        // button still hidden by then has missed it.
        const qint64 firstTick =
            m_created + ((watch.holdingSince - m_created) / interval + 1) * interval;
        if (firstTick <= now)
            QFAIL(qPrintable(QStringLiteral("The trigger of %1 missed its value %2 held since %3 ms")
                                 .arg(watch.button->objectName())
                                 .arg(watch.trigger.value)
                                 .arg(watch.holdingSince)
                             + at));
    }
}

void TestSoakModel::randomPlayKeepsTheRules()
{
    // RUK_SOAK_SCALE scales the million steps up or down.
    const qint64 steps = qint64(1000000 * soakScale());
    const quint64 seed = soakSeed();
    qInfo("model soak: %lld steps, seed %llu (RUK_SOAK_SCALE, RUK_SOAK_SEED)", steps, seed);
    std::mt19937_64 random(seed);

    testfiles::ScratchDirectory scratch;
    QStringList messages;
    platform::setMessageSink([&messages](const QString &text) { messages << text; });
    writeSaves(random);
    // QCOMPARE inside writeSaves only returns from that function, so the failure has to be checked
    // here.
    if (QTest::currentTestFailed())
        return;

    m_created = timers().now();
    m_form = showMain();
    QVERIFY(m_form);
    // A default Board gives the starting marks the model begins with.
    const ruk::Board start;
    for (int cell = 1; cell <= kCells; ++cell)
        m_expected << start.mark(cell);
    m_xCount = m_form->xCountLabel();
    m_oCount = m_form->oCountLabel();
    // One watch per bonus rule, reading the X or O count label its trigger names.
    for (const ruk::BonusRule &rule : ruk::bonusRules())
        m_watches.push_back({rule.bonus, rule.trigger, m_form->bonusButton(rule.bonus),
                             rule.trigger.count == ruk::WatchedCount::X ? m_xCount : m_oCount});
    for (int number = 0; number < ruk::kEdgeButtons; ++number)
        m_edges[number] = m_form->edgeButton(number);
    m_picture = m_form->background();
    m_score = m_form->scoreLabel();

    // Connected after the window's own handlers, so each sees the tick's result.
    for (platform::Timer *countTimer : {m_form->xCountTimer(), m_form->countFollowTimer()})
        connect(countTimer, &platform::Timer::tick, this, [this] { followCounts(); });
    connect(m_form->countFollowTimer(), &platform::Timer::tick, this, [this] {
        ++m_scoreTicks;
        bool isNumber = false;
        const int score = m_score->text().toInt(&isNumber);
        if (!isNumber || score < 1)
            m_failures << QStringLiteral("the score read %1 at %2 ms")
                              .arg(m_score->text())
                              .arg(timers().now());
    });
    // The lambdas keep references into m_watches, so the vector must not grow after this point.
    for (Watch &watch : m_watches)
        connect(m_form->triggerTimer(watch.bonus), &platform::Timer::tick, this,
                [this, &watch] { triggerTicked(watch); });

    // One millisecond before the first step lets the timers run once.
    timers().advance(1);
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 edges = 0, hidden = 0, bonusClicks = 0, bonusHits = 0, loads = 0, longWaits = 0;
    for (qint64 step = 1; step <= steps; ++step) {
        // Rolls 0 to 899 click an edge, 900 to 919 the hidden inverter, 920 to 979 the bonus
        // place, and 980 to 999 load a save.
        const int roll = int(random() % 1000);
        // Colours are read after every non-edge step and on every 64th step, as reading them is
        // slow.
        const bool withColours = roll >= 900 || step % 64 == 0;
        if (roll < 900) {
            clickEdge(int(random() % ruk::kEdgeButtons));
            ++edges;
        } else if (roll < 920) {
            clickHiddenInverter();
            ++hidden;
        } else if (roll < 980) {
            // Bonuses used are counted as buttons newly hidden by the click.
            const qsizetype hiddenBefore = std::count_if(m_watches.begin(), m_watches.end(),
                                                         [](const Watch &w) { return !w.visible; });
            clickBonusPlace(random);
            bonusHits += std::count_if(m_watches.begin(), m_watches.end(),
                                       [](const Watch &w) { return !w.visible; })
                         - hiddenBefore;
            ++bonusClicks;
        } else {
            load(m_saves.at(random() % m_saves.size()));
            ++loads;
        }
        if (QTest::currentTestFailed())
            return;
        // Mostly the pace of quick clicks; now and then the player waits long
        // enough for the slowest trigger.
        const int wait = int(random() % 1000);
        // One step in 1000 waits from 1 ms to 61 s; all others wait 1 to 5 ms.
        if (wait == 0) {
            timers().advance(1 + qint64(random() % 61000));
            ++longWaits;
        } else {
            timers().advance(1 + wait % 5);
        }
        checkInvariants(step, withColours);
        if (QTest::currentTestFailed())
            return;
        // Closed dialogs go away; left alone, posted events would pile up and
        // every step would search them. Painting is the window soak's part.
        if (step % 256 == 0) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // No message box may appear during the whole run.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    const double seconds = elapsed.elapsed() / 1000.0;
    qInfo("model soak: %lld steps in %.1f s (%.0f steps/s), %lld ms of virtual time", steps, seconds,
          steps / seconds, timers().now());
    qInfo("  edge clicks %lld, hidden inverter %lld, clicks on the bonus place %lld (%lld bonuses used), "
          "loads %lld, long waits %lld, score ticks %d; peak RSS %ld KiB",
          edges, hidden, bonusClicks, bonusHits, loads, longWaits, m_scoreTicks, peakRssKiB());
}

QTEST_MAIN(TestSoakModel)
#include "tst_soakmodel.moc"
