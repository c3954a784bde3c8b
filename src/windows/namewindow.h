// Name entry after "Finish": files the score under the name and shows the five best.
#pragma once

#include "forms/form.h"

#include <QLineEdit>

namespace ruk {

class NameWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    NameWindow();
    static platform::FormDesign design();

    QPushButton *okButton() const;
    QLineEdit *nameBox() const;
    QLabel *promptLabel() const;

private:
    void confirm();
};

} // namespace ruk
