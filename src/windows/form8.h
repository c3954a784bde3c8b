// The music window: one of four tracks or none, and the volume control.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form8 : public platform::Form {
    Q_OBJECT
public:
    Form8();
    static platform::FormDesign design();

private:
    void clickOk();
    void clickVolume();
};

} // namespace ruk
