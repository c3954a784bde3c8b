// Help, history and About windows: designs, keys, the blinking caption and the notice's lines.
#include "desktop/programs.h"
#include "forms/messagebox.h"
#include "gametest.h"
#include "windows/aboutwindow.h"
#include "windows/textwindows.h"

#include <QPlainTextEdit>
#include <QTextLayout>

using namespace gametest;

// Starting programs always fails here and messages go to m_messages instead of a box, so the tests
// can read what the player would be told.
class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        // With no program ever started, System Info must fall back to its message.
        platform::setProgramStarter([](const QString &) { return false; });
        platform::setMessageSink([this](const QString &text) { m_messages.append(text); });
    }
    void cleanup()
    {
        tearDownWindows();
        // Messages are cleared after each test so counts in the next start from zero.
        m_messages.clear();
    }

    void designs_data();
    void designs();
    void helpStartsInItsText();
    void zpetBringsTheMainWindowBack();
    void budizAndOkCloseOnlyTheirWindow();
    void editsAreLostOnClose();
    void historyHeadingLiesAboveThePicture();
    void aboutCaptionBlinks();
    void aboutKeys();
    void titleAndNoticeBreakIntoTheirLines();

private:
    // Texts passed to the message sink, in the order they arrive.
    QStringList m_messages;
};

void TestInfoWindows::designs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("inTaskbar");
    QTest::addColumn<ControlOf>("focused");
    // Geometry is given in twips; help and history have a yellow ground and appear in the taskbar,
    // About a dark blue ground and does not.
    QTest::newRow("help") << ruk::HelpWindow::windowName << "Jak hrát ?" << platform::twipsRect(6195, 1875, 4680, 3195)
                          << QColor(Qt::yellow) << true << controlOf<ruk::HelpWindow, &ruk::HelpWindow::textBox>();
    QTest::newRow("history") << ruk::HistoryWindow::windowName << "History:" << platform::twipsRect(3735, 2505, 5325, 3600)
                             << QColor(Qt::yellow) << true << controlOf<ruk::HistoryWindow, &ruk::HistoryWindow::closeButton>();
    QTest::newRow("about") << ruk::AboutWindow::windowName << "O programu RUK"
                           << platform::twipsRect(2340, 1935, 4920, 3645) << QColor(0x00, 0x00, 0xC0)
                           << false << controlOf<ruk::AboutWindow, &ruk::AboutWindow::okButton>();
}

void TestInfoWindows::designs()
{
    QFETCH(QString, window);
    showMain();
    platform::Form *form = windows().show(window);
    QTEST(form->windowTitle(), "caption");
    QTEST(form->geometry(), "geometry");
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QTEST(form->palette().color(QPalette::Window), "back");
    QTEST(form->windowType() == Qt::Window, "inTaskbar");
    // No close, minimise or maximise button and no system menu: the windows close only through
    // their own buttons and keys.
    QVERIFY(!(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QFETCH(ControlOf, focused);
    // The control expected to hold the focus is found through the row's ControlOf accessor.
    QCOMPARE(form->focusWidget(), focused(form));
}

void TestInfoWindows::helpStartsInItsText()
{
    showMain();
    ruk::HelpWindow *help = show<ruk::HelpWindow>();
    QPlainTextEdit *text = help->textBox();
    QVERIFY(text);
    QCOMPARE(help->focusWidget(), text);
    // The help text can be edited, though such edits last only until the window closes.
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The box shows the lines with plain line breaks.
    QString shown = ruk::HelpWindow::helpText();
    // The box stores line breaks as plain LF, so the CR LF pairs of the source text are replaced
    // before comparing.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text->toPlainText(), shown);
    QCOMPARE(text->document()->blockCount(), 15); // 14 lines and the empty one after the last break
    QCOMPARE(help->closeButton()->text(), QStringLiteral("Zpět"));
}

void TestInfoWindows::zpetBringsTheMainWindowBack()
{
    ruk::MainWindow *main = showMain();
    ruk::HelpWindow *help = show<ruk::HelpWindow>();
    // Waiting until help is active makes the later return of activation to the main window
    // something the test can observe.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    click(help->closeButton());
    QVERIFY(!windows().find(ruk::HelpWindow::windowName));
    QCOMPARE(mainWindow(), main); // brought back, not built anew
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

void TestInfoWindows::budizAndOkCloseOnlyTheirWindow()
{
    showMain();
    // Help is opened first in each round, so closing History or About must leave both help and the
    // main window open.
    for (const QString &name : {ruk::HistoryWindow::windowName, ruk::AboutWindow::windowName}) {
        windows().show(ruk::HelpWindow::windowName);
        platform::Form *form = windows().show(name);
        click(name == ruk::HistoryWindow::windowName ? qobject_cast<ruk::HistoryWindow *>(form)->closeButton()
                                                      : qobject_cast<ruk::AboutWindow *>(form)->okButton());
        QVERIFY2(!windows().find(name), qPrintable(name));
        QVERIFY(windows().find(ruk::HelpWindow::windowName));
        QVERIFY(mainWindow());
    }
    // Closing these windows shows no message.
    QVERIFY(m_messages.isEmpty());
}

void TestInfoWindows::editsAreLostOnClose()
{
    showMain();
    for (const QString &name : {ruk::HelpWindow::windowName, ruk::HistoryWindow::windowName}) {
        platform::Form *form = windows().show(name);
        // Both help and history are TextWindow, so one cast reaches either text box.
        QPlainTextEdit *text = qobject_cast<ruk::TextWindow *>(form)->textBox();
        const QString designed = text->toPlainText();
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("abc"));
        QVERIFY(text->toPlainText() != designed);
        windows().close(name);
        // Posted deferred deletions are delivered so that a window scheduled for deletion is gone
        // before it is shown again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        text = qobject_cast<ruk::TextWindow *>(windows().show(name))->textBox();
        QCOMPARE(text->toPlainText(), designed);
    }
}

void TestInfoWindows::historyHeadingLiesAboveThePicture()
{
    showMain();
    ruk::HistoryWindow *history = show<ruk::HistoryWindow>();
    QLabel *heading = history->headingLabel();
    QCOMPARE(heading->text(), QStringLiteral("O historii programu:"));
    QCOMPARE(letterColour(heading), QColor(Qt::red));
    QVERIFY(!history->background()->pixmap().isNull());
    // What the player sees where the heading's letters are is the heading.
    QCOMPARE(history->childAt(platform::twipsPoint(240 + 60, 120 + 120)), heading);
    QCOMPARE(history->textBox()->toolTip(),
             QStringLiteral("Zde je text, kde se dozvíte něco o historii programu."));
    QCOMPARE(history->closeButton()->toolTip(), QStringLiteral("Vrátí vás zpět"));
}

void TestInfoWindows::aboutCaptionBlinks()
{
    showMain();
    timers().advance(123); // the blink counts from the window's creation, not from the program's
    ruk::AboutWindow *about = show<ruk::AboutWindow>();
    // With 123 ms already gone before creation, the caption still shows at 749 ms and turns blank
    // at 750, counting from the window's creation.
    QCOMPARE(about->blinkTimer()->interval(), 750);
    const QString caption = QStringLiteral("O programu RUK");
    QCOMPARE(about->windowTitle(), caption);
    timers().advance(749);
    QCOMPARE(about->windowTitle(), caption);
    timers().advance(1);
    QCOMPARE(about->windowTitle(), QStringLiteral(" "));
    timers().advance(750);
    QCOMPARE(about->windowTitle(), caption);
    // Any other caption is left alone.
    about->setWindowTitle(QStringLiteral("jiný"));
    timers().advance(750);
    QCOMPARE(about->windowTitle(), QStringLiteral("jiný"));

    // A new opening starts with the caption shown.
    about->setWindowTitle(QStringLiteral(" "));
    windows().close(ruk::AboutWindow::windowName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(windows().show(ruk::AboutWindow::windowName)->windowTitle(), caption);
}

void TestInfoWindows::aboutKeys()
{
    showMain();
    ruk::AboutWindow *about = show<ruk::AboutWindow>();
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QCOMPARE(about->sysInfoButton()->text(), QStringLiteral("&System Info..."));

    // Alt+S presses "System Info...": nothing is installed here, so the box follows.
    QTest::keyClick(about->focusWidget(), Qt::Key_S, Qt::AltModifier);
    // Waits until the sink has received exactly the unavailable text; the About window stays open
    // afterwards.
    QTRY_COMPARE(m_messages, QStringList{ruk::kSysInfoUnavailable});
    QVERIFY(windows().find(ruk::AboutWindow::windowName));

    // Esc presses OK wherever the focus is.
    about->sysInfoButton()->setFocus();
    QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!windows().find(ruk::AboutWindow::windowName));

    // Enter presses OK, which has the focus at the start.
    about = show<ruk::AboutWindow>();
    QCOMPARE(about->focusWidget(), about->okButton());
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!windows().find(ruk::AboutWindow::windowName));
    // Esc and Enter closed the window without adding a message: only the one from Alt+S is there.
    QCOMPARE(m_messages.size(), 1);
}

namespace {
// Where the lines of a word-wrapped label begin, laid out as the label does.
QList<int> lineStarts(const QLabel *label)
{
    // The label's text is laid out with its font, wrapped at word boundaries to the width of its
    // contents, so line starts match what the label shows.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each new line is given the full contents width before its start is read.
        line.setLineWidth(label->contentsRect().width());
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}
} // namespace

void TestInfoWindows::titleAndNoticeBreakIntoTheirLines()
{
    showMain();
    ruk::AboutWindow *about = show<ruk::AboutWindow>();

    QLabel *title = about->titleLabel();
    // The title wraps into two lines, the second starting at character 74.
    QCOMPARE(lineStarts(title), (QList<int>{0, 3 + 71}));

    // Each run of blanks ends its line, so the notice's pieces start lines.
    QLabel *notice = about->disclaimerLabel();
    const QString text = notice->text();
    const QList<int> starts = lineStarts(notice);
    QStringList lines;
    // Each line's text runs from its start to the next start or to the end; the lines are only
    // used to explain a failure.
    for (int k = 0; k < starts.size(); ++k)
        lines.append(text.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : text.size()) - starts[k]));
    int piece = 0;
    // The runs of 62, 47 and 62 blanks are searched in order, each after the one before; a run
    // found at index 100 of 62 blanks must have a line starting at 162.
    for (const int blanks : {62, 47, 62}) {
        piece = text.indexOf(QString(blanks, QLatin1Char(' ')), piece) + blanks;
        QVERIFY2(starts.contains(piece), qPrintable(lines.join(QLatin1Char('|'))));
    }
    // All of it fits in the label.
    QFontMetrics metrics(notice->font());
    // Every line times the font's line spacing must fit the label's height, so no line is cut off.
    QVERIFY(starts.size() * metrics.lineSpacing() <= notice->height());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
