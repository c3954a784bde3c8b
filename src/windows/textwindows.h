// Help and history: a text box to read over the main window's background, and a button to close.
#pragma once

#include "forms/form.h"

#include <QPlainTextEdit>

namespace ruk {

// What tells the two windows apart; everything else is their shared shape.
struct TextWindowLook {
    QString name;
    QString caption;
    int x = 0, y = 0, width = 0, height = 0; // twips, and so is every place below
    // A heading over the text; none when empty.
    QString heading;
    QString headingDescription;
    QString text;
    int textX = 0, textY = 0, textWidth = 0, textHeight = 0;
    QString textTooltip;
    QString textName;
    QString textDescription;
    QString buttonCaption;
    int buttonX = 0, buttonY = 0, buttonWidth = 0;
    QString buttonTooltip;
    QString buttonDescription;
    // The keyboard starts in the text rather than on the button.
    bool textFirst = false;
};

class TextWindow : public platform::Form {
    Q_OBJECT
public:
    static platform::FormDesign design(const TextWindowLook &look);

    QPushButton *closeButton() const;
    QPlainTextEdit *textBox() const;
    QLabel *headingLabel() const; // nullptr without a heading
    QLabel *background() const;

    // The main window's background goes under the text when the window is made.
    void load() override;

protected:
    explicit TextWindow(const TextWindowLook &look);
};

// How to play; closing it brings the main window to the front.
class HelpWindow : public TextWindow {
    Q_OBJECT
public:
    static const QString windowName;
    static TextWindowLook look();
    static QString helpText();
    HelpWindow();
};

// The program's versions.
class HistoryWindow : public TextWindow {
    Q_OBJECT
public:
    static const QString windowName;
    static TextWindowLook look();
    static QString historyText();
    HistoryWindow();
};

// Lines joined the way the game's texts always were: each ends with a carriage return and a line feed.
QString windowsLines(const QStringList &lines);

} // namespace ruk
