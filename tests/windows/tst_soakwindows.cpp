// Windows made and destroyed over and over: new games and every other window opened and closed leave nothing behind.
#include "common/scratchdir.h"
#include "forms/messagebox.h"
#include "gametest.h"
#include "soak.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QPointer>
#include <malloc.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live heap bytes; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace gametest;
using ruk::MainWindow;

namespace {

qsizetype openFileDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

// Bytes the program holds on the heap now, by whichever allocator is in use.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList openWindows()
{
    QStringList open;
    for (const QString &name : ruk::allWindowNames())
        if (windows().find(name))
            open << name;
    return open;
}

// The offscreen platform cannot stack windows and says so at each showing of
// a window that asks to be on top; a thousand of them would bury the figures.
QtMessageHandler g_testMessages = nullptr;
void dropRaiseNotices(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text != QLatin1String("This plugin does not support raise()"))
        g_testMessages(type, context, text);
}

} // namespace

class TestSoakWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        g_testMessages = qInstallMessageHandler(dropRaiseNotices);
    }
    void cleanup() { tearDownWindows(); }

    void windowsComeAndGoWithoutTrace();

private:
    void newGame();
    void openAndClose(const QString &name);
};

void TestSoakWindows::newGame()
{
    MainWindow *before = mainWindow();
    click(before->newGameButton());
    ruk::NewGameQuestion *question = find<ruk::NewGameQuestion>();
    QVERIFY(question);
    click(question->yesButton());
    deleteClosedWindows();
    MainWindow *after = mainWindow();
    QVERIFY(after);
    timers().advance(3);
    QCOMPARE(counts(after), (QStringList{"42", "39", "3"}));
}

void TestSoakWindows::openAndClose(const QString &name)
{
    QPointer<platform::Form> form = windows().show(name);
    QVERIFY2(form, qPrintable(name));
    // Painted and served like a real window, not only built.
    QCoreApplication::processEvents();
    timers().advance(20);
    // No window lets the desktop close it, so the window layer does.
    windows().close(name);
    deleteClosedWindows();
    QVERIFY2(!windows().find(name), qPrintable(name + " stayed open"));
    QVERIFY2(!form, qPrintable(name + " was closed but not destroyed"));
    QCOMPARE(openWindows(), QStringList{MainWindow::windowName});
}

void TestSoakWindows::windowsComeAndGoWithoutTrace()
{
    const int rounds = std::max(10, int(1000 * soakScale()));
    const int warmUp = std::max(5, rounds / 10);
    qInfo("window soak: %d rounds, %d of them warm-up (RUK_SOAK_SCALE)", rounds, warmUp);

    // The style keeps painted pieces of every new window under fresh keys in
    // the pixmap cache, which fills up to its limit and drops stale keys only
    // every half minute; its ups and downs would hide a leak of a few hundred
    // bytes a window. Without it every paint still runs, only uncached.
    QPixmapCache::setCacheLimit(0);
    testfiles::ScratchDirectory scratch;
    QStringList messages;
    platform::setMessageSink([&messages](const QString &text) { messages << text; });
    QVERIFY(showMain());
    timers().advance(3);

    QStringList others;
    for (const QString &name : ruk::allWindowNames())
        if (name != MainWindow::windowName)
            others << name;

    QElapsedTimer elapsed;
    elapsed.start();
    qsizetype fdsAfterWarmUp = 0;
    qint64 heapAfterWarmUp = 0;
    for (int round = 1; round <= rounds; ++round) {
        newGame();
        for (const QString &name : std::as_const(others))
            openAndClose(name);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        if (round == warmUp) {
            fdsAfterWarmUp = openFileDescriptors();
            heapAfterWarmUp = heapInUse();
        }
        if (round % std::max(1, rounds / 10) == 0)
            qInfo("  round %d: %lld file descriptors, heap %lld bytes", round,
                  qlonglong(openFileDescriptors()), heapInUse());
    }
    const qsizetype fdsAtEnd = openFileDescriptors();
    const qint64 heapAtEnd = heapInUse();
    const double seconds = elapsed.elapsed() / 1000.0;
    const double growthPerRound = double(heapAtEnd - heapAfterWarmUp) / (rounds - warmUp);
    qInfo("window soak: %d new games and %d openings of each of %lld windows in %.1f s", rounds,
          rounds, qlonglong(others.size()), seconds);
    qInfo("  file descriptors %lld after warm-up, %lld at the end; heap %lld -> %lld bytes "
          "(%+.1f per round); peak RSS %ld KiB",
          qlonglong(fdsAfterWarmUp), qlonglong(fdsAtEnd), heapAfterWarmUp, heapAtEnd,
          growthPerRound, peakRssKiB());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY2(fdsAtEnd <= fdsAfterWarmUp, "file descriptors grew");
    // A window that stayed behind would hold kilobytes; hash tables that
    // settle their size may still add a little.
    QVERIFY2(growthPerRound < 2048, qPrintable(QStringLiteral("the heap grew by %1 bytes a round")
                                                   .arg(growthPerRound, 0, 'f', 1)));
}

QTEST_MAIN(TestSoakWindows)
#include "tst_soakwindows.moc"
