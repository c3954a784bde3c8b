// The load-error window: a saved game with a wrong version line.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form6 : public platform::Form {
    Q_OBJECT
public:
    Form6();
    static platform::FormDesign design();
};

} // namespace ruk
