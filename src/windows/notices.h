// The two notices with one "Budiž": a saved game that would not load, and the end of the others list.
#pragma once

#include "forms/form.h"

namespace ruk {

// What tells the two notices apart; everything else is their shared shape.
struct NoticeLook {
    QString name;
    int x = 0, y = 0; // twips
    QString message;
    QString messageDescription;
    QString okDescription;
    QString icon;
    QString iconName;
    QString iconDescription;
};

class Notice : public platform::Form {
    Q_OBJECT
public:
    static platform::FormDesign design(const NoticeLook &look);

    QPushButton *okButton() const;
    QLabel *messageLabel() const;
    QLabel *icon() const;

protected:
    explicit Notice(const NoticeLook &look);
};

// A saved game with a wrong version line: "Budiž" starts the main window afresh.
class LoadErrorWindow : public Notice {
    Q_OBJECT
public:
    static const QString windowName;
    static NoticeLook look();
    LoadErrorWindow();
};

// No further name in the others list: "Budiž" closes the browser with itself.
class EndOfListWindow : public Notice {
    Q_OBJECT
public:
    static const QString windowName;
    static NoticeLook look();
    EndOfListWindow();
};

} // namespace ruk
