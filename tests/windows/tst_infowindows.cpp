// Help, history and About windows: designs, keys, the blinking caption and the notice's lines.
#include "gametest.h"
#include "platform/messagebox.h"
#include "platform/programs.h"
#include "windows/form4.h"
#include "windows/formhlp.h"
#include "windows/frmabout.h"
#include "windows/windownames.h"

#include <QPlainTextEdit>
#include <QTextLayout>

using namespace gametest;
namespace window = ruk::window;

class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        platform::setProgramStarter([](const QString &) { return false; });
        platform::setMessageSink([this](const QString &text) { m_messages.append(text); });
    }
    void cleanup()
    {
        tearDownWindows();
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
    QStringList m_messages;
};

void TestInfoWindows::designs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("inTaskbar");
    QTest::addColumn<QString>("focused");
    QTest::newRow("help") << window::FormHlp << "Jak hrát ?" << platform::twipsRect(6195, 1875, 4680, 3195)
                          << QColor(Qt::yellow) << true << "Text1";
    QTest::newRow("history") << window::Form4 << "History:" << platform::twipsRect(3735, 2505, 5325, 3600)
                             << QColor(Qt::yellow) << true << "Command1";
    QTest::newRow("about") << window::frmAbout << "O programu RUK"
                           << platform::twipsRect(2340, 1935, 4920, 3645) << QColor(0x00, 0x00, 0xC0)
                           << false << "cmdOK";
}

void TestInfoWindows::designs()
{
    QFETCH(QString, window);
    showMain();
    platform::Form *form = windows().show(window);
    QTEST(form->windowTitle(), "caption");
    QTEST(form->geometry(), "geometry");
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QTEST(form->palette().color(QPalette::Window), "back");
    QTEST(form->windowType() == Qt::Window, "inTaskbar");
    QVERIFY(!(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QTEST(form->focusWidget()->objectName(), "focused");
}

void TestInfoWindows::helpStartsInItsText()
{
    showMain();
    platform::Form *help = windows().show(window::FormHlp);
    auto *text = help->controlAs<QPlainTextEdit>(QStringLiteral("Text1"));
    QVERIFY(text);
    QCOMPARE(help->focusWidget(), text);
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The box shows the lines with plain line breaks.
    QString shown = ruk::FormHlp::helpText();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text->toPlainText(), shown);
    QCOMPARE(text->document()->blockCount(), 15); // 14 lines and the empty one after the last break
    QCOMPARE(help->button(QStringLiteral("Command1"))->text(), QStringLiteral("Zpět"));
}

void TestInfoWindows::zpetBringsTheMainWindowBack()
{
    ruk::MainWindow *main = showMain();
    platform::Form *help = windows().show(window::FormHlp);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    click(help, QStringLiteral("Command1"));
    QVERIFY(!windows().find(window::FormHlp));
    QCOMPARE(mainWindow(), main); // brought back, not built anew
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

void TestInfoWindows::budizAndOkCloseOnlyTheirWindow()
{
    showMain();
    for (const QString &name : {window::Form4, window::frmAbout}) {
        windows().show(window::FormHlp);
        platform::Form *form = windows().show(name);
        click(form, name == window::Form4 ? QStringLiteral("Command1") : QStringLiteral("cmdOK"));
        QVERIFY2(!windows().find(name), qPrintable(name));
        QVERIFY(windows().find(window::FormHlp));
        QVERIFY(mainWindow());
    }
    QVERIFY(m_messages.isEmpty());
}

void TestInfoWindows::editsAreLostOnClose()
{
    showMain();
    for (const QString &name : {window::FormHlp, window::Form4}) {
        platform::Form *form = windows().show(name);
        auto *text = form->controlAs<QPlainTextEdit>(QStringLiteral("Text1"));
        const QString designed = text->toPlainText();
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("abc"));
        QVERIFY(text->toPlainText() != designed);
        windows().close(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        text = windows().show(name)->controlAs<QPlainTextEdit>(QStringLiteral("Text1"));
        QCOMPARE(text->toPlainText(), designed);
    }
}

void TestInfoWindows::historyHeadingLiesAboveThePicture()
{
    showMain();
    platform::Form *history = windows().show(window::Form4);
    QLabel *heading = history->label(QStringLiteral("Label1"));
    QCOMPARE(heading->text(), QStringLiteral("O historii programu:"));
    QCOMPARE(letterColour(heading), QColor(Qt::red));
    QVERIFY(!history->label(QStringLiteral("Image1"))->pixmap().isNull());
    // What the player sees where the heading's letters are is the heading.
    QCOMPARE(history->childAt(platform::twipsPoint(240 + 60, 120 + 120)), heading);
    QCOMPARE(history->control(QStringLiteral("Text1"))->toolTip(),
             QStringLiteral("Zde je text, kde se dozvíte něco o historii programu."));
    QCOMPARE(history->button(QStringLiteral("Command1"))->toolTip(), QStringLiteral("Vrátí vás zpět"));
}

void TestInfoWindows::aboutCaptionBlinks()
{
    showMain();
    timers().advance(123); // the blink counts from the window's creation, not from the program's
    platform::Form *about = windows().show(window::frmAbout);
    QCOMPARE(about->timer(QStringLiteral("Timer1"))->interval(), 750);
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
    windows().close(window::frmAbout);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(windows().show(window::frmAbout)->windowTitle(), caption);
}

void TestInfoWindows::aboutKeys()
{
    showMain();
    platform::Form *about = windows().show(window::frmAbout);
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QCOMPARE(about->button(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));

    // Alt+S presses "System Info...": nothing is installed here, so the box follows.
    QTest::keyClick(about->focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(m_messages, QStringList{ruk::kSysInfoUnavailable});
    QVERIFY(windows().find(window::frmAbout));

    // Esc presses OK wherever the focus is.
    about->button(QStringLiteral("cmdSysInfo"))->setFocus();
    QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!windows().find(window::frmAbout));

    // Enter presses OK, which has the focus at the start.
    about = windows().show(window::frmAbout);
    QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!windows().find(window::frmAbout));
    QCOMPARE(m_messages.size(), 1);
}

namespace {
// Where the lines of a word-wrapped label begin, laid out as the label does.
QList<int> lineStarts(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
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
    platform::Form *about = windows().show(window::frmAbout);

    QLabel *title = about->label(QStringLiteral("lblTitle"));
    QCOMPARE(lineStarts(title), (QList<int>{0, 3 + 71}));

    // Each run of blanks ends its line, so the notice's pieces start lines.
    QLabel *notice = about->label(QStringLiteral("lblDisclaimer"));
    const QString text = notice->text();
    const QList<int> starts = lineStarts(notice);
    QStringList lines;
    for (int k = 0; k < starts.size(); ++k)
        lines.append(text.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : text.size()) - starts[k]));
    int piece = 0;
    for (const int blanks : {62, 47, 62}) {
        piece = text.indexOf(QString(blanks, QLatin1Char(' ')), piece) + blanks;
        QVERIFY2(starts.contains(piece), qPrintable(lines.join(QLatin1Char('|'))));
    }
    // All of it fits in the label.
    QFontMetrics metrics(notice->font());
    QVERIFY(starts.size() * metrics.lineSpacing() <= notice->height());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
