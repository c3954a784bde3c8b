// Name entry after "Finish": files the score under the name and shows the five best.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();
    static platform::FormDesign design();

protected:
    // "Ok" is the only way out, so a window manager's close is ignored.
    void closeRequested() override {}

private:
    void confirm();
};

} // namespace ruk
