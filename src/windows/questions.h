// The two yes-or-no questions: before a new game and before quitting.
#pragma once

#include "forms/form.h"

namespace ruk {

// What tells the two questions apart; everything else is their shared shape.
struct QuestionLook {
    QString name;
    QRgb back = 0;
    int height = 0;  // twips, and so is every place below
    int buttonsY = 0;
    // The quit question offers "Ne" first, in its list and to the keyboard.
    bool noFirst = false;
    QString yesTooltip;
    QString yesDescription;
    QString noDescription;
    QString question;
    int questionX = 0;
    int questionHeight = 0;
    std::optional<QRgb> questionBack;
    QString questionDescription;
    QString icon;
    QString iconName;
};

class Question : public platform::Form {
    Q_OBJECT
public:
    static platform::FormDesign design(const QuestionLook &look);

    QPushButton *yesButton() const;
    QPushButton *noButton() const;
    QLabel *questionLabel() const;
    QLabel *icon() const;

protected:
    explicit Question(const QuestionLook &look);
};

// "Ano" throws the game away and starts the main window afresh.
class NewGameQuestion : public Question {
    Q_OBJECT
public:
    static const QString windowName;
    static QuestionLook look();
    NewGameQuestion();
};

// "Ano" ends the whole program at once.
class QuitQuestion : public Question {
    Q_OBJECT
public:
    static const QString windowName;
    static QuestionLook look();
    // The run of one letter in the long "Néééé" of the tooltips that end the program.
    static QString cry(int length);
    QuitQuestion();
};

} // namespace ruk
