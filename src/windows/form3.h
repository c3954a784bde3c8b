// The question before a new game.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3();
    static platform::FormDesign design();
};

} // namespace ruk
