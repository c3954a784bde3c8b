// Name entry after "Finish": files the score under the name and shows the five best.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();
    static platform::FormDesign design();

private:
    void confirm();
};

} // namespace ruk
