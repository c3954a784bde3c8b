// Folder and file lists over QDir; they read folders and change nothing.
#include "filelists.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

namespace platform {

namespace {
// Each row keeps its absolute path under this role, because its text carries indentation and holds
// only a bare name.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentPerLevel = 2; // spaces before a folder's name, per level

QString startFolder()
{
    return QDir::currentPath();
}
} // namespace

FolderListView::FolderListView(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderListView::enter);
    // Enter on a highlighted folder opens it, as a double-click does.
    connect(this, &QListWidget::itemActivated, this, &FolderListView::enter);
    // The start folder is set directly, so the constructor emits no changed().
    m_path = QDir::cleanPath(startFolder());
    fill();
}

void FolderListView::setPath(const QString &path)
{
    // A relative path is resolved against the current folder and cleaned, so "a/../b" compares
    // equal to "b". An unchanged or missing folder causes no refill and no signal.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_path || !QDir(clean).exists())
        return;
    m_path = clean;
    fill();
    emit changed(m_path);
}

void FolderListView::enter(QListWidgetItem *item)
{
    if (item)
        setPath(item->data(kPathRole).toString());
}

void FolderListView::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down: "/", "home", "player", ...
    QStringList chain;
    // Each step prepends, so the chain ends root first. For /home/player: /home/player, then
    // /home, then /, where isRoot stops the walk, giving "/", "/home", "/home/player". A failing
    // cdUp also stops it.
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int level = 0;
    QListWidgetItem *current = nullptr;
    for (const QString &folder : std::as_const(chain)) {
        // The root keeps its whole path as its name, since dirName() gives no usable name for it.
        const QString name = QDir(folder).isRoot() ? folder : QDir(folder).dirName();
        // Each level adds two spaces, so /home/player sits at level 2 with four spaces.
        auto *item = new QListWidgetItem(open, QString(level * kIndentPerLevel, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, folder);
        current = item;
        ++level;
    }
    const QStringList subFolders = QDir(m_path).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Subfolders sit one level below the current folder, because level was raised after the last
    // chain row. Under /home/player they get six spaces.
    for (const QString &name : subFolders) {
        auto *item = new QListWidgetItem(closed, QString(level * kIndentPerLevel, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, QDir(m_path).absoluteFilePath(name));
    }
    // The chain always holds at least m_path itself, so the current folder's row is always the one
    // highlighted.
    setCurrentItem(current);
}

FileListView::FileListView(const QString &pattern, QWidget *parent)
    : QListWidget(parent), m_path(QDir::cleanPath(startFolder())), m_pattern(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileClicked(item->text()); });
    fill();
}

void FileListView::setPath(const QString &path)
{
    // Unlike the folder list, there is no existence check and no signal: a missing folder simply
    // fills an empty list.
    m_path = QDir::cleanPath(QDir(path).absolutePath());
    fill();
}

QString FileListView::fileName() const
{
    const QListWidgetItem *item = currentItem();
    // The current item counts only while it is also selected; otherwise the result is empty text.
    return item && item->isSelected() ? item->text() : QString();
}

void FileListView::fill()
{
    clear();
    QDir dir(m_path);
    // Without QDir::CaseSensitive the pattern ignores case, so "POZICE.SAV" shows too.
    dir.setNameFilters(m_pattern.isEmpty() ? QStringList{QStringLiteral("*")}
                                           : QStringList{m_pattern});
    // Only files are listed, never folders, sorted by name without regard to case.
    addItems(dir.entryList(QDir::Files,
                           QDir::Name | QDir::IgnoreCase));
}

} // namespace platform
