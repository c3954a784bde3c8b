// Every window's name, written once: registration and callers share these.
#pragma once

#include <QString>
#include <array>

namespace ruk::window {

inline const QString Form1 = QStringLiteral("Form1");
inline const QString Form2 = QStringLiteral("Form2");       // save as
inline const QString Form3 = QStringLiteral("Form3");       // new-game question
inline const QString Form4 = QStringLiteral("Form4");       // history
inline const QString Form5 = QStringLiteral("Form5");       // clock
inline const QString Form6 = QStringLiteral("Form6");       // load error
inline const QString Form7 = QStringLiteral("Form7");       // program launcher
inline const QString Form8 = QStringLiteral("Form8");       // music
inline const QString Form9 = QStringLiteral("Form9");       // name entry
inline const QString Form10 = QStringLiteral("Form10");     // top five
inline const QString Form11 = QStringLiteral("Form11");     // others browser
inline const QString FormHlp = QStringLiteral("FormHlp");   // help
inline const QString frmAbout = QStringLiteral("frmAbout"); // about
inline const QString oppen = QStringLiteral("oppen");       // open saved game
inline const QString Konec = QStringLiteral("Konec");       // quit question
inline const QString JO = QStringLiteral("JO");             // end of the others file

// Every name above, for checks that each one has a window behind it.
inline const std::array all{Form1, Form2,  Form3,   Form4,    Form5, Form6, Form7, Form8,
                            Form9, Form10, Form11, FormHlp, frmAbout, oppen, Konec, JO};

} // namespace ruk::window
