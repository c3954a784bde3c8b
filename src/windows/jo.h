// The end of the others list: says so and closes the browser with itself.
#pragma once

#include "platform/form.h"

namespace ruk {

class JO : public platform::Form {
    Q_OBJECT
public:
    JO();
    static platform::FormDesign design();
};

} // namespace ruk
