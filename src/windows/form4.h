// The history window: the program's versions, in a text box over the main window's background.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4();
    static platform::FormDesign design();
    static QString historyText();

    void load() override;
};

} // namespace ruk
