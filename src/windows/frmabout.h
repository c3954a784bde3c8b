// The About window, and the lookup that finds and starts the system information tool.
#pragma once

#include "platform/form.h"
#include "platform/registry.h"

namespace ruk {

class FrmAbout : public platform::Form {
    Q_OBJECT
public:
    FrmAbout();
    static platform::FormDesign design();
    static QString caption();
    static QString titleText();
    static QString disclaimerText();

    void load() override;

private:
    void tickTimer1();
};

// Reads one registry value. Found: true, and a text value becomes its text,
// a double word "&h" and its hexadecimal digits; a value of any other type
// leaves the text as it was. Not found: false, and the text is emptied.
bool getKeyValue(platform::RegistryRoot root, const QString &keyPath, const QString &valueName,
                 QString &text);

// Starts the system information tool the registry names, or tells the
// player in a message box that there is none.
void startSysInfo(QWidget *parent);

inline const QString kSysInfoUnavailable =
    QStringLiteral("System Information Is Unavailable At This Time");

} // namespace ruk
