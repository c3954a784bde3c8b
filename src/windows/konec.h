// The question before quitting the program.
#pragma once

#include "platform/form.h"

namespace ruk {

class Konec : public platform::Form {
    Q_OBJECT
public:
    Konec();
    static platform::FormDesign design();
};

} // namespace ruk
