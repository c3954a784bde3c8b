// The program launcher "Kolbar": thirteen buttons that start programs of the system.
#pragma once

#include "platform/form.h"

#include <array>

namespace ruk {

class Form7 : public platform::Form {
    Q_OBJECT
public:
    Form7();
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

    void load() override;
};

} // namespace ruk
