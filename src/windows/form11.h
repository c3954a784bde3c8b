// The others browser: pages through the names that took no place, one a click.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form11 : public platform::Form {
    Q_OBJECT
public:
    Form11();
    static platform::FormDesign design();
    void load() override;

private:
    void showNext();
};

} // namespace ruk
