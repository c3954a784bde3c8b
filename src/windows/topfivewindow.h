// The five best results, read from the place files when the window is created.
#pragma once

#include "forms/form.h"

namespace ruk {

class TopFiveWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    TopFiveWindow();
    static platform::FormDesign design();
    void load() override;

    QPushButton *okButton() const;
    QPushButton *othersButton() const;
    QLabel *congratulationLabel() const;
    QLabel *cup() const;
    QLabel *background() const;
    // Rank, name and score labels of a place (1 to 5).
    QLabel *rankLabel(int place) const;
    QLabel *nameLabel(int place) const;
    QLabel *scoreLabel(int place) const;
};

} // namespace ruk
