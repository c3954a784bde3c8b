// The others browser: pages through the names that took no place, one a click.
#pragma once

#include "forms/form.h"

namespace ruk {

class OthersWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    OthersWindow();
    static platform::FormDesign design();
    void load() override;

    QPushButton *okButton() const;
    QPushButton *nextButton() const;
    // Hidden under "Ok": which record "Další" shows next.
    QLabel *counterLabel() const;
    QLabel *recordLabel() const;

private:
    void showNext();
};

} // namespace ruk
