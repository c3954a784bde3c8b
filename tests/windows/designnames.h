// Design names that tests check as data against the built windows, one constant each.
#pragma once

#include <QString>

namespace designnames {

// The launcher's program buttons, top to bottom.
inline const QString kLauncherHelp = QStringLiteral("Command13");
inline const QString kLauncherNotepad = QStringLiteral("Command1");
inline const QString kLauncherPaint = QStringLiteral("Command2");
inline const QString kLauncherWordpad = QStringLiteral("Command3");
inline const QString kLauncherCharacterMap = QStringLiteral("Command4");
inline const QString kLauncherFileManager = QStringLiteral("Command14");
inline const QString kLauncherProgramManager = QStringLiteral("Command15");
inline const QString kLauncherExplorer = QStringLiteral("Command5");
inline const QString kLauncherPackager = QStringLiteral("Command7");
inline const QString kLauncherRegistryEditor = QStringLiteral("Command11");
inline const QString kLauncherHearts = QStringLiteral("Command6");
inline const QString kLauncherSolitaire = QStringLiteral("Command9");
inline const QString kLauncherMinesweeper = QStringLiteral("Command10");

} // namespace designnames
