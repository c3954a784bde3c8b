// The About window, and the lookup that finds and starts the system information tool.
#pragma once

#include "platform/form.h"
#include "platform/registry.h"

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
    QLabel *artLabel() const;
    QLabel *descriptionLabel() const;
    QLabel *titleLabel() const;
    QLabel *versionLabel() const;
    QLabel *disclaimerLabel() const;
    QLabel *background() const;
    platform::Timer *blinkTimer() const;

private:
    void blinkCaption();
};

// Reads one registry value. Found: true, and a text value becomes its text,
// a double word "&h" and its hexadecimal digits; a value of any other type
// leaves the text as it was. Not found: false, and the text is emptied.
bool getKeyValue(platform::RegistryRoot root, const QString &keyPath, const QString &valueName,
                 QString &text);

// Starts the system information tool the registry names, or tells the
// player in a message box that there is none.
void startSysInfo(QWidget *parent);

// Marked here, translated where it is shown.
inline constexpr const char *kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("ruk::AboutWindow", "System Information Is Unavailable At This Time");

} // namespace ruk
