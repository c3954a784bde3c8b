// Save, load and load-error windows: design, the lists, what "Ok" saves or loads, and failures.
#include "common/scratchdir.h"
#include "files/filefaults.h"
#include "files/savedgame.h"
#include "forms/filelists.h"
#include "forms/messagebox.h"
#include "gametest.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QLineEdit>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace gametest;
using platform::FileListView;
using platform::FolderListView;
using ruk::Board;
using ruk::MainWindow;
using ruk::Bonus;

using namespace testfiles;

// Drives the game's save and load dialogs and its load-error window through the real main window.
// It checks their look, focus order, how a typed or clicked name is resolved, what a successful Ok
// writes or loads, and how each failure is reported. Each case runs in a fresh scratch folder,
// which the cases also use as the working directory; init makes it and cleanup drops it. The
// message sink, installed once in initTestCase, collects every reported text into m_messages.
// Helpers build save-file bytes, snapshot a folder and click list items as a player would, so a
// case can compare files and board before and after. The two metatype declarations let the
// fault-injection enums serve as data-table columns.
Q_DECLARE_METATYPE(ruk::testing::FileOperation)
Q_DECLARE_METATYPE(ruk::testing::FileFault)

namespace {

// Held by reference; the names serve both to find the open windows and, as Latin-1 bytes, as
// data-row tags.
const QString &kSave = ruk::SaveDialog::windowName;
const QString &kLoad = ruk::LoadDialog::windowName;

// Reads the marks of cells 1 through ruk::kCells in order, the list form that ruk::saveGame takes
// and ruk::loadGame returns in its cells.
QStringList marksOf(const Board &board)
{
    QStringList marks;
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        marks.append(board.mark(cell));
    return marks;
}

// A board no edge button sequence in these tests comes near by chance.
Board oddBoard()
{
    // Cell 7 gets a lower-case x and cell 80 a letter outside Latin-1, so this board can only come
    // from loading the file that holds it.
    Board board = boardWithXCount(50);
    board.setMark(7, QStringLiteral("x"));
    board.setMark(80, QStringLiteral("Ř"));
    return board;
}

// Builds a file with the given version line and the given number of cells, odd cells "X" and even
// cells "O", each line ending in CR LF. For example, cells = 2 gives " RUK", the version, "X",
// "O". Passing 80 makes a file that ends one cell early, and a lower-case version line makes one
// of the wrong version.
QByteArray savedGameBytes(const QByteArray &version, int cells)
{
    QByteArray bytes = " RUK\r\n" + version + "\r\n";
    for (int cell = 1; cell <= cells; ++cell)
        bytes += (cell % 2 ? "X" : "O") + QByteArray("\r\n");
    return bytes;
}

// What a save of the board writes, for boards of plain X and O.
QByteArray savedGameBytes(const Board &board)
{
    // With one letter per cell over 81 cells this is 6 + 12 + 81 × 3 = 261 bytes, the size
    // saveTakesTheBoardAtOk expects. Marks outside Latin-1 would not survive toLatin1, hence the
    // rule above.
    QByteArray bytes = " RUK\r\n Verze 1.0\r\n";
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        bytes += board.mark(cell).toLatin1() + "\r\n";
    return bytes;
}

// Every file under a folder with its bytes, to see that a failure touched nothing.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Only the top level is read: a subfolder shows as its name with a trailing slash and empty
    // bytes, so its contents need a snapshot of their own.
    QMap<QString, QByteArray> files;
    QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            files.insert(info.fileName() + QLatin1Char('/'), {});
        else
            files.insert(info.fileName(), readBytes(info.filePath()));
    }
    return files;
}

// Returns the first item whose text matches exactly, or null when none does.
QListWidgetItem *itemNamed(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return list->item(row);
    return nullptr;
}

void doubleClickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = itemNamed(list, text);
    // QVERIFY2 returns from this helper only, but the case is still marked failed.
    QVERIFY2(item, qPrintable(text));
    // Scrolling first keeps the item's rectangle inside the viewport, so the clicks land on it and
    // not on another row or on nothing.
    list->scrollToItem(item);
    // The whole of a real double-click: a click, then the second press and its release.
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
}

void clickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = itemNamed(list, text);
    QVERIFY2(item, qPrintable(text));
    // Without the scroll an item below the visible rows would have a rectangle outside the
    // viewport and the click would miss.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Item texts in the order the list shows them, so the comparisons also check the sort order.
QStringList names(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The main window's button that opens a dialog, as the player reaches it.
QPushButton *opener(const MainWindow *main, const QString &dialog)
{
    // Any name other than the save dialog's maps to the load button.
    return dialog == kSave ? main->saveButton() : main->loadButton();
}

} // namespace

// One instance runs every case. Each case gets its own scratch folder and an empty message list,
// and each drives the dialogs only through clicks and keys.
class TestSaveDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogDesign_data();
    void dialogDesign();
    void loadErrorDesign();
    void openingTwiceKeepsTheTypedName_data();
    void openingTwiceKeepsTheTypedName();
    void stornoStartsTheNextOpeningAfresh_data();
    void stornoStartsTheNextOpeningAfresh();
    void bareNameMeansTheShownFolder_data();
    void bareNameMeansTheShownFolder();
    void failureNamesTheFileUsed_data();
    void failureNamesTheFileUsed();
    void typedNameGoesAsItIs_data();
    void typedNameGoesAsItIs();
    void saveTakesTheBoardAtOk();
    void loadKeepsTheRestOfTheGame();
    void wrongVersionThenBudiz();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void faultOfTheMediumIsTold_data();
    void faultOfTheMediumIsTold();

private:
    ruk::FileDialog *openDialog(const QString &dialog);
    // Absolute path of a name within the case's scratch folder; valid only between init and
    // cleanup, while m_scope holds a value.
    QString inside(const QString &name) const { return m_scope->scratch().filePath(name); }

    // Emplaced in init and reset in cleanup, so every case starts from an empty scratch folder.
    std::optional<WindowScope> m_scope;
    // Every text the program reports through the platform message sink during the current case;
    // init clears it.
    QStringList m_messages;
};

void TestSaveDialogs::initTestCase()
{
    setUpGame();
    // The sink is set once for the whole run; the lambda appends to m_messages of this test
    // object, which lives for the whole run.
    platform::setMessageSink([this](const QString &text) { m_messages.append(text); });
}

void TestSaveDialogs::init()
{
    // Each case saves and loads in a fresh folder of its own.
    m_scope.emplace(WindowScope::Folder::Scratch);
    // A message left from the previous case would break the cases that expect exactly one message
    // or none.
    m_messages.clear();
}

void TestSaveDialogs::cleanup()
{
    m_scope.reset();
}

ruk::FileDialog *TestSaveDialogs::openDialog(const QString &dialog)
{
    // Reuses the open main window, so a case that already played some moves keeps its board.
    MainWindow *main = mainWindow() ? mainWindow() : showMain();
    click(opener(main, dialog));
    // Null when no window of that name is open or the window is not a FileDialog; callers check or
    // use the result directly.
    return qobject_cast<ruk::FileDialog *>(windows().find(dialog));
}

void TestSaveDialogs::dialogDesign_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("okTip");
    QTest::addColumn<QString>("stornoTip");
    QTest::addColumn<QString>("textTip");
    QTest::addColumn<QPoint>("iconAt");
    // The save tooltip really holds nine blanks before "Zadej"; the check in dialogDesign pins
    // that spacing.
    QTest::newRow("save") << kSave << "Uložit jako" << "Uloží rozehranou hru."
                           << "Nic nebude uloženo a vrátíte se zpět do hry."
                           << "Zde zadej název souboru, do kterého bude uložena hra."
                              "         Zadej i příponus SAV !!!"
                           << QPoint(344, 72);
    QTest::newRow("load") << kLoad << "Otevřít uloženou hru" << "Otevře uloženou hru."
                           << "Nic nebude otevřeno a vrátíte se zpět do hry."
                           << "Zde zadej název souboru, který chcete otevřít." << QPoint(344, 80);
}

void TestSaveDialogs::dialogDesign()
{
    QFETCH(QString, dialog);
    QFETCH(QString, textTip);
    ruk::FileDialog *form = openDialog(dialog);
    QVERIFY(form && form->isVisible());
    // QTEST compares with the current row's "caption" column.
    QTEST(form->windowTitle(), "caption");
    QCOMPARE(form->geometry(), QRect(249, 229, 414, 126));
    // Equal minimum and maximum sizes mean the player cannot resize the dialog.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(form->windowType(), Qt::Window); // in the task bar
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::yellow));

    QTEST(form->okButton()->toolTip(), "okTip");
    QTEST(form->cancelButton()->toolTip(), "stornoTip");
    QCOMPARE(form->okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(form->cancelButton()->text(), QStringLiteral("Storno"));
    QCOMPARE(form->nameBox()->toolTip(), textTip);
    // Only the save tip has the second sentence, so only it is checked for the nine-blank gap.
    if (dialog == kSave)
        QVERIFY(textTip.contains(QStringLiteral("hra.") + QString(9, QLatin1Char(' ')) + "Zadej"));
    QCOMPARE(form->nameBox()->text(), QStringLiteral("Pozice.sav"));
    QCOMPARE(form->nameBox()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(form->fileList()->pattern(), QStringLiteral("*.sav"));
    QCOMPARE(form->fileList()->toolTip(), QStringLiteral("Výpis souborů v aktuálním adresáři."));
    QCOMPARE(form->folderList()->toolTip(), QStringLiteral("Zde si vyber adresář."));

    QWidget *icon = form->icon();
    QFETCH(QPoint, iconAt);
    QCOMPARE(icon->geometry(), QRect(iconAt, QSize(32, 32)));
    QCOMPARE(icon->toolTip(), QStringLiteral("Ikona diskety, symbolizující ukládání."));

    // The main window's background, copied when the dialog was made, under all else.
    QLabel *background = form->background();
    // The picture starts 48 pixels left of the dialog and is larger than the dialog itself, so the
    // dialog shows only a clipped part of it.
    QCOMPARE(background->geometry(), QRect(-48, 0, 644, 454));
    QVERIFY(background->toolTip().isEmpty());
    const QImage expected = mainWindow()->background()->pixmap().toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(background->pixmap().toImage(), expected);
    // childAt returning the background at this point shows that no other widget covers it there.
    QCOMPARE(form->childAt(380, 120), background);

    // The folder list has the focus, and Tab walks the designed order round.
    QCOMPARE(form->focusWidget(), form->folderList());
    QStringList order;
    for (int step = 0; step < 5; ++step) {
        QWidget *focused = form->focusWidget();
        order.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{form->folderList()->objectName(), form->fileList()->objectName(),
                                 form->nameBox()->objectName(), form->okButton()->objectName(),
                                 form->cancelButton()->objectName()}));
    QCOMPARE(form->focusWidget(), form->folderList());
}

void TestSaveDialogs::loadErrorDesign()
{
    showMain();
    ruk::LoadErrorWindow *form = show<ruk::LoadErrorWindow>();
    QCOMPARE(form->windowTitle(), QStringLiteral("Chyba:"));
    QCOMPARE(form->geometry(), QRect(352, 332, 151, 77));
    QCOMPARE(form->windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(!(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::green));
    QLabel *text = form->messageLabel();
    QCOMPARE(text->text(), QStringLiteral("Nastala jakási chyba v načítání."));
    QCOMPARE(letterColour(text), QColor(Qt::red));
    QVERIFY(text->font().bold());
    QVERIFY(!text->autoFillBackground());
    QCOMPARE(form->okButton()->text(), QStringLiteral("Budiž"));
    QCOMPARE(form->okButton()->geometry(), QRect(16, 56, 121, 17));
    QCOMPARE(form->icon()->geometry(), QRect(8, 8, 32, 32));
    QCOMPARE(form->focusWidget(), form->okButton());
}

void TestSaveDialogs::openingTwiceKeepsTheTypedName_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("save") << kSave;
    QTest::newRow("load") << kLoad;
}

void TestSaveDialogs::openingTwiceKeepsTheTypedName()
{
    QFETCH(QString, dialog);
    ruk::FileDialog *form = openDialog(dialog);
    form->nameBox()->selectAll();
    QTest::keyClicks(form->nameBox(), QStringLiteral("moje hra.sav"));
    // Opening again must raise the same dialog rather than make a new one, which would show the
    // default name.
    QCOMPARE(openDialog(dialog), form);
    QCOMPARE(form->nameBox()->text(), QStringLiteral("moje hra.sav"));
    int open = 0;
    // Counts visible top-level windows whose object name is the dialog's, so a hidden duplicate
    // would not count but a second visible one would.
    for (QWidget *top : QApplication::topLevelWidgets())
        open += top->isVisible() && top->objectName() == dialog;
    QCOMPARE(open, 1);
}

void TestSaveDialogs::stornoStartsTheNextOpeningAfresh_data()
{
    // Same two rows, save and load.
    openingTwiceKeepsTheTypedName_data();
}

void TestSaveDialogs::stornoStartsTheNextOpeningAfresh()
{
    QFETCH(QString, dialog);
    // A relative path here lands in the scratch folder because the working directory is the
    // scratch folder; bareNameMeansTheShownFolder checks that.
    QVERIFY(QDir().mkdir(QStringLiteral("jinam")));
    writeBytes(QStringLiteral("hra.sav"), savedGameBytes(" Verze 1.0", 81));
    // Taken after the setup files exist, so any file the cancel wrote or deleted shows as a
    // difference.
    const auto before = snapshot(m_scope->scratch().path());
    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board board = main->board();

    ruk::FileDialog *form = openDialog(dialog);
    form->nameBox()->setText(QStringLiteral("hra.sav"));
    // Both the typed name and the change of folder must be forgotten after Storno.
    doubleClickItem(form->folderList(), QStringLiteral("jinam"));
    QCOMPARE(form->fileList()->path(), inside(QStringLiteral("jinam")));
    click(form->cancelButton());
    QVERIFY(!windows().find(dialog));
    QCOMPARE(snapshot(m_scope->scratch().path()), before);
    QCOMPARE(mainWindow()->board(), board);
    QVERIFY(!windows().find(ruk::LoadErrorWindow::windowName));

    // Flushes pending deferred deletions, so no object of the cancelled dialog survives into the
    // next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ruk::FileDialog *again = openDialog(dialog);
    QCOMPARE(again->nameBox()->text(), QStringLiteral("Pozice.sav"));
    QCOMPARE(again->folderList()->path(), m_scope->scratch().path());
    QCOMPARE(again->fileList()->path(), m_scope->scratch().path());
    // The list shows hra.sav but not the folder jinam.
    QCOMPARE(names(again->fileList()), QStringList{"hra.sav"});
    QCOMPARE(again->focusWidget(), again->folderList());
}

void TestSaveDialogs::bareNameMeansTheShownFolder_data()
{
    QTest::addColumn<QString>("dialog");
    // true picks the name by clicking it in the file list, false by typing it.
    QTest::addColumn<bool>("clicked"); // else typed
    for (const QString &dialog : {kSave, kLoad}) {
        const QByteArray tag = dialog.toLatin1();
        QTest::newRow(tag + " clicked") << dialog << true;
        QTest::newRow(tag + " typed") << dialog << false;
    }
}

void TestSaveDialogs::bareNameMeansTheShownFolder()
{
    QFETCH(QString, dialog);
    QFETCH(bool, clicked);
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    // The same name in both folders, holding two different boards.
    QCOMPARE(ruk::saveGame(inside("sub/x.sav"), marksOf(oddBoard())), ruk::SaveStatus::Saved);
    const QByteArray inSub = readBytes(inside("sub/x.sav"));
    const QByteArray inWorking = savedGameBytes(" Verze 1.0", 81);
    writeBytes(inside("x.sav"), inWorking);
    // Y.SAV, z.txt and the folder folder.sav test the list filter: upper case still matches, other
    // extensions and folders do not.
    writeBytes(inside("sub/Y.SAV"), inWorking);
    writeBytes(inside("sub/z.txt"), inWorking);
    QVERIFY(QDir().mkdir(inside("sub/folder.sav")));
    writeBytes(inside("here.sav"), inWorking);

    MainWindow *main = showMain();
    ruk::FileDialog *form = openDialog(dialog);
    // The subfolder sub is absent because the file list shows files only.
    QCOMPARE(names(form->fileList()), (QStringList{"here.sav", "x.sav"}));
    doubleClickItem(form->folderList(), QStringLiteral("sub"));
    QCOMPARE(form->folderList()->path(), inside("sub"));
    // The listed order is case-insensitive; byte order would put Y.SAV before x.sav.
    QCOMPARE(names(form->fileList()), (QStringList{"x.sav", "Y.SAV"}));
    // Browsing the folder list leaves the process's current directory alone, so a bare name cannot
    // reach the right file through the working directory.
    QCOMPARE(QDir::currentPath(), m_scope->scratch().path());
    if (clicked) {
        clickItem(form->fileList(), QStringLiteral("x.sav"));
    } else {
        form->nameBox()->selectAll();
        QTest::keyClicks(form->nameBox(), QStringLiteral("x.sav"));
    }
    QCOMPARE(form->nameBox()->text(), QStringLiteral("x.sav"));

    // A move made while the dialog is open, so a save writes a board that differs from every file
    // already present.
    click(main->edgeButton(15));
    const Board shown = main->board();
    // Guards the test itself: if the new board saved the same bytes as inWorking, overwriting the
    // wrong file would go unnoticed.
    QVERIFY(savedGameBytes(shown) != inWorking);
    click(form->okButton());
    QVERIFY(!windows().find(dialog));
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    // The file of that name in the working directory is none of the player's business here.
    QCOMPARE(readBytes(inside("x.sav")), inWorking);
    if (dialog == kSave) {
        QCOMPARE(readBytes(inside("sub/x.sav")), savedGameBytes(shown));
        QCOMPARE(main->board(), shown);
    } else {
        QCOMPARE(readBytes(inside("sub/x.sav")), inSub);
        QCOMPARE(main->board(), oddBoard());
    }
}

void TestSaveDialogs::failureNamesTheFileUsed_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    // An absolute path is built from this with inside, unless the typed name holds a slash.
    QTest::addColumn<QString>("used"); // relative to the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("save a folder there") << kSave << "slozka.sav" << "jinde/slozka.sav"
                                          << "patří složce";
    QTest::newRow("load a folder there") << kLoad << "slozka.sav" << "jinde/slozka.sav"
                                          << "patří složce";
    // hra.sav exists only in the working folder, so the load fails: a bare name is looked up in
    // the folder the lists show.
    QTest::newRow("load only in the working directory") << kLoad << "hra.sav" << "jinde/hra.sav"
                                                         << "neexistuje";
    // A name with a folder is meant from the working directory, whatever the lists show.
    QTest::newRow("save folder typed") << kSave << "nic/hra.sav" << "nic/hra.sav" << "neexistuje";
}

void TestSaveDialogs::failureNamesTheFileUsed()
{
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QFETCH(QString, reason);
    // jinde/slozka.sav is a folder while slozka.sav in the working folder is a file, so a wrongly
    // resolved name would succeed instead of failing.
    QVERIFY(QDir().mkpath(QStringLiteral("jinde/slozka.sav")));
    QVERIFY(QDir().mkpath(QStringLiteral("jinde/nic")));
    writeBytes(inside("hra.sav"), savedGameBytes(" Verze 1.0", 81));
    writeBytes(inside("slozka.sav"), savedGameBytes(" Verze 1.0", 81));
    const auto before = snapshot(m_scope->scratch().path());
    // A separate snapshot, since the top-level snapshot records jinde only as a name.
    const auto beforeThere = snapshot(inside("jinde"));

    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board played = main->board();
    ruk::FileDialog *form = openDialog(dialog);
    doubleClickItem(form->folderList(), QStringLiteral("jinde"));
    form->nameBox()->setText(typed);
    click(form->okButton());

    QCOMPARE(m_messages.size(), 1);
    const QString &message = m_messages.front();
    // For example, typing "slozka.sav" must name the absolute scratch/jinde/slozka.sav, but
    // "nic/hra.sav" must be named just as typed.
    const QString named = typed.contains(QLatin1Char('/')) ? used : inside(used);
    // The name stands between the Czech opening and closing quotes „ and “.
    QVERIFY2(message.contains(QStringLiteral("„%1“").arg(named)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(snapshot(m_scope->scratch().path()), before);
    QCOMPARE(snapshot(inside("jinde")), beforeThere);
    QCOMPARE(main->board(), played);
    QVERIFY(!windows().find(ruk::LoadErrorWindow::windowName));
}

void TestSaveDialogs::typedNameGoesAsItIs_data()
{
    QTest::addColumn<QString>("dialog");
    // A row holding %1 gets the scratch path substituted, which makes the typed name absolute.
    QTest::addColumn<QString>("typed"); // %1: the test's folder
    QTest::addColumn<QString>("file");  // relative to the test's folder
    for (const QString &dialog : {kSave, kLoad}) {
        const QByteArray tag = dialog.toLatin1();
        QTest::newRow(tag + " full path") << dialog << "%1/a/b/hra.sav" << "a/b/hra.sav";
        // No extension is added and the ".." is resolved by the file system, so the file lands as
        // a/hra.
        QTest::newRow(tag + " folder in the name") << dialog << "a/b/../hra" << "a/hra";
        // The leading and trailing blanks stay part of the file name.
        QTest::newRow(tag + " blanks kept") << dialog << " hra.sav " << " hra.sav ";
        // Differs from the default Pozice.sav only in case, so the name is not adjusted to the
        // default name or a fixed extension case.
        QTest::newRow(tag + " other case") << dialog << "POZICE.Sav" << "POZICE.Sav";
    }
}

void TestSaveDialogs::typedNameGoesAsItIs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QVERIFY(QDir().mkpath(QStringLiteral("a/b")));
    const QString target = inside(file);
    // For a load the file is first written with the odd board under the very name the dialog must
    // reach.
    if (dialog == kLoad)
        QCOMPARE(ruk::saveGame(target, marksOf(oddBoard())), ruk::SaveStatus::Saved);
    MainWindow *main = showMain();
    const Board start = main->board();
    ruk::FileDialog *form = openDialog(dialog);
    form->nameBox()->setText(typed.contains(QLatin1String("%1")) ? typed.arg(m_scope->scratch().path()) : typed);
    click(form->okButton());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    if (dialog == kSave) {
        // The board was never touched, so the save must hold the starting board.
        QCOMPARE(ruk::loadGame(target).cells, marksOf(start));
        // Exactly that file and no other: no folder, extension or trimming added.
        QStringList written;
        // Lists regular files only, in all subfolders, so the created folders a and a/b do not
        // count.
        QDirIterator it(m_scope->scratch().path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(QDir(m_scope->scratch().path()).relativeFilePath(it.next()));
        QCOMPARE(written, QStringList{file});
    } else {
        QCOMPARE(main->board(), oddBoard());
    }
}

void TestSaveDialogs::saveTakesTheBoardAtOk()
{
    MainWindow *main = showMain();
    ruk::FileDialog *form = openDialog(kSave);
    // The player goes on playing while the dialog is open.
    click(main->edgeButton(15));
    click(main->edgeButton(3));
    const Board atOk = main->board();
    // Makes sure the moves changed something, so saving an empty board from the time of opening
    // would be caught.
    QVERIFY(atOk != Board());
    click(form->okButton());
    QCOMPARE(ruk::loadGame(inside("Pozice.sav")).cells, marksOf(atOk));
    // 6 + 12 + 81 × 3 bytes: the header, the version line and one letter per cell, each line with
    // CR LF.
    QCOMPARE(QFileInfo(inside("Pozice.sav")).size(), 261);
    QCOMPARE(main->board(), atOk);
    // Saving keeps the same main window and does not make a new one.
    QCOMPARE(mainWindow(), main);
}

void TestSaveDialogs::loadKeepsTheRestOfTheGame()
{
    QCOMPARE(ruk::saveGame(inside("Pozice.sav"), marksOf(boardWithXCount(50))),
             ruk::SaveStatus::Saved);
    MainWindow *main = showMain();
    // One tick first so the counts show the started game, 42, 39 and 3, before the load.
    timers().advance(1);
    showBonusNow(main->game(), Bonus::RedLetters);
    // Red letters are used up and the background bonus removes the background; only the invert
    // bonus stays offered.
    click(main->bonusButton(Bonus::RedLetters));
    showBonusNow(main->game(), Bonus::RemoveBackground);
    click(main->bonusButton(Bonus::RemoveBackground));
    showBonusNow(main->game(), Bonus::InvertFirstHalf);
    const QPoint backgroundAt = main->background()->pos();
    QCOMPARE(counts(main), (QStringList{"42", "39", "3"}));

    ruk::FileDialog *dialog = openDialog(kLoad);
    // The background went away from the main window, but its picture is still there to copy.
    QCOMPARE(dialog->background()->pixmap().toImage(),
             main->background()->pixmap().toImage());
    click(dialog->okButton());
    QVERIFY(!windows().find(kLoad));
    QCOMPARE(mainWindow(), main);
    QCOMPARE(main->board(), boardWithXCount(50));
    // Cell 1 is "X" and cell 81 "O" in the file written by saveGame above.
    QCOMPARE(main->cell(1)->text(), QStringLiteral("X"));
    QCOMPARE(main->cell(81)->text(), QStringLiteral("O"));
    // The counts are the timers' work: one tick later they agree with the cells.
    QCOMPARE(counts(main), (QStringList{"42", "39", "3"}));
    timers().advance(1);
    // Only after a tick do the counts change, to 50, 31 and 19, from the loaded cells.
    QCOMPARE(counts(main), (QStringList{"50", "31", "19"}));
    // The red-letter bonus stays in force for the loaded cells.
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(main->cell(cell)), QColor(Qt::red));
    // The offered bonus button is still offered and the used one stays hidden: a load replaces the
    // marks only.
    QVERIFY(main->bonusButton(Bonus::InvertFirstHalf)->isVisibleTo(main));
    QVERIFY(!main->bonusButton(Bonus::RedLetters)->isVisibleTo(main));
    // The position moved by the background bonus is kept.
    QCOMPARE(main->background()->pos(), backgroundAt);
}

void TestSaveDialogs::wrongVersionThenBudiz()
{
    // Only the version line differs, in the case of its first letter, so the version check is
    // case-sensitive.
    writeBytes(inside("Pozice.sav"), savedGameBytes(" verze 1.0", 81));
    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board played = main->board();
    click(openDialog(kLoad)->okButton());
    QVERIFY(!windows().find(kLoad));
    // A wrong version is shown in the load-error window, not through the message sink.
    QVERIFY(m_messages.isEmpty());
    ruk::LoadErrorWindow *error = find<ruk::LoadErrorWindow>();
    QVERIFY(error && error->isVisible());
    // Until "Budiž" the game goes on untouched.
    QCOMPARE(mainWindow(), main);
    QCOMPARE(main->board(), played);
    // A second click on edge 15 brings the board back to an empty Board(), so the game still takes
    // moves.
    click(main->edgeButton(15));
    QCOMPARE(main->board(), Board());

    // This move is made on the old window and must not survive the "Budiž".
    click(main->edgeButton(1));
    click(error->okButton());
    QVERIFY(!windows().find(ruk::LoadErrorWindow::windowName));
    // "Budiž" replaces the main window with a new one that starts from an empty board.
    MainWindow *fresh = mainWindow();
    QVERIFY(fresh && fresh != main && fresh->isVisible());
    QCOMPARE(fresh->board(), Board());
    timers().advance(1);
    // After one tick the new window shows the counts of a fresh game, the same 42, 39 and 3 as at
    // the start of loadKeepsTheRestOfTheGame.
    QCOMPARE(counts(fresh), (QStringList{"42", "39", "3"}));
}

void TestSaveDialogs::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // Marks rows whose failure rests on file rights, which the superuser may override.
    QTest::addColumn<bool>("rootCanWrite");
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("empty name") << "" << "nebyl zadán název souboru" << false << false;
    QTest::newRow("missing folder") << "nic/hra.sav" << "neexistuje" << false << false;
    QTest::newRow("a folder as the name") << "slozka" << "patří složce" << false << false;
    QTest::newRow("read-only file") << "chraneny.sav" << "jen pro čtení" << true << false;
    QTest::newRow("read-only folder") << "zamceno/hra.sav" << "jen pro čtení" << true << false;
    // /proc is taken as a medium that refuses new files, whatever the rights of the user.
    QTest::newRow("read-only medium") << "/proc/hra.sav" << "jen pro čtení" << false << false;
    QTest::newRow("full disk") << "stara.sav" << "disk je možná plný" << false << true;
    // 300 letters plus ".sav" make 304 characters, enough to test both the too-long failure and
    // the shortening of the name in the message.
    QTest::newRow("a name too long") << QString(300, QLatin1Char('n')) + ".sav" << "příliš dlouhý" << false
                                     << false;
}

void TestSaveDialogs::failedSaveChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(bool, rootCanWrite);
    QFETCH(bool, fullDisk);
    if (rootCanWrite && geteuid() == 0)
        QSKIP("the superuser may write where the rights say no");
    QVERIFY(QDir().mkdir(QStringLiteral("slozka")));
    QVERIFY(QDir().mkdir(QStringLiteral("zamceno")));
    writeBytes(inside("chraneny.sav"), "stary obsah");
    writeBytes(inside("stara.sav"), savedGameBytes(" Verze 1.0", 81));
    // Owner read only, so the snapshot can still read the bytes but the save may not overwrite
    // them.
    QVERIFY(QFile::setPermissions(inside("chraneny.sav"), QFileDevice::ReadOwner));
    // Read and search without write: files can be seen inside zamceno but not created.
    QVERIFY(QFile::setPermissions(inside("zamceno"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto before = snapshot(m_scope->scratch().path());

    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board played = main->board();
    ruk::FileDialog *form = openDialog(kSave);
    form->nameBox()->setText(typed);

    // A full disk, as far as this process can tell: writes beyond a few bytes fail.
    rlimit saved{};
    if (fullDisk) {
        // Without ignoring SIGXFSZ a write past the limit would kill the test process; ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // 64 bytes is less than a whole save file of 261 bytes, so the write of the game cannot
        // finish.
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    click(form->okButton());
    // The limit is restored at once after the click, before any check can return early and leave
    // it in force for the later cases.
    if (fullDisk)
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    // Restored before the checks too, so a failing check cannot leave a folder that cleanup cannot
    // empty.
    QFile::setPermissions(inside("zamceno"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);

    QCOMPARE(m_messages.size(), 1);
    const QString &message = m_messages.front();
    QVERIFY2(message.startsWith(QStringLiteral("Hru se nepodařilo uložit")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // With an empty name there is no file, so only then may that sentence be missing.
    QVERIFY2(message.contains(QStringLiteral("Žádný soubor nebyl změněn.")) || typed.isEmpty(),
             qPrintable(message));
    // A long name is shown with its middle left out, so that the message box
    // can break its lines and stays narrower than the screen.
    const QString shown = typed.size() > 48 ? typed.left(24) + QChar(0x2026) + typed.right(23) : typed;
    if (!typed.isEmpty())
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(shown)), qPrintable(message));
    // Splits on blanks and slashes, where the box may break lines; no piece may exceed 60
    // characters.
    for (const QString &word : message.split(QRegularExpression(QStringLiteral("[\\s/]+"))))
        QVERIFY2(word.size() <= 60, qPrintable(word));
    QVERIFY(!windows().find(kSave));
    QCOMPARE(snapshot(m_scope->scratch().path()), before);
    QCOMPARE(main->board(), played);
}

void TestSaveDialogs::failedLoadChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("rootCanRead");
    QTest::newRow("empty name") << "" << "nebyl zadán název souboru" << false;
    QTest::newRow("no such file") << "neni.sav" << "neexistuje" << false;
    QTest::newRow("missing folder") << "nic/hra.sav" << "neexistuje" << false;
    QTest::newRow("a folder as the name") << "slozka" << "patří složce" << false;
    QTest::newRow("ends before the last cell") << "kratka.sav" << "poškozený nebo neúplný" << false;
    QTest::newRow("a field far too long") << "dlouha.sav" << "poškozený nebo neúplný" << false;
    QTest::newRow("no right to read") << "tajna.sav" << "nemáte k němu přístup" << true;
}

void TestSaveDialogs::failedLoadChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(bool, rootCanRead);
    if (rootCanRead && geteuid() == 0)
        QSKIP("the superuser may read where the rights say no");
    QVERIFY(QDir().mkdir(QStringLiteral("slozka")));
    writeBytes(inside("kratka.sav"), savedGameBytes(" Verze 1.0", 80));
    QByteArray longField = savedGameBytes(" Verze 1.0", 81);
    // The first "X\r\n" is the first cell, since neither header line holds that sequence, so cell
    // 1 becomes 102 401 X letters.
    longField.insert(longField.indexOf("X\r\n"), QByteArray(100 * 1024, 'X'));
    writeBytes(inside("dlouha.sav"), longField);
    writeBytes(inside("tajna.sav"), savedGameBytes(" Verze 1.0", 81));
    // Taken while tajna.sav is still readable, since the snapshot reads every file.
    const auto before = snapshot(m_scope->scratch().path());
    // Owner write only, so the load cannot read the file.
    QVERIFY(QFile::setPermissions(inside("tajna.sav"), QFileDevice::WriteOwner));

    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board played = main->board();
    ruk::FileDialog *form = openDialog(kLoad);
    form->nameBox()->setText(typed);
    click(form->okButton());

    QCOMPARE(m_messages.size(), 1);
    const QString &message = m_messages.front();
    QVERIFY2(message.startsWith(QStringLiteral("Hru se nepodařilo načíst")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("beze změny")), qPrintable(message));
    QVERIFY(!windows().find(kLoad));
    QVERIFY(!windows().find(ruk::LoadErrorWindow::windowName));
    QCOMPARE(main->board(), played);
    QCOMPARE(mainWindow(), main);
    // Read right restored first so the final snapshot can read the file.
    QFile::setPermissions(inside("tajna.sav"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(snapshot(m_scope->scratch().path()), before);
}

void TestSaveDialogs::faultOfTheMediumIsTold_data()
{
    using ruk::testing::FileFault;
    using ruk::testing::FileOperation;
    QTest::addColumn<FileOperation>("operation");
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("reason");
    // When true, the new file is already in place under the name, so the save counts as done
    // despite the fault.
    QTest::addColumn<bool>("saved"); // the fault came after the new file took the name
    const QString full = QStringLiteral("disk je možná plný");
    const QString unsynced = QStringLiteral("disk nepotvrdil zápis složky");
    QTest::newRow("no room for the new file") << FileOperation::Create << FileFault::NoSpace << 1 << full << false;
    QTest::newRow("no right to create") << FileOperation::Create << FileFault::NoAccess << 1
                                        << QStringLiteral("nemáte právo") << false;
    QTest::newRow("medium full while writing") << FileOperation::Write << FileFault::NoSpace << 1 << full << false;
    // A fault at the first close is reported the same as a full medium.
    QTest::newRow("medium refuses at the close") << FileOperation::Close << FileFault::IoError << 1 << full
                                                 << false;
    QTest::newRow("no room for the new name") << FileOperation::Rename << FileFault::NoSpace << 1 << full << false;
    // The file is the new game: the message must not say that nothing changed.
    QTest::newRow("folder not synced") << FileOperation::SyncFolder << FileFault::IoError << 1 << unsynced << true;
    // The second close comes after the new file holds the name, so it counts as saved.
    QTest::newRow("medium refuses the last close") << FileOperation::Close << FileFault::IoError << 2 << unsynced
                                                   << true;
}

void TestSaveDialogs::faultOfTheMediumIsTold()
{
    QFETCH(ruk::testing::FileOperation, operation);
    QFETCH(ruk::testing::FileFault, fault);
    QFETCH(int, call);
    QFETCH(QString, reason);
    QFETCH(bool, saved);
    const QByteArray old = savedGameBytes(" Verze 1.0", 81);
    writeBytes(inside("Pozice.sav"), old);

    MainWindow *main = showMain();
    click(main->edgeButton(15));
    const Board played = main->board();
    ruk::FileDialog *form = openDialog(kSave);
    {
        // Fails the given operation with the given fault on its call-th use, and only while this
        // object lives; the block ends it before the next save.
        ruk::testing::ScopedFault injected(operation, fault, call);
        click(form->okButton());
        // Proves the fault was reached, so the case tests the fault and not some other path.
        QVERIFY(injected.hit());
    }
    QCOMPARE(m_messages.size(), 1);
    // takeFirst empties the list, so the check after the second save sees only new messages.
    const QString message = m_messages.takeFirst();
    QVERIFY2(message.startsWith(saved ? QStringLiteral("Hra je uložena do souboru „Pozice.sav“")
                                      : QStringLiteral("Hru se nepodařilo uložit do souboru „Pozice.sav“.")),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(message.contains(QStringLiteral("Žádný soubor nebyl změněn.")), !saved);
    // Exactly one file afterward: with no fault left to stop it, no extra file stays behind, and
    // Pozice.sav holds either the old bytes or the new game.
    QCOMPARE(snapshot(m_scope->scratch().path()),
             (QMap<QString, QByteArray>{{"Pozice.sav", saved ? savedGameBytes(played) : old}}));

    // The game goes on: the same window, the same board, still playable, and
    // the next save, with the medium well again, goes through.
    QVERIFY(!windows().find(kSave));
    QCOMPARE(mainWindow(), main);
    QCOMPARE(main->board(), played);
    click(main->edgeButton(3));
    timers().advance(1);
    const Board later = main->board();
    // The later board differs, so the closing load proves that the second save wrote the new
    // board.
    QVERIFY(later != played);
    click(openDialog(kSave)->okButton());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    QCOMPARE(ruk::loadGame(inside("Pozice.sav")).cells, marksOf(later));
}

QTEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"
