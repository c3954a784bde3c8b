// The five best results, read from the place files when the window is created.
#pragma once

#include "platform/form.h"

namespace ruk {

class Form10 : public platform::Form {
    Q_OBJECT
public:
    Form10();
    static platform::FormDesign design();
    void load() override;

    // Name and score labels of a place (1 to 5).
    QLabel *nameLabel(int place) const;
    QLabel *scoreLabel(int place) const;
};

} // namespace ruk
