// Folder and file lists: what they show, how the player moves between folders, and that the working directory stays.
#include "common/scratchdir.h"
#include "forms/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using platform::FileListView;
using platform::FolderListView;

namespace {

// Row texts in row order, so comparisons also check how the view sorted them.
QStringList texts(const QListWidget &list)
{
    QStringList all;
    for (int row = 0; row < list.count(); ++row)
        all.append(list.item(row)->text());
    return all;
}

// First row whose whole text matches, or nullptr when none does.
QListWidgetItem *itemNamed(const QListWidget &list, const QString &text)
{
    const auto found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Gives (-1, -1) for a name not listed. Scrolling first keeps the centre inside the viewport,
// where mouse events can reach it.
QPoint centreOf(QListWidget &list, const QString &text)
{
    QListWidgetItem *item = itemNamed(list, text);
    if (!item)
        return {-1, -1};
    list.scrollToItem(item);
    return list.visualItemRect(item).center();
}

// A click, the double-click event and a release at one point, so the view gets the full press
// sequence of a double click.
void doubleClick(QListWidget &list, const QString &text)
{
    const QPoint at = centreOf(list, text);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
}

// A failed check here returns from this helper only; the calling slot goes on but is marked
// failed.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestFileLists : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void folderListShowsTheChainAndSubFolders();
    void folderChangesOnlyOnDoubleClickOrEnter();
    void folderListIgnoresWhatIsNoFolder();
    void folderRowsAreAsTallAsWithSmallIcons();
    void fileListMatchesWithoutRegardToCase();
    void fileListReportsBareNames();

private:
    std::unique_ptr<testfiles::ScratchDirectory> m_dir;
};

// The tree holds what each view must sort out: folders differing only in case, hidden entries, a
// nested gama/delta, .sav names in three cases, a file named just sav, and a save file inside
// gama.
void TestFileLists::init()
{
    m_dir = std::make_unique<testfiles::ScratchDirectory>();
    QDir here(m_dir->path());
    for (const char *folder : {"beta", "Alfa", ".skryta", "gama/delta"})
        QVERIFY(here.mkpath(QString::fromLatin1(folder)));
    for (const char *file : {"hra.sav", "STARA.SAV", "Mix.Sav", "poznamka.txt", "sav", ".skryta.sav",
                             "gama/jina.sav"})
        touch(here.filePath(QString::fromLatin1(file)));
    // A folder whose name fits *.sav: the folder list shows it and the file list leaves it out.
    QVERIFY(here.mkdir(QStringLiteral("slozka.sav")));
}

void TestFileLists::cleanup()
{
    m_dir.reset();
}

void TestFileLists::folderListShowsTheChainAndSubFolders()
{
    FolderListView list;
    list.resize(137, 111);
    list.show();
    QCOMPARE(list.path(), m_dir->path());

    // The root followed by each part of the path, so /tmp/abc gives /, tmp, abc; SkipEmptyParts
    // drops the empty piece before the leading slash.
    QStringList chain{QStringLiteral("/")};
    chain += m_dir->path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Hidden folders and files stay out; sub-folders sort without regard to case.
    QCOMPARE(texts(list), chain + QStringList({"Alfa", "beta", "gama", "slozka.sav"}));
    QListWidgetItem *current = list.currentItem();
    QVERIFY(current && current->isSelected());
    QCOMPARE(FolderListView::folderOf(current), m_dir->path());
    // folderOf maps a chain row to the folder it names and a sub-folder row to the shown path
    // joined with its name.
    QCOMPARE(FolderListView::folderOf(list.item(0)), QStringLiteral("/"));
    QCOMPARE(FolderListView::folderOf(itemNamed(list, QStringLiteral("gama"))),
             m_dir->filePath(QStringLiteral("gama")));
}

void TestFileLists::folderChangesOnlyOnDoubleClickOrEnter()
{
    FolderListView list;
    list.resize(137, 400);
    list.show();
    QSignalSpy changes(&list, &FolderListView::changed);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(list, QStringLiteral("gama")));
    QCOMPARE(list.currentItem()->text(), QStringLiteral("gama"));
    QCOMPARE(list.path(), m_dir->path());
    QVERIFY(changes.isEmpty());

    doubleClick(list, QStringLiteral("gama"));
    const QString gama = m_dir->filePath(QStringLiteral("gama"));
    QCOMPARE(list.path(), gama);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toString(), gama);
    // Gama is now the last chain entry and delta its only sub-folder, so the rows from gama on are
    // just these two.
    QCOMPARE(texts(list).mid(texts(list).indexOf(QStringLiteral("gama"))),
             (QStringList{"gama", "delta"}));

    // Enter opens the highlighted folder; a chain entry leads back up.
    list.setCurrentItem(itemNamed(list, QDir(m_dir->path()).dirName()));
    // The chain row named after the scratch directory leads back up; takeFirst emptied the spy, so
    // a size of one counts the Return alone.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(list.path(), m_dir->path());
    QCOMPARE(changes.size(), 1);
    doubleClick(list, QStringLiteral("/"));
    QCOMPARE(list.path(), QStringLiteral("/"));
    QCOMPARE(texts(list).front(), QStringLiteral("/"));

    // Showing other folders never moves the program itself.
    QCOMPARE(QDir::currentPath(), m_dir->path());
}

void TestFileLists::folderListIgnoresWhatIsNoFolder()
{
    FolderListView list;
    QSignalSpy changes(&list, &FolderListView::changed);
    // A missing name, a file and an empty name each leave the shown path where it was.
    for (const char *path : {"nic", "hra.sav", ""}) {
        list.setPath(m_dir->filePath(QString::fromLatin1(path)));
        QCOMPARE(list.path(), m_dir->path());
    }
    // The same folder written another way is no change either.
    list.setPath(m_dir->path() + QStringLiteral("/gama/.."));
    // No signal over all four calls.
    QVERIFY(changes.isEmpty());
}

void TestFileLists::folderRowsAreAsTallAsWithSmallIcons()
{
    FolderListView list;
    list.resize(137, 400);
    list.show();
    // A plain 16 x 16 picture is never drawn larger, whatever size the style would give a
    // folder icon: its row is the designed height.
    QListWidget designed;
    designed.setFont(list.font());
    QPixmap small(16, 16);
    small.fill(Qt::yellow);
    auto *reference = new QListWidgetItem(QIcon(small), QStringLiteral("Alfa"), &designed);
    designed.show();

    // Every row, chain entries included, must match this reference height.
    const int height = designed.visualItemRect(reference).height();
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.visualItemRect(list.item(row)).height(), height);
}

void TestFileLists::fileListMatchesWithoutRegardToCase()
{
    FileListView list(QStringLiteral("*.sav"));
    QCOMPARE(list.path(), m_dir->path());
    // sav, .skryta.sav, poznamka.txt and the folder slozka.sav stay out, and the order ignores
    // case.
    QCOMPARE(texts(list), (QStringList{"hra.sav", "Mix.Sav", "STARA.SAV"}));
    list.setPath(m_dir->filePath(QStringLiteral("gama")));
    QCOMPARE(texts(list), QStringList{"jina.sav"});
    list.setPath(m_dir->filePath(QStringLiteral("nic")));
    // A folder that does not exist empties the list.
    QCOMPARE(list.count(), 0);
}

void TestFileLists::fileListReportsBareNames()
{
    FileListView list(QStringLiteral("*.sav"));
    list.resize(145, 84);
    list.show();
    list.setPath(m_dir->filePath(QStringLiteral("gama")));
    // Started after setPath, so only the player's picks are counted.
    QSignalSpy picks(&list, &FileListView::fileClicked);
    QVERIFY(list.fileName().isEmpty());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(list, QStringLiteral("jina.sav")));
    QCOMPARE(picks.size(), 1);
    QCOMPARE(picks.takeFirst().at(0).toString(), QStringLiteral("jina.sav"));
    QCOMPARE(list.fileName(), QStringLiteral("jina.sav"));

    // The arrow keys pick a name as a click does.
    list.setPath(m_dir->path());
    list.setFocus();
    // takeFirst emptied the spy, so two entries mean each Down picked a name, first hra.sav and
    // then Mix.Sav: the first Down lands on the first row.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.fileName(), QStringLiteral("Mix.Sav"));
    QCOMPARE(picks.size(), 2);
    QCOMPARE(picks.last().at(0).toString(), QStringLiteral("Mix.Sav"));
}

QTEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
