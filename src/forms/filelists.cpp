// Folder and file lists over QDir; they read folders and change nothing.
#include "filelists.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace platform {

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 8; // pixels, so a deep chain still fits a narrow list

QString startFolder()
{
    return QDir::cleanPath(QDir::currentPath());
}

// Shifts each folder right by its depth; the text stays the bare folder name.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index)
    {
        return index.data(kLevelRole).toInt() * kIndentPerLevel;
    }
};

// The lists were designed with small 16 x 16 icons in rows of one line of text. Left to
// itself, Qt 6.8 draws the style's folder icons at about 24 px, and the rows grow with them.
constexpr QSize kIconSize(16, 16);

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

FolderListView::FolderListView(QWidget *parent) : QListWidget(parent), m_path(startFolder())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    setIconSize(kIconSize);
    // Only the double-click: with some desktop styles a single click also
    // "activates", and a folder list must not jump on a mere highlight.
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderListView::enter);
    fill();
}

QString FolderListView::folderOf(const QListWidgetItem *item)
{
    return item ? item->data(kPathRole).toString() : QString();
}

QString FolderListView::pathOf(const QString &name) const
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || m_path == startFolder())
        return name;
    return QDir(m_path).filePath(name);
}

void FolderListView::setPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_path || !QFileInfo(clean).isDir())
        return;
    m_path = clean;
    fill();
    emit changed(m_path);
}

void FolderListView::enter(const QListWidgetItem *item)
{
    if (item)
        setPath(folderOf(item));
}

void FolderListView::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event) && currentItem()) {
        enter(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderListView::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down: "/", "home", "player", ...
    QStringList chain;
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int level = 0;
    QListWidgetItem *current = nullptr;
    auto add = [this, &level](const QIcon &icon, const QString &name, const QString &folder) {
        auto *item = new QListWidgetItem(icon, name, this);
        item->setData(kPathRole, folder);
        item->setData(kLevelRole, level);
        item->setToolTip(QDir::toNativeSeparators(folder));
        return item;
    };
    for (const QString &folder : std::as_const(chain)) {
        const QDir dir(folder);
        current = add(open, dir.isRoot() ? QDir::toNativeSeparators(folder) : dir.dirName(), folder);
        ++level;
    }
    const QDir here(m_path);
    const QStringList subFolders =
        here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subFolders)
        add(closed, name, here.absoluteFilePath(name));
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

FileListView::FileListView(const QString &pattern, QWidget *parent)
    : QListWidget(parent), m_path(startFolder()), m_pattern(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(kIconSize);
    connect(this, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { emit fileClicked(item->text()); });
    fill();
}

void FileListView::setPath(const QString &path)
{
    m_path = QDir::cleanPath(QDir(path).absolutePath());
    fill();
}

QString FileListView::fileName() const
{
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    // Moving the highlight with the keys picks the name just as a click does.
    const QString before = fileName();
    QListWidget::keyPressEvent(event);
    const QString after = fileName();
    if (!after.isEmpty() && after != before)
        emit fileClicked(after);
}

void FileListView::fill()
{
    clear();
    QDir dir(m_path);
    // Without QDir::CaseSensitive the pattern ignores case, so "POZICE.SAV" shows too.
    dir.setNameFilters(m_pattern.isEmpty() ? QStringList{QStringLiteral("*")}
                                           : QStringList{m_pattern});
    addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace platform
