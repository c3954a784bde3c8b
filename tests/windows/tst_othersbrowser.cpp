// Others browser and end-of-list window: paging the others file one record a click.
#include "scoretest.h"

using namespace gametest;
using namespace scoretest;

namespace {
// Both are references to the window classes' own name constants, so every windows().find below
// looks a window up by whatever those constants hold.
const QString &kBrowser = ruk::OthersWindow::windowName;
const QString &kEnd = ruk::EndOfListWindow::windowName;
// A plain relative name: writeBytes, QFile::exists and QFile::remove all take it unchanged, so
// each test's writes and checks land on the same file.
const QString kOthers = QStringLiteral("nejost.dat");

QString shown(ruk::OthersWindow *browser)
{
    return browser->recordLabel()->text();
}

// The counter runs one ahead of the record shown. The first record shows "2", and after the click
// past the last of three records it shows "4".
QString counter(ruk::OthersWindow *browser)
{
    return browser->counterLabel()->text();
}

// Next is the only way to page, so its enabled state tells whether more paging is possible. It
// goes off at the end of the list and when nothing could be read.
bool canPage(ruk::OthersWindow *browser)
{
    return browser->nextButton()->isEnabled();
}
} // namespace

class TestOthersBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    // Each test gets a fresh scratch WindowScope, and cleanup destroys it before the next test
    // builds another.
    void init() { m_scope.emplace(WindowScope::Folder::Scratch); }
    void cleanup() { m_scope.reset(); }

    void paging_data();
    void paging();
    void nothingToShow_data();
    void nothingToShow();
    void counterHidesUnderOk();
    void budizClosesBoth();
    void okLeavesEndWindowOpen();
    void fileGoneWhilePaging();
    void fileShrankWhilePaging();
    void reopeningStartsAtTheFirstRecord();

private:
    // Held in an optional so the scope can be built in init and destroyed in cleanup instead of
    // living as long as the test object.
    std::optional<WindowScope> m_scope;
};

void TestOthersBrowser::paging_data()
{
    // Raw bytes go to disk exactly as given, so a row can also test line endings that recordLines
    // would not produce.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("records"); // what the browser shows, in order
    QTest::newRow("three names") << recordLines({"Adam", "Běla", "Čeněk"})
                                 << QStringList{"Adam", "Běla", "Čeněk"};
    QTest::newRow("one name") << recordLines({"Adam"}) << QStringList{"Adam"};
    QTest::newRow("empty record") << recordLines({"Adam", "", "Čeněk"})
                                  << QStringList{"Adam", "", "Čeněk"};
    // One line with a comma pages as two records, so the browser shows three records from two
    // lines.
    QTest::newRow("comma makes two") << recordLines({"Novák, Jan", "Eva"})
                                     << QStringList{"Novák", "Jan", "Eva"};
    // The last line has no CRLF and is still read as a record.
    QTest::newRow("no last line end") << QByteArray("Adam\r\nEva") << QStringList{"Adam", "Eva"};
}

void TestOthersBrowser::paging()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, records);
    writeBytes(kOthers, file);
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    // Right after opening, the first record shows with the counter at "2" and no click yet.
    QCOMPARE(shown(browser), records.first());
    QCOMPARE(counter(browser), QStringLiteral("2"));
    QCOMPARE(letterColour(browser->recordLabel()), QColor(Qt::black));
    // Each click moves one record: with three records, clicks for records 2 and 3 give counters
    // "3" and "4", and Next stays enabled until one more click.
    for (int record = 2; record <= records.size(); ++record) {
        click(browser->nextButton());
        QCOMPARE(shown(browser), records.at(record - 1));
        QCOMPARE(counter(browser), QString::number(record + 1));
        QVERIFY(canPage(browser));
        QVERIFY(!windows().find(kEnd));
    }
    // The click past the last record ends the browsing and leaves the last one showing.
    click(browser->nextButton());
    // One click past the last record brings no new text. The counter reaches records.size() + 1,
    // for example "4" for three records.
    QCOMPARE(shown(browser), records.last());
    QCOMPARE(counter(browser), QString::number(records.size() + 1));
    QVERIFY(!canPage(browser));
    // Only that extra click opens the end-of-list window; the loop above checked it stayed closed
    // until then.
    ruk::EndOfListWindow *end = find<ruk::EndOfListWindow>();
    QVERIFY(end && end->isVisible());
    QCOMPARE(windows().find(kBrowser), browser);
    // Focus left the disabled button for "Ok", so Enter still closes the browser.
    QCOMPARE(browser->focusWidget(), browser->okButton());
}

void TestOthersBrowser::nothingToShow_data()
{
    // QByteArray() is null while QByteArray("") is empty but not null, so only the "missing" row
    // skips writing the file.
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("only blanks") << QByteArray("   ");
}

void TestOthersBrowser::nothingToShow()
{
    QFETCH(QByteArray, file);
    if (!file.isNull())
        writeBytes(kOthers, file);
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    // With nothing readable the browser shows the error text in red instead of a record, and Next
    // starts disabled.
    QCOMPARE(shown(browser), QStringLiteral("Chyba !!!!"));
    QCOMPARE(letterColour(browser->recordLabel()), QColor(Qt::red));
    QVERIFY(!canPage(browser));
    QVERIFY(!windows().find(kEnd));
    QCOMPARE(browser->focusWidget(), browser->okButton());
    click(browser->okButton());
    QVERIFY(!windows().find(kBrowser));
    // The file exists afterwards only if the row wrote it, so opening the browser never creates
    // the file.
    QCOMPARE(QFile::exists(kOthers), !file.isNull()); // looking creates nothing
}

void TestOthersBrowser::counterHidesUnderOk()
{
    writeBytes(kOthers, recordLines({"Adam", "Běla"}));
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    QWidget *counterLabel = browser->counterLabel();
    QWidget *ok = browser->okButton();
    QVERIFY(counterLabel->isVisibleTo(browser));
    // Ok's rectangle fully contains the counter, and childAt at both corners returns Ok. The
    // counter is shown but covered, and clicks there reach Ok.
    QVERIFY(ok->geometry().contains(counterLabel->geometry()));
    for (const QPoint corner : {counterLabel->geometry().topLeft(), counterLabel->geometry().bottomRight()})
        QCOMPARE(browser->childAt(corner), ok);
    // With a second record to show, focus starts on Next. In nothingToShow, where Next is
    // disabled, it starts on Ok.
    QCOMPARE(browser->focusWidget(), browser->nextButton());
    QCOMPARE(browser->recordLabel()->geometry(), QRect(8, 8, 233, 25));
}

void TestOthersBrowser::budizClosesBoth()
{
    writeBytes(kOthers, recordLines({"Adam"}));
    showMain();
    ruk::TopFiveWindow *top = show<ruk::TopFiveWindow>();
    click(top->othersButton());
    ruk::OthersWindow *browser = find<ruk::OthersWindow>();
    QVERIFY(browser);
    click(browser->nextButton());
    ruk::EndOfListWindow *end = find<ruk::EndOfListWindow>();
    QVERIFY(end);
    QCOMPARE(end->focusWidget(), end->okButton());
    // When opened through the top-five window, Ok on the end window closes the browser too, while
    // the top-five window stays.
    click(end->okButton());
    QVERIFY(!windows().find(kEnd));
    QVERIFY(!windows().find(kBrowser));
    QCOMPARE(windows().find(ruk::TopFiveWindow::windowName), top);
}

void TestOthersBrowser::okLeavesEndWindowOpen()
{
    writeBytes(kOthers, recordLines({"Adam"}));
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    click(browser->nextButton());
    // The browser is closed first here, and the end window outlives it.
    click(browser->okButton());
    QVERIFY(!windows().find(kBrowser));
    ruk::EndOfListWindow *end = find<ruk::EndOfListWindow>();
    QVERIFY(end);
    click(end->okButton()); // the browser is gone already
    QVERIFY(!windows().find(kEnd));
}

void TestOthersBrowser::fileGoneWhilePaging()
{
    writeBytes(kOthers, recordLines({"Adam", "Běla", "Čeněk"}));
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    click(browser->nextButton());
    // The file is removed after the second record is showing, so the next click has nothing left
    // to read.
    QVERIFY(QFile::remove(kOthers));
    click(browser->nextButton());
    // The failed read keeps "Běla" with counter "3" and ends the browsing as if the list had run
    // out.
    QCOMPARE(shown(browser), QStringLiteral("Běla"));
    QCOMPARE(counter(browser), QStringLiteral("3"));
    QVERIFY(!canPage(browser));
    QVERIFY(windows().find(kEnd));
}

void TestOthersBrowser::fileShrankWhilePaging()
{
    writeBytes(kOthers, recordLines({"Adam", "Běla", "Čeněk", "Dáša"}));
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    click(browser->nextButton());
    click(browser->nextButton());
    QCOMPARE(shown(browser), QStringLiteral("Čeněk"));
    // The file now has two records, and the browser is at record three, past the new end.
    writeBytes(kOthers, recordLines({"Eva", "Franta"}));
    click(browser->nextButton());
    // The counter still advances to "4", but the text is the new file's last record.
    QCOMPARE(shown(browser), QStringLiteral("Franta")); // the last record the file still has
    QCOMPARE(counter(browser), QStringLiteral("4"));
    QVERIFY(!canPage(browser));
    QVERIFY(windows().find(kEnd));
}

void TestOthersBrowser::reopeningStartsAtTheFirstRecord()
{
    writeBytes(kOthers, recordLines({"Adam", "Běla", "Čeněk"}));
    showMain();
    ruk::OthersWindow *browser = show<ruk::OthersWindow>();
    click(browser->nextButton());
    // Showing it again while open only brings it to the front.
    QCOMPARE(windows().show(kBrowser), browser);
    QCOMPARE(shown(browser), QStringLiteral("Běla"));
    click(browser->okButton());
    // This flushes the pending deferred delete so the closed browser is really gone before show is
    // called again. The new window then starts at "Adam" with counter "2".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    browser = show<ruk::OthersWindow>();
    QCOMPARE(shown(browser), QStringLiteral("Adam"));
    QCOMPARE(counter(browser), QStringLiteral("2"));
}

QTEST_MAIN(TestOthersBrowser)
#include "tst_othersbrowser.moc"
