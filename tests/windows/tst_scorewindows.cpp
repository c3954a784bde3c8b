// Name entry and the top five: designs, filing the shown score, reading the place files once.
#include "files/filefaults.h"
#include "forms/messagebox.h"
#include "scoretest.h"

#include <QFont>

using namespace gametest;
using namespace scoretest;
using ruk::MainWindow;
using ruk::Bonus;

namespace {
// Puts 22 spaces before the top-five caption text, so its first letter 'T' lands at index 22;
// designs checks that index directly.
QString bigCaption()
{
    return QString(22, QLatin1Char(' ')) + QStringLiteral("Tabulka 5 nejlepších:");
}

// Window names for windows().show and find, bound by reference to each window class's own
// windowName.
const QString &kNameWindow = ruk::NameWindow::windowName;
const QString &kTopFive = ruk::TopFiveWindow::windowName;

// Reads the name labels of places 1 to 5 in order, so the list compares place by place with
// kUnfilledNames or a test row's five names.
QStringList shownNames(ruk::TopFiveWindow *form10)
{
    QStringList names;
    for (int place = 1; place <= 5; ++place)
        names << form10->nameLabel(place)->text();
    return names;
}

// Same as shownNames for the score column, giving five texts in place order.
QStringList shownScores(ruk::TopFiveWindow *form10)
{
    QStringList scores;
    for (int place = 1; place <= 5; ++place)
        scores << form10->scoreLabel(place)->text();
    return scores;
}

// What a top five with no filled places shows: five "NONAME" names and five "0" scores, the same
// texts topFiveRows expects on a fresh window.
const QStringList kUnfilledNames(5, QStringLiteral("NONAME"));
const QStringList kUnfilledScores(5, QStringLiteral("0"));
} // namespace

// init emplaces a WindowScope on the Scratch folder before each test function and cleanup resets
// it afterwards; the tests rely on the current directory holding only files they wrote, e.g.
// noMainWindowFilesNothing expects it empty.
class TestScoreWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    // Emplacing per test function gives each data row its own scope as well, since init and
    // cleanup run around every row.
    void init() { m_scope.emplace(WindowScope::Folder::Scratch); }
    void cleanup() { m_scope.reset(); }

    void designs_data();
    void designs();
    void texts_data();
    void texts();
    void topFiveRows();
    void backgroundBehindTopFive();
    void resizingKeepsPlaces_data();
    void resizingKeepsPlaces();

    void placesFromFiles_data();
    void placesFromFiles();
    void namesAsTyped_data();
    void namesAsTyped();
    void scoreShownAtOkIsFiled();
    void nameWindowFilesOnlyThroughOk();
    void finishAgainKeepsTypedName();
    void openTopFiveOnlyComesToFront();
    void noMainWindowFilesNothing();
    void finishingLeavesTheGame();
    void resultThatCannotBeWrittenIsLostQuietly();

private:
    // Held in an optional so its lifetime follows init and cleanup rather than the test object's.
    std::optional<WindowScope> m_scope;
};

// One row per window: its caption, client geometry, background colour, whether it can be resized,
// and which control must hold focus when it opens.
void TestScoreWindows::designs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("inner");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<ControlOf>("focused");
    // The name and top-five windows use the platform's button-face colour; the others and
    // end-of-list rows expect plain green.
    const QColor face = QColor::fromRgb(platform::kSystemButtonFace);
    QTest::newRow("name") << kNameWindow << "Jméno" << QRect(331, 312, 198, 79) << face << false
                           << controlOf<ruk::NameWindow, &ruk::NameWindow::nameBox>();
    QTest::newRow("top five") << kTopFive << bigCaption() << QRect(291, 251, 312, 170) << face << true
                            << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::othersButton>();
    QTest::newRow("others") << ruk::OthersWindow::windowName << "Ostatní" << QRect(271, 292, 209, 83)
                            << QColor(Qt::green) << true
                            << controlOf<ruk::OthersWindow, &ruk::OthersWindow::nextButton>();
    QTest::newRow("end of list") << ruk::EndOfListWindow::windowName << "Chyba:" << QRect(372, 394, 151, 77) << QColor(Qt::green)
                        << false << controlOf<ruk::EndOfListWindow, &ruk::EndOfListWindow::okButton>();
}

void TestScoreWindows::designs()
{
    QFETCH(QString, window);
    QFETCH(bool, sizable);
    // Every row writes the same one-record nejost.dat before showing its window, so all four
    // windows open over the same file state.
    writeBytes(QStringLiteral("nejost.dat"), recordLines({QStringLiteral("Pepa")}));
    showMain();
    platform::Form *form = windows().show(window);
    QVERIFY(form);
    QTEST(form->windowTitle(), "title");
    QTEST(form->geometry(), "inner");
    QTEST(form->palette().color(QPalette::Window), "back");
    // A fixed-size window has equal minimum and maximum sizes, so equality must hold exactly when
    // the row is not sizable.
    QCOMPARE(form->minimumSize() == form->maximumSize(), !sizable);
    QCOMPARE(form->windowType(), Qt::Tool); // kept out of the task bar
    // None of the title-bar buttons or the system menu may be offered.
    QVERIFY(!(form->windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    // focused maps the shown form to the control expected to have focus, so one column can name
    // controls of different window classes.
    QFETCH(ControlOf, focused);
    QVERIFY(form->focusWidget());
    QCOMPARE(form->focusWidget(), focused(form));
    // Checks the caption's padding itself, whatever window the row shows.
    QCOMPARE(bigCaption().indexOf(QLatin1Char('T')), 22);
}

// Each row names a control, its expected text and its tooltip; picture-only controls carry an
// empty text that texts does not compare.
void TestScoreWindows::texts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("name Ok") << kNameWindow << controlOf<ruk::NameWindow, &ruk::NameWindow::okButton>() << "Ok"
        << "Potvrdí jméno a uloží ho do databáze osob, které tuto hru někdy hráli.";
    QTest::newRow("name name") << kNameWindow << controlOf<ruk::NameWindow, &ruk::NameWindow::nameBox>() << "NONAME" << "Zde zadej své jméno";
    QTest::newRow("name prompt") << kNameWindow << controlOf<ruk::NameWindow, &ruk::NameWindow::promptLabel>() << "Zde zadej své jméno" << "";
    QTest::newRow("top five Ok") << kTopFive << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::okButton>() << "Ok" << "Ok.... Co dodat ???";
    QTest::newRow("top five Ostatní") << kTopFive << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::othersButton>() << "Ostatní" << "";
    QTest::newRow("top five wishes") << kTopFive << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::congratulationLabel>() << "Blahopřejeme 5 nejlepším."
                                   << "Text - Blahopřejeme 5 nejlepším";
    QTest::newRow("top five icon") << kTopFive << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::cup>() << "" << "Blahopřejeme 5 nejlepším !!!";
    QTest::newRow("top five backdrop") << kTopFive << controlOf<ruk::TopFiveWindow, &ruk::TopFiveWindow::background>() << "" << "";
    QTest::newRow("others Ok") << ruk::OthersWindow::windowName << controlOf<ruk::OthersWindow, &ruk::OthersWindow::okButton>() << "Ok" << "Oukej !!";
    QTest::newRow("others Další") << ruk::OthersWindow::windowName << controlOf<ruk::OthersWindow, &ruk::OthersWindow::nextButton>() << "Další" << "Další hráč z databáze.";
    QTest::newRow("others counter") << ruk::OthersWindow::windowName << controlOf<ruk::OthersWindow, &ruk::OthersWindow::counterLabel>() << "2" << "";
    QTest::newRow("end of list Budiž") << ruk::EndOfListWindow::windowName << controlOf<ruk::EndOfListWindow, &ruk::EndOfListWindow::okButton>() << "Budiž" << "";
    QTest::newRow("end of list text") << ruk::EndOfListWindow::windowName << controlOf<ruk::EndOfListWindow, &ruk::EndOfListWindow::messageLabel>() << "Jsi na konci databáze...." << "";
    QTest::newRow("end of list icon") << ruk::EndOfListWindow::windowName << controlOf<ruk::EndOfListWindow, &ruk::EndOfListWindow::icon>() << "" << "";
}

void TestScoreWindows::texts()
{
    QFETCH(QString, window);
    QFETCH(ControlOf, control);
    QFETCH(QString, text);
    writeBytes(QStringLiteral("nejost.dat"), recordLines({QStringLiteral("Pepa")}));
    showMain();
    QWidget *widget = control(windows().show(window));
    QVERIFY(widget);
    QTEST(widget->toolTip(), "tooltip");
    // The text is read according to the widget's type; a label holding a pixmap has only its
    // tooltip checked, while a label without one is compared, so an empty expected text means it
    // must really be empty.
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(box->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget); label && label->pixmap().isNull())
        QCOMPARE(label->text(), text);
}

// Checks the three labels of each of the five rows for position, default text, tooltip, red
// letters and transparency, then the wishes label, the cup and the end-of-list window's label and
// icon.
void TestScoreWindows::topFiveRows()
{
    showMain();
    ruk::TopFiveWindow *form = show<ruk::TopFiveWindow>();
    for (int place = 1; place <= 5; ++place) {
        // Rows start 120 twips down and step 240 twips each: place 1 at 120, place 3 at 600, place
        // 5 at 1080, converted to pixels.
        const int y = platform::twipsToPixels(120 + 240 * (place - 1));
        const struct {
            QLabel *label;
            int x, width, height;
            QString text, tooltip;
        } row[] = {
            {form->rankLabel(place), 16, 33, 25, QStringLiteral("%1.").arg(place), QStringLiteral("Pořadí")},
            {form->nameLabel(place), 32, 257, 17, QStringLiteral("NONAME"), QStringLiteral("Jméno hráče")},
            {form->scoreLabel(place), 224, 81, 17, QStringLiteral("0"), QString()},
        };
        for (const auto &cell : row) {
            QLabel *label = cell.label;
            QVERIFY(label);
            QCOMPARE(label->geometry(), QRect(cell.x, y, cell.width, cell.height));
            QCOMPARE(label->text(), cell.text);
            QCOMPARE(label->toolTip(), cell.tooltip);
            QCOMPARE(letterColour(label), QColor(Qt::red));
            QVERIFY(!label->autoFillBackground()); // transparent over the picture
        }
    }
    QLabel *wishes = form->congratulationLabel();
    QCOMPARE(letterColour(wishes), QColor(Qt::red));
    QVERIFY(!wishes->autoFillBackground());
    QVERIFY(wishes->font().bold());
    QVERIFY(wishes->font().underline());
    // Font sizes are given in points and converted, so the check follows the platform's
    // point-to-pixel ratio.
    QCOMPARE(wishes->font().pixelSize(), platform::pointsToPixels(9.75));
    QCOMPARE(form->cup()->geometry(), QRect(32, 128, 32, 32));
    QVERIFY(!form->cup()->pixmap().isNull());

    // The end-of-list message is also red and bold but, unlike the wishes, not underlined and
    // smaller.
    ruk::EndOfListWindow *jo = show<ruk::EndOfListWindow>();
    QLabel *end = jo->messageLabel();
    QCOMPARE(letterColour(end), QColor(Qt::red));
    QVERIFY(end->font().bold());
    QVERIFY(!end->font().underline());
    QCOMPARE(end->font().pixelSize(), platform::pointsToPixels(8.25));
    QCOMPARE(jo->icon()->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!jo->icon()->pixmap().isNull());
}

void TestScoreWindows::backgroundBehindTopFive()
{
    MainWindow *main = showMain();
    // "Uni Picture Bonus" moves the picture far out of the main window; it is still there to copy.
    showBonusNow(main->game(), Bonus::RemoveBackground);
    // Taking the background away in the main window must not stop the top five from copying its
    // picture.
    click(main->bonusButton(Bonus::RemoveBackground));
    ruk::TopFiveWindow *form = show<ruk::TopFiveWindow>();
    QLabel *backdrop = form->background();
    // The backdrop fills the whole 640 by 450 client area from the origin.
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 640, 450));
    // The copy is compared pixel by pixel as images with the main window's picture.
    QCOMPARE(backdrop->pixmap().toImage(),
             main->background()->pixmap().toImage());
    // Everything else lies above it: the rows, the wishes, the icon, the buttons.
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->nameLabel(1), form->rankLabel(1), form->congratulationLabel(), form->cup(),
             form->othersButton(), form->okButton()}) {
        // childAt returns the topmost child at a point, so getting the control back at its own
        // centre proves it lies above the backdrop.
        QCOMPARE(form->childAt(control->geometry().center()), control);
    }
    // The score's left part lies under the wide name label; its right end is its own.
    QCOMPARE(form->childAt(QPoint(300, 12)), form->scoreLabel(1));
    // At this point the test expects no control at all, so the backdrop itself is returned.
    QCOMPARE(form->childAt(QPoint(300, 100)), backdrop);
}

// Only the two resizable windows from designs are checked.
void TestScoreWindows::resizingKeepsPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("top five") << kTopFive;
    QTest::newRow("others") << ruk::OthersWindow::windowName;
}

// Records every direct child's geometry by object name, then resizes larger, much smaller and
// back; no child may move or change size.
void TestScoreWindows::resizingKeepsPlaces()
{
    QFETCH(QString, window);
    showMain();
    platform::Form *form = windows().show(window);
    const QSize designed = form->size();
    QHash<QString, QRect> places;
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        places.insert(child->objectName(), child->geometry());
    // At least four children keep the check from passing on a nearly empty window.
    QVERIFY(places.size() >= 4);
    for (const QSize size : {QSize(700, 500), QSize(60, 40), designed}) {
        form->resize(size);
        // The window must accept each size, even 60 by 40, far below its design size.
        QCOMPARE(form->size(), size);
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            QCOMPARE(form->control(it.key())->geometry(), it.value());
    }
}

// Each row gives the contents of nej1.dat to nej5.dat and the names and scores the top five must
// show.
void TestScoreWindows::placesFromFiles_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // a null entry: no file for that place
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("scores");
    const QByteArray none;
    // A full place record is four lines: score, name, date and time.
    auto place = [](const char *score, const QString &name) {
        return recordLines({QString::fromLatin1(score), name, QStringLiteral("11-12-1999"),
                            QStringLiteral("17:05:00")});
    };
    QTest::newRow("five places") << QList<QByteArray>{place("50", "Adam"), place("40", "Běla"),
                                                      place("30", "Čeněk"), place("20", "Dáša"),
                                                      place("9", "Žofie")}
                                 << QStringList{"Adam", "Běla", "Čeněk", "Dáša", "Žofie"}
                                 << QStringList{"50", "40", "30", "20", "9"};
    QTest::newRow("no files") << QList<QByteArray>(5, none) << kUnfilledNames << kUnfilledScores;
    QTest::newRow("only place 1") << QList<QByteArray>{place("3", "Adam"), none, none, none, none}
                                  << QStringList{"Adam", "NONAME", "NONAME", "NONAME", "NONAME"}
                                  << QStringList{"3", "0", "0", "0", "0"};
    // A place needs both its score and its name line: "15\r\nOto" shows Oto with 15, while an
    // empty file, a lone "12" line or a bare "5" show NONAME and 0.
    QTest::newRow("short files")
        << QList<QByteArray>{QByteArray(""), recordLines({"12"}), place("7", "Eva"),
                             QByteArray("15\r\nOto"), QByteArray("5")}
        << QStringList{"NONAME", "NONAME", "Eva", "Oto", "NONAME"}
        << QStringList{"0", "0", "7", "15", "0"};
    // A name line holding a comma shows only the text before it, here "Novák"; an empty name line
    // shows empty, not NONAME.
    QTest::newRow("comma and empty names")
        << QList<QByteArray>{place("30", "Novák, Jan"), place("20", ""), none, none, none}
        << QStringList{"Novák", "", "NONAME", "NONAME", "NONAME"}
        << QStringList{"30", "20", "0", "0", "0"};
}

void TestScoreWindows::placesFromFiles()
{
    QFETCH(QList<QByteArray>, files);
    // A null QByteArray means no file is written; QByteArray("") is not null, so it produces an
    // empty file, which is how the rows tell the two apart.
    for (int place = 1; place <= 5; ++place)
        if (!files.at(place - 1).isNull())
            writeBytes(QStringLiteral("nej%1.dat").arg(place), files.at(place - 1));
    showMain();
    ruk::TopFiveWindow *form = show<ruk::TopFiveWindow>();
    QTEST(shownNames(form), "names");
    QTEST(shownScores(form), "scores");
}

// Each name runs twice: once into place 1 of an empty table, once into the others file because all
// five places are full.
void TestScoreWindows::namesAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesPlace");
    QTest::addColumn<QString>("line");             // as the file holds it
    QTest::addColumn<QString>("topFiveShows");
    QTest::addColumn<QStringList>("browserShows"); // on opening, then after each "Další"
    for (const bool place : {true, false}) {
        const char *where = place ? "place 1" : "others";
        QTest::addRow("%s: NONAME", where) << "NONAME" << place << "NONAME" << "NONAME"
                                           << QStringList{"NONAME"};
        QTest::addRow("%s: empty", where) << "" << place << "" << "" << QStringList{""};
        // A name with a comma is quoted in the file but shown without quotes.
        QTest::addRow("%s: comma", where) << "Novák, Jan" << place << "\"Novák, Jan\""
                                          << "Novák, Jan" << QStringList{"Novák, Jan"};
        QTest::addRow("%s: Czech", where) << "Žluťoučký kůň" << place << "Žluťoučký kůň"
                                          << "Žluťoučký kůň" << QStringList{"Žluťoučký kůň"};
    }
}

void TestScoreWindows::namesAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, takesPlace);
    QFETCH(QString, line);
    QFETCH(QStringList, browserShows);
    // Filling every place with 81 keeps a score of 11 out of the top five, so the name goes to
    // nejost.dat.
    if (!takesPlace)
        for (int place = 1; place <= 5; ++place)
            writePlace(place, QStringLiteral("81"), QStringLiteral("Mistr"));
    mainWithScore(11);
    // The NONAME rows confirm the proposed name without typing, which checks that the untouched
    // default is filed as it stands.
    if (name == QStringLiteral("NONAME")) {
        click(mainWindow()->finishButton());
        click(find<ruk::NameWindow>()->okButton()); // the proposed name unchanged
    } else {
        finishAs(name);
    }
    QVERIFY(!windows().find(kNameWindow));
    ruk::TopFiveWindow *form10 = find<ruk::TopFiveWindow>();
    QVERIFY(form10 && form10->isVisible());

    if (takesPlace) {
        // The first two lines of a place file are the score and the name line.
        QCOMPARE(fileLines(QStringLiteral("nej1.dat")).mid(0, 2), (QStringList{"11", line}));
        QTEST(form10->nameLabel(1)->text(), "topFiveShows");
        QCOMPARE(form10->scoreLabel(1)->text(), QStringLiteral("11"));
        return;
    }
    // The others file holds one line per player, here the only one.
    QCOMPARE(fileLines(QStringLiteral("nejost.dat")), QStringList{line});
    QCOMPARE(form10->nameLabel(1)->text(), QStringLiteral("Mistr"));
    click(form10->othersButton());
    ruk::OthersWindow *browser = find<ruk::OthersWindow>();
    QVERIFY(browser);
    QStringList seen{browser->recordLabel()->text()};
    // Clicks "Další" until it is disabled or one more record than expected has been seen, which
    // bounds the loop; labels are read only while the end-of-list window is not open.
    while (browser->nextButton()->isEnabled() && seen.size() <= browserShows.size()) {
        click(browser->nextButton());
        if (!windows().find(ruk::EndOfListWindow::windowName))
            seen << browser->recordLabel()->text();
    }
    QCOMPARE(seen, browserShows);
    // Going past the last record must open the end-of-list window.
    QVERIFY(windows().find(ruk::EndOfListWindow::windowName));
}

void TestScoreWindows::scoreShownAtOkIsFiled()
{
    MainWindow *main = mainWithScore(5);
    click(main->finishButton());
    ruk::NameWindow *form9 = find<ruk::NameWindow>();
    QVERIFY(form9);
    // The player goes on playing before confirming the name.
    main->game().load(boardWithXCount(60));
    // One millisecond of virtual time lets the count timers update the score label.
    timers().advance(1);
    QCOMPARE(main->scoreLabel()->text(), QStringLiteral("39"));
    click(form9->okButton());
    const QStringList lines = fileLines(QStringLiteral("nej1.dat"));
    // Four lines: score, name, date and time.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.mid(0, 2), (QStringList{"39", "NONAME"}));
    QCOMPARE(lines.at(2).size(), 10); // date and time of the "Ok"
    QCOMPARE(lines.at(3).size(), 8);
    // The top five opened by Ok shows the filed 39, not the 5 shown when the finish button was
    // clicked.
    QCOMPARE(find<ruk::TopFiveWindow>()->scoreLabel(1)->text(), QStringLiteral("39"));
}

void TestScoreWindows::nameWindowFilesOnlyThroughOk()
{
    mainWithScore(3);
    ruk::NameWindow *form9 = show<ruk::NameWindow>();
    QPushButton *ok = form9->okButton();
    // Filing cannot be undone, so no key in the name box stands for "Ok".
    const std::pair<Qt::Key, const char *> keys[] = {
        {Qt::Key_Escape, "Esc"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto &[key, keyName] : keys) {
        QTest::keyClick(form9->nameBox(), key);
        // The Ok button must not be pressed by any of these keys.
        QVERIFY2(!ok->isDown(), keyName);
    }
    // Lets any queued reaction to the keys run before the window and files are checked.
    QCoreApplication::processEvents();
    QCOMPARE(windows().find(kNameWindow), form9);
    QVERIFY(form9->isVisible());
    QVERIFY(!windows().find(kTopFive));
    // Nothing has been filed while the name window stays open.
    QVERIFY(!QFile::exists(QStringLiteral("nej1.dat")));
    click(form9->okButton());
    QVERIFY(!windows().find(kNameWindow));
    QVERIFY(windows().find(kTopFive));
    // The second line of the place file is the name, here the untouched proposal.
    QCOMPARE(fileLines(QStringLiteral("nej1.dat")).value(1), QStringLiteral("NONAME"));
}

void TestScoreWindows::finishAgainKeepsTypedName()
{
    MainWindow *main = showMain();
    // Finishes with the starting score, without mainWithScore.
    click(main->finishButton());
    ruk::NameWindow *form9 = find<ruk::NameWindow>();
    QCOMPARE(form9->nameBox()->text(), QStringLiteral("NONAME"));
    QCOMPARE(form9->focusWidget(), form9->nameBox());
    // The proposed name is selected, so typing replaces it.
    QCOMPARE(form9->nameBox()->selectedText(), QStringLiteral("NONAME"));
    QTest::keyClicks(form9->nameBox(), QStringLiteral("Pepa"));
    QCOMPARE(form9->nameBox()->text(), QStringLiteral("Pepa"));
    // Finishing again while the name window is open reuses that window, keeps the typed text and
    // files nothing.
    click(main->finishButton());
    QCOMPARE(windows().find(kNameWindow), form9);
    QCOMPARE(form9->nameBox()->text(), QStringLiteral("Pepa"));
    QVERIFY(!QFile::exists(QStringLiteral("nej1.dat")));
}

// An open top five is not refilled when a later result is filed; only a newly shown window reads
// the place files again.
void TestScoreWindows::openTopFiveOnlyComesToFront()
{
    mainWithScore(5);
    finishAs(QStringLiteral("První"));
    ruk::TopFiveWindow *form10 = find<ruk::TopFiveWindow>();
    QCOMPARE(shownNames(form10).first(), QStringLiteral("První"));

    mainWindow()->game().load(boardWithXCount(60));
    timers().advance(1);
    finishAs(QStringLiteral("Druhý"));
    // 39 beats 5, so Druhý takes place 1 in the file.
    QCOMPARE(fileLines(QStringLiteral("nej1.dat")).mid(0, 2), (QStringList{"39", "Druhý"}));
    QCOMPARE(windows().find(kTopFive), form10);
    QVERIFY(form10->isVisible());
    QCOMPARE(shownNames(form10).first(), QStringLiteral("První"));
    QCOMPARE(shownScores(form10).first(), QStringLiteral("5"));

    // Ok closes the window, so the next show builds a fresh one that reads the files.
    click(form10->okButton());
    QVERIFY(!windows().find(kTopFive));
    ruk::TopFiveWindow *fresh = show<ruk::TopFiveWindow>();
    QCOMPARE(shownNames(fresh).first(), QStringLiteral("Druhý"));
    QCOMPARE(shownScores(fresh).first(), QStringLiteral("39"));
}

void TestScoreWindows::noMainWindowFilesNothing()
{
    showMain();
    ruk::NameWindow *form9 = show<ruk::NameWindow>();
    windows().close(MainWindow::windowName);
    // Runs the deferred deletion of the closed main window, so mainWindow() no longer finds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mainWindow());
    click(form9->okButton());
    QVERIFY(!windows().find(kNameWindow));
    // Without a main window no score is filed and no file of any kind is written.
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    ruk::TopFiveWindow *form10 = find<ruk::TopFiveWindow>();
    QVERIFY(form10);
    // There is no main window picture to copy, so the backdrop stays empty and all places show as
    // unfilled.
    QVERIFY(form10->background()->pixmap().isNull());
    QCOMPARE(shownNames(form10), kUnfilledNames);
}

void TestScoreWindows::finishingLeavesTheGame()
{
    MainWindow *main = mainWithScore(7);
    // Changes the board, so the later checks compare against a board that differs from the start.
    click(main->edgeButton(15));
    const ruk::Board board = main->board();
    timers().advance(1);
    const QStringList before = counts(main);
    finishAs(QStringLiteral("Pepa"));
    // Lets timers run well past the finish, so a late reset or end request would show up.
    timers().advance(100);
    QCOMPARE(mainWindow(), main);
    QCOMPARE(main->board(), board);
    QCOMPARE(counts(main), before);
    QVERIFY(endRequests().isEmpty());
    // Playing on and finishing again files once more: a score of 1 takes no place.
    main->game().load(boardWithXCount(41));
    timers().advance(1);
    finishAs(QStringLiteral("Pepa"));
    // Only the second finish went to nejost.dat; the first one, scoring 7, went to place 1.
    QCOMPARE(fileLines(QStringLiteral("nejost.dat")), QStringList{"Pepa"});
    QCOMPARE(mainWindow(), main);
}

void TestScoreWindows::resultThatCannotBeWrittenIsLostQuietly()
{
    QStringList messages;
    // Collects the text of any message box instead of showing it, so a silent failure can be
    // checked.
    platform::setMessageSink([&messages](const QString &text) { messages << text; });
    const QList<int> scores{50, 40, 30, 20, 10};
    for (int place = 1; place <= 5; ++place)
        writePlace(place, QString::number(scores[place - 1]), QStringLiteral("P%1").arg(place));
    const QByteArray third = testfiles::readBytes(QStringLiteral("nej3.dat"));
    // 35 lies between 40 and 30, so the result belongs in place 3.
    MainWindow *main = mainWithScore(35);
    {
        // The disk has no room left when place 3's new file is to take its name.
        ruk::testing::ScopedFault full(ruk::testing::FileOperation::Rename,
                                       ruk::testing::FileFault::NoSpace);
        finishAs(QStringLiteral("Eva"));
        // hit() confirms the filing actually reached the faulted rename.
        QVERIFY(full.hit());
    }
    platform::setMessageSink({});
    // The failed write shows no message.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(testfiles::readBytes(QStringLiteral("nej3.dat")), third);
    QVERIFY(!QFile::exists(QStringLiteral("nejost.dat")));
    // Only the lock file and the five place files remain; no partly written file is left behind.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
             (QStringList{"nej.lock", "nej1.dat", "nej2.dat", "nej3.dat", "nej4.dat", "nej5.dat"}));
    // The top five still opens, with the places as they were, and the game goes on.
    ruk::TopFiveWindow *form10 = find<ruk::TopFiveWindow>();
    QVERIFY(form10);
    QCOMPARE(shownScores(form10), (QStringList{"50", "40", "30", "20", "10"}));
    QVERIFY(!windows().find(kNameWindow));
    QCOMPARE(mainWindow(), main);
    // With the fault gone, the same finish files Eva with 35 in place 3.
    finishAs(QStringLiteral("Eva"));
    QCOMPARE(fileLines(QStringLiteral("nej3.dat")).mid(0, 2), (QStringList{"35", "Eva"}));
}

QTEST_MAIN(TestScoreWindows)
#include "tst_scorewindows.moc"
