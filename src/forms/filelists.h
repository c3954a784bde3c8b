// The folder list and the file list of the save and load dialogs.
#pragma once

#include <QListWidget>
#include <QString>

namespace platform {

// The folders from the root down to the current one, then the current one's
// sub-folders, each indented one step deeper than its parent. A double-click
// or Enter makes a folder current; a single click only highlights it. The
// process's working directory is never changed.
class FolderListView : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListView(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Makes an existing folder current; anything else is passed over.
    void setPath(const QString &path);
    // The folder an entry stands for.
    static QString folderOf(const QListWidgetItem *item);
    // The file a name typed or picked beside the lists stands for. A bare name
    // (no '/') is meant in the current folder: it stays bare while that is the
    // working directory and gets the folder in front otherwise. Anything else,
    // the empty text included, is meant as it is written.
    QString pathOf(const QString &name) const;

signals:
    // Every change of the current folder.
    void changed(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void enter(const QListWidgetItem *item);

    QString m_path;
};

// The names of the files in one folder that match a pattern, without the
// folder, the pattern matched without regard to case.
class FileListView : public QListWidget {
    Q_OBJECT
public:
    FileListView(const QString &pattern, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    QString pattern() const { return m_pattern; }
    // The selected name without its folder; empty when none is selected.
    QString fileName() const;

signals:
    // A name was clicked, or picked with the arrow keys.
    void fileClicked(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();

    QString m_path;
    QString m_pattern;
};

} // namespace platform
