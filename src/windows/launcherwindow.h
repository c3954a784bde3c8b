// The program launcher "Kolbar": thirteen buttons that start programs of the system.
#pragma once

#include "forms/form.h"

#include <QPlainTextEdit>
#include <array>

namespace ruk {

class LauncherWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    LauncherWindow();
    static platform::FormDesign design();

    struct ProgramButton {
        const char *name;
        const char *caption;
        int top; // twips
        const char *commandLine;
        const char *description; // for screen readers: what it starts
    };
    static const std::array<ProgramButton, 13> &programButtons();
    static QString introText();

    // The button that starts programButtons()[index].
    QPushButton *programButton(std::size_t index) const;
    QLabel *titleLabel() const;
    QPushButton *backButton() const;
    QPlainTextEdit *introBox() const;
    QLabel *background() const;

    void load() override;
};

} // namespace ruk
