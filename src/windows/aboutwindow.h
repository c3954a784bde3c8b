// The About window, and the start of the system information tool.
#pragma once

#include "forms/form.h"

namespace ruk {

class AboutWindow : public platform::Form {
    Q_OBJECT
public:
    static const QString windowName;
    AboutWindow();
    static platform::FormDesign design();
    static QString caption();
    static QString titleText();
    static QString disclaimerText();

    void load() override;

    QPushButton *okButton() const;
    QPushButton *sysInfoButton() const;
    QLabel *icon() const;
    QLabel *titleLabel() const;
    QLabel *disclaimerLabel() const;
    QLabel *background() const;
    platform::Timer *blinkTimer() const;
};

// Starts the first installed system information tool, or tells the player
// in a message box that there is none or that it would not start.
void startSysInfo(QWidget *parent);

// Marked here, translated where it is shown.
inline constexpr const char *kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("ruk::AboutWindow", "System Information Is Unavailable At This Time");

} // namespace ruk
