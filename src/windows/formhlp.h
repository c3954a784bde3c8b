// The help window: how to play, in a text box over the main window's background.
#pragma once

#include "platform/form.h"

namespace ruk {

class FormHlp : public platform::Form {
    Q_OBJECT
public:
    FormHlp();
    static platform::FormDesign design();
    static QString helpText();

    void load() override;
};

} // namespace ruk
