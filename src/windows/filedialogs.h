// The save and the load dialog: one shape, two sets of texts, two actions.
#pragma once

#include "forms/filelists.h"
#include "forms/form.h"

#include <QLineEdit>

namespace ruk {

// What tells the two dialogs apart; everything else is their shared shape.
struct FileDialogLook {
    QString name;
    QString caption;
    QString okTooltip;
    QString cancelTooltip;
    QString textTooltip;
    QString icon;
    int iconY = 0; // twips
    // For screen readers: what the buttons and the text box do, what the icon shows.
    QString okDescription;
    QString cancelDescription;
    QString textDescription;
    QString iconName;
};

class FileDialog : public platform::Form {
    Q_OBJECT
public:
    static platform::FormDesign design(const FileDialogLook &look);

    QPushButton *okButton() const;
    QPushButton *cancelButton() const;
    QLineEdit *nameBox() const;
    platform::FileListView *fileList() const;
    platform::FolderListView *folderList() const;
    QLabel *icon() const;
    QLabel *background() const;

    // The main window's background goes under the controls when the window is made.
    void load() override;

protected:
    explicit FileDialog(const FileDialogLook &look);
    // "Ok" with the file the text box names: a bare name in the folder the lists
    // show, any other text as the player left it. The dialog closes afterwards.
    virtual void confirm(const QString &path) = 0;

private:
    void closeDialog();
};

class SaveDialog : public FileDialog {
    Q_OBJECT
public:
    static const QString windowName;
    SaveDialog();
    static FileDialogLook look();

protected:
    void confirm(const QString &path) override;
};

class LoadDialog : public FileDialog {
    Q_OBJECT
public:
    static const QString windowName;
    LoadDialog();
    static FileDialogLook look();

protected:
    void confirm(const QString &path) override;
};

} // namespace ruk
