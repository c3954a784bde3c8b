// Every other window's name, written once: registration and callers share these.
#pragma once

#include <QString>

namespace ruk::window {

// The main window's name stands in its design table; other windows ask currentgame.h for it.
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

} // namespace ruk::window
