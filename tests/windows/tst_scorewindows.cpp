// Name entry and the top five: designs, filing the shown score, reading the place files once.
#include "files/filefaults.h"
#include "platform/messagebox.h"
#include "scoretest.h"

#include <QFont>

using namespace gametest;
using namespace scoretest;
using ruk::MainWindow;

namespace {
QString bigCaption()
{
    return QString(22, QLatin1Char(' ')) + QStringLiteral("Tabulka 5 nejlepších:");
}

const QString kForm9 = QStringLiteral("Form9");
const QString kForm10 = QStringLiteral("Form10");

QStringList shownNames(platform::Form *form10)
{
    QStringList names;
    for (int place = 1; place <= 5; ++place)
        names << caption(form10, qPrintable(QStringLiteral("Label%1").arg(2 * place - 1)));
    return names;
}

QStringList shownScores(platform::Form *form10)
{
    QStringList scores;
    for (int place = 1; place <= 5; ++place)
        scores << caption(form10, qPrintable(QStringLiteral("Label%1").arg(10 + place)));
    return scores;
}

const QStringList kUnfilledNames(5, QStringLiteral("NONAME"));
const QStringList kUnfilledScores(5, QStringLiteral("0"));
} // namespace

class TestScoreWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void init() { m_dir = std::make_unique<ScratchDirectory>(); }
    void cleanup()
    {
        tearDownWindows();
        m_dir.reset();
    }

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
    std::unique_ptr<ScratchDirectory> m_dir;
};

void TestScoreWindows::designs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("inner");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<QString>("focused");
    const QColor face = QColor::fromRgb(platform::kSystemButtonFace);
    QTest::newRow("Form9") << kForm9 << "Jméno" << QRect(331, 312, 198, 79) << face << false << "Text1";
    QTest::newRow("Form10") << kForm10 << bigCaption() << QRect(291, 251, 312, 170) << face << true
                            << "Command1";
    QTest::newRow("Form11") << "Form11" << "Ostatní" << QRect(271, 292, 209, 83)
                            << QColor(Qt::green) << true << "Command1";
    QTest::newRow("JO") << "JO" << "Chyba:" << QRect(372, 394, 151, 77) << QColor(Qt::green)
                        << false << "Command1";
}

void TestScoreWindows::designs()
{
    QFETCH(QString, window);
    QFETCH(bool, sizable);
    writeBytes(QStringLiteral("nejost.dat"), recordLines({QStringLiteral("Pepa")}));
    showMain();
    platform::Form *form = windows().show(window);
    QVERIFY(form);
    QTEST(form->windowTitle(), "title");
    QTEST(form->geometry(), "inner");
    QTEST(form->palette().color(QPalette::Window), "back");
    QCOMPARE(form->minimumSize() == form->maximumSize(), !sizable);
    QCOMPARE(form->windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(!(form->windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(form->focusWidget());
    QTEST(form->focusWidget()->objectName(), "focused");
    QCOMPARE(bigCaption().indexOf(QLatin1Char('T')), 22);
}

void TestScoreWindows::texts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Form9 Ok") << kForm9 << "Command1" << "Ok"
        << "Potvrdí jméno a uloží ho do databáze osob, které tuto hru někdy hráli.";
    QTest::newRow("Form9 name") << kForm9 << "Text1" << "NONAME" << "Zde zadej své jméno";
    QTest::newRow("Form9 prompt") << kForm9 << "Label1" << "Zde zadej své jméno" << "";
    QTest::newRow("Form10 Ok") << kForm10 << "Command2" << "Ok" << "Ok.... Co dodat ???";
    QTest::newRow("Form10 Ostatní") << kForm10 << "Command1" << "Ostatní" << "";
    QTest::newRow("Form10 wishes") << kForm10 << "Label16" << "Blahopřejeme 5 nejlepším."
                                   << "Text - Blahopřejeme 5 nejlepším";
    QTest::newRow("Form10 icon") << kForm10 << "Image1" << "" << "Blahopřejeme 5 nejlepším !!!";
    QTest::newRow("Form10 backdrop") << kForm10 << "Image2" << "" << "";
    QTest::newRow("Form11 Ok") << "Form11" << "Command2" << "Ok" << "Oukej !!";
    QTest::newRow("Form11 Další") << "Form11" << "Command1" << "Další" << "Další hráč z databáze.";
    QTest::newRow("Form11 counter") << "Form11" << "Label2" << "2" << "";
    QTest::newRow("JO Budiž") << "JO" << "Command1" << "Budiž" << "";
    QTest::newRow("JO text") << "JO" << "Label1" << "Jsi na konci databáze...." << "";
    QTest::newRow("JO icon") << "JO" << "Image1" << "" << "";
}

void TestScoreWindows::texts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    writeBytes(QStringLiteral("nejost.dat"), recordLines({QStringLiteral("Pepa")}));
    showMain();
    QWidget *widget = windows().show(window)->control(control);
    QVERIFY(widget);
    QTEST(widget->toolTip(), "tooltip");
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(box->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget); label && label->pixmap().isNull())
        QCOMPARE(label->text(), text);
}

void TestScoreWindows::topFiveRows()
{
    showMain();
    platform::Form *form = windows().show(kForm10);
    for (int place = 1; place <= 5; ++place) {
        const int y = platform::twipsToPixels(120 + 240 * (place - 1));
        const struct {
            int label, x, width, height;
            QString text, tooltip;
        } row[] = {
            {2 * place, 16, 33, 25, QStringLiteral("%1.").arg(place), QStringLiteral("Pořadí")},
            {2 * place - 1, 32, 257, 17, QStringLiteral("NONAME"), QStringLiteral("Jméno hráče")},
            {10 + place, 224, 81, 17, QStringLiteral("0"), QString()},
        };
        for (const auto &cell : row) {
            QLabel *label = form->label(QStringLiteral("Label%1").arg(cell.label));
            QVERIFY(label);
            QCOMPARE(label->geometry(), QRect(cell.x, y, cell.width, cell.height));
            QCOMPARE(label->text(), cell.text);
            QCOMPARE(label->toolTip(), cell.tooltip);
            QCOMPARE(letterColour(label), QColor(Qt::red));
            QVERIFY(!label->autoFillBackground()); // transparent over the picture
        }
    }
    QLabel *wishes = form->label(QStringLiteral("Label16"));
    QCOMPARE(letterColour(wishes), QColor(Qt::red));
    QVERIFY(!wishes->autoFillBackground());
    QVERIFY(wishes->font().bold());
    QVERIFY(wishes->font().underline());
    QCOMPARE(wishes->font().pixelSize(), platform::pointsToPixels(9.75));
    QCOMPARE(form->control(QStringLiteral("Image1"))->geometry(), QRect(32, 128, 32, 32));
    QVERIFY(!form->label(QStringLiteral("Image1"))->pixmap().isNull());

    platform::Form *jo = windows().show(QStringLiteral("JO"));
    QLabel *end = jo->label(QStringLiteral("Label1"));
    QCOMPARE(letterColour(end), QColor(Qt::red));
    QVERIFY(end->font().bold());
    QVERIFY(!end->font().underline());
    QCOMPARE(end->font().pixelSize(), platform::pointsToPixels(8.25));
    QCOMPARE(jo->control(QStringLiteral("Image1"))->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!jo->label(QStringLiteral("Image1"))->pixmap().isNull());
}

void TestScoreWindows::backgroundBehindTopFive()
{
    MainWindow *main = showMain();
    // "Uni Picture Bonus" moves the picture far out of the main window; it is still there to copy.
    main->game().showBonus(49);
    click(main->bonusButton(49));
    platform::Form *form = windows().show(kForm10);
    QLabel *backdrop = form->label(QStringLiteral("Image2"));
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 640, 450));
    QCOMPARE(backdrop->pixmap().toImage(),
             main->background()->pixmap().toImage());
    // Everything else lies above it: the rows, the wishes, the icon, the buttons.
    for (const char *name : {"Label1", "Label2", "Label16", "Image1", "Command1", "Command2"}) {
        QWidget *control = form->control(QString::fromLatin1(name));
        QCOMPARE(form->childAt(control->geometry().center()), control);
    }
    // The score's left part lies under the wide name label; its right end is its own.
    QCOMPARE(form->childAt(QPoint(300, 12)), form->control(QStringLiteral("Label11")));
    QCOMPARE(form->childAt(QPoint(300, 100)), backdrop);
}

void TestScoreWindows::resizingKeepsPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Form10") << kForm10;
    QTest::newRow("Form11") << "Form11";
}

void TestScoreWindows::resizingKeepsPlaces()
{
    QFETCH(QString, window);
    showMain();
    platform::Form *form = windows().show(window);
    const QSize designed = form->size();
    QHash<QString, QRect> places;
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        places.insert(child->objectName(), child->geometry());
    QVERIFY(places.size() >= 4);
    for (const QSize size : {QSize(700, 500), QSize(60, 40), designed}) {
        form->resize(size);
        QCOMPARE(form->size(), size);
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            QCOMPARE(form->control(it.key())->geometry(), it.value());
    }
}

void TestScoreWindows::placesFromFiles_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // a null entry: no file for that place
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("scores");
    const QByteArray none;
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
    QTest::newRow("short files")
        << QList<QByteArray>{QByteArray(""), recordLines({"12"}), place("7", "Eva"),
                             QByteArray("15\r\nOto"), QByteArray("5")}
        << QStringList{"NONAME", "NONAME", "Eva", "Oto", "NONAME"}
        << QStringList{"0", "0", "7", "15", "0"};
    QTest::newRow("comma and empty names")
        << QList<QByteArray>{place("30", "Novák, Jan"), place("20", ""), none, none, none}
        << QStringList{"Novák", "", "NONAME", "NONAME", "NONAME"}
        << QStringList{"30", "20", "0", "0", "0"};
}

void TestScoreWindows::placesFromFiles()
{
    QFETCH(QList<QByteArray>, files);
    for (int place = 1; place <= 5; ++place)
        if (!files.at(place - 1).isNull())
            writeBytes(QStringLiteral("nej%1.dat").arg(place), files.at(place - 1));
    showMain();
    platform::Form *form = windows().show(kForm10);
    QTEST(shownNames(form), "names");
    QTEST(shownScores(form), "scores");
}

void TestScoreWindows::namesAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesPlace");
    QTest::addColumn<QString>("topFiveShows");
    QTest::addColumn<QStringList>("browserShows"); // on opening, then after each "Další"
    for (const bool place : {true, false}) {
        const char *where = place ? "place 1" : "others";
        QTest::addRow("%s: NONAME", where) << "NONAME" << place << "NONAME" << QStringList{"NONAME"};
        QTest::addRow("%s: empty", where) << "" << place << "" << QStringList{""};
        QTest::addRow("%s: comma", where) << "Novák, Jan" << place << "Novák"
                                          << QStringList{"Novák", "Jan"};
        QTest::addRow("%s: Czech", where) << "Žluťoučký kůň" << place << "Žluťoučký kůň"
                                          << QStringList{"Žluťoučký kůň"};
    }
}

void TestScoreWindows::namesAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, takesPlace);
    QFETCH(QStringList, browserShows);
    if (!takesPlace)
        for (int place = 1; place <= 5; ++place)
            writePlace(place, QStringLiteral("81"), QStringLiteral("Mistr"));
    mainWithScore(11);
    if (name == QStringLiteral("NONAME")) {
        click(mainWindow()->finishButton());
        click(windows().find(kForm9), QStringLiteral("Command1")); // the proposed name unchanged
    } else {
        finishAs(name);
    }
    QVERIFY(!windows().find(kForm9));
    platform::Form *form10 = windows().find(kForm10);
    QVERIFY(form10 && form10->isVisible());

    if (takesPlace) {
        QCOMPARE(fileLines(QStringLiteral("nej1.dat")).mid(0, 2), (QStringList{"11", name}));
        QTEST(caption(form10, "Label1"), "topFiveShows");
        QCOMPARE(caption(form10, "Label11"), QStringLiteral("11"));
        return;
    }
    QCOMPARE(fileLines(QStringLiteral("nejost.dat")), QStringList{name});
    QCOMPARE(caption(form10, "Label1"), QStringLiteral("Mistr"));
    click(form10, QStringLiteral("Command1"));
    platform::Form *browser = windows().find(QStringLiteral("Form11"));
    QVERIFY(browser);
    QStringList seen{caption(browser, "Label1")};
    while (browser->button(QStringLiteral("Command1"))->isEnabled() && seen.size() <= browserShows.size()) {
        click(browser, QStringLiteral("Command1"));
        if (!windows().find(QStringLiteral("JO")))
            seen << caption(browser, "Label1");
    }
    QCOMPARE(seen, browserShows);
    QVERIFY(windows().find(QStringLiteral("JO")));
}

void TestScoreWindows::scoreShownAtOkIsFiled()
{
    MainWindow *main = mainWithScore(5);
    click(main->finishButton());
    platform::Form *form9 = windows().find(kForm9);
    QVERIFY(form9);
    // The player goes on playing before confirming the name.
    main->setBoard(boardWithXCount(60));
    timers().advance(1);
    QCOMPARE(main->scoreLabel()->text(), QStringLiteral("39"));
    click(form9, QStringLiteral("Command1"));
    const QStringList lines = fileLines(QStringLiteral("nej1.dat"));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.mid(0, 2), (QStringList{"39", "NONAME"}));
    QCOMPARE(lines.at(2).size(), 10); // date and time of the "Ok"
    QCOMPARE(lines.at(3).size(), 8);
    QCOMPARE(caption(windows().find(kForm10), "Label11"), QStringLiteral("39"));
}

void TestScoreWindows::nameWindowFilesOnlyThroughOk()
{
    mainWithScore(3);
    platform::Form *form9 = windows().show(kForm9);
    QPushButton *ok = form9->button(QStringLiteral("Command1"));
    // Filing cannot be undone, so no key in the name box stands for "Ok".
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(nameBox(form9), key);
        QVERIFY2(!ok->isDown(), qPrintable(QTest::toString(key)));
    }
    QCoreApplication::processEvents();
    QCOMPARE(windows().find(kForm9), form9);
    QVERIFY(form9->isVisible());
    QVERIFY(!windows().find(kForm10));
    QVERIFY(!QFile::exists(QStringLiteral("nej1.dat")));
    click(form9, QStringLiteral("Command1"));
    QVERIFY(!windows().find(kForm9));
    QVERIFY(windows().find(kForm10));
    QCOMPARE(fileLines(QStringLiteral("nej1.dat")).value(1), QStringLiteral("NONAME"));
}

void TestScoreWindows::finishAgainKeepsTypedName()
{
    MainWindow *main = showMain();
    click(main->finishButton());
    platform::Form *form9 = windows().find(kForm9);
    QCOMPARE(nameBox(form9)->text(), QStringLiteral("NONAME"));
    QCOMPARE(form9->focusWidget(), nameBox(form9));
    // The proposed name is selected, so typing replaces it.
    QCOMPARE(nameBox(form9)->selectedText(), QStringLiteral("NONAME"));
    QTest::keyClicks(nameBox(form9), QStringLiteral("Pepa"));
    QCOMPARE(nameBox(form9)->text(), QStringLiteral("Pepa"));
    click(main->finishButton());
    QCOMPARE(windows().find(kForm9), form9);
    QCOMPARE(nameBox(form9)->text(), QStringLiteral("Pepa"));
    QVERIFY(!QFile::exists(QStringLiteral("nej1.dat")));
}

void TestScoreWindows::openTopFiveOnlyComesToFront()
{
    mainWithScore(5);
    finishAs(QStringLiteral("První"));
    platform::Form *form10 = windows().find(kForm10);
    QCOMPARE(shownNames(form10).first(), QStringLiteral("První"));

    mainWindow()->setBoard(boardWithXCount(60));
    timers().advance(1);
    finishAs(QStringLiteral("Druhý"));
    QCOMPARE(fileLines(QStringLiteral("nej1.dat")).mid(0, 2), (QStringList{"39", "Druhý"}));
    QCOMPARE(windows().find(kForm10), form10);
    QVERIFY(form10->isVisible());
    QCOMPARE(shownNames(form10).first(), QStringLiteral("První"));
    QCOMPARE(shownScores(form10).first(), QStringLiteral("5"));

    click(form10, QStringLiteral("Command2"));
    QVERIFY(!windows().find(kForm10));
    platform::Form *fresh = windows().show(kForm10);
    QCOMPARE(shownNames(fresh).first(), QStringLiteral("Druhý"));
    QCOMPARE(shownScores(fresh).first(), QStringLiteral("39"));
}

void TestScoreWindows::noMainWindowFilesNothing()
{
    showMain();
    platform::Form *form9 = windows().show(kForm9);
    windows().close(MainWindow::windowName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mainWindow());
    click(form9, QStringLiteral("Command1"));
    QVERIFY(!windows().find(kForm9));
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    platform::Form *form10 = windows().find(kForm10);
    QVERIFY(form10);
    QVERIFY(form10->label(QStringLiteral("Image2"))->pixmap().isNull());
    QCOMPARE(shownNames(form10), kUnfilledNames);
}

void TestScoreWindows::finishingLeavesTheGame()
{
    MainWindow *main = mainWithScore(7);
    click(main->edgeButton(15));
    const ruk::Board board = main->board();
    timers().advance(1);
    const QStringList before = counts(main);
    finishAs(QStringLiteral("Pepa"));
    timers().advance(100);
    QCOMPARE(mainWindow(), main);
    QCOMPARE(main->board(), board);
    QCOMPARE(counts(main), before);
    QVERIFY(endRequests().isEmpty());
    // Playing on and finishing again files once more: a score of 1 takes no place.
    main->setBoard(boardWithXCount(41));
    timers().advance(1);
    finishAs(QStringLiteral("Pepa"));
    QCOMPARE(fileLines(QStringLiteral("nejost.dat")), QStringList{"Pepa"});
    QCOMPARE(mainWindow(), main);
}

void TestScoreWindows::resultThatCannotBeWrittenIsLostQuietly()
{
    QStringList messages;
    platform::setMessageSink([&messages](const QString &text) { messages << text; });
    const QList<int> scores{50, 40, 30, 20, 10};
    for (int place = 1; place <= 5; ++place)
        writePlace(place, QString::number(scores[place - 1]), QStringLiteral("P%1").arg(place));
    const QByteArray third = testfiles::readBytes(QStringLiteral("nej3.dat"));
    MainWindow *main = mainWithScore(35);
    {
        // The disk has no room left when place 3's new file is to take its name.
        ruk::testing::ScopedFault full(ruk::testing::FileOperation::Rename,
                                       ruk::testing::FileFault::NoSpace);
        finishAs(QStringLiteral("Eva"));
        QVERIFY(full.hit());
    }
    platform::setMessageSink({});
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(testfiles::readBytes(QStringLiteral("nej3.dat")), third);
    QVERIFY(!QFile::exists(QStringLiteral("nejost.dat")));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden).size(), 5);
    // The top five still opens, with the places as they were, and the game goes on.
    platform::Form *form10 = windows().find(kForm10);
    QVERIFY(form10);
    QCOMPARE(shownScores(form10), (QStringList{"50", "40", "30", "20", "10"}));
    QVERIFY(!windows().find(kForm9));
    QCOMPARE(mainWindow(), main);
    finishAs(QStringLiteral("Eva"));
    QCOMPARE(fileLines(QStringLiteral("nej3.dat")).mid(0, 2), (QStringList{"35", "Eva"}));
}

QTEST_MAIN(TestScoreWindows)
#include "tst_scorewindows.moc"
