// The language the windows speak: chosen from the desktop's preferences, its catalogues installed.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Languages go by their codes ("cs", "en"). Czech is the one the texts are written in; every
// other one is a catalogue built into the program, so a new catalogue is a new language.
inline constexpr char kSourceLanguage[] = "cs";

// Czech and every language with a catalogue built in.
QStringList builtInLanguages();

// The first of the desktop's preferred languages ("cs-CZ", "en", "de") that the game speaks;
// Czech when there is none.
QString chooseLanguage(const QStringList &preferred, const QStringList &spoken = builtInLanguages());

// The desktop's choice: QLocale::system().uiLanguages() walked as above.
QString systemLanguage();

// The catalogue built into the program for a language; empty for Czech, which needs none.
QString builtInCatalogue(const QString &language);

// Puts every text after this call into the language: the game's own catalogue (the built-in one
// unless another file is named), Qt's for its standard texts, and the default locale, which
// screen readers are told. A catalogue that cannot be loaded leaves the game in Czech; the
// answer is then one line for the terminal that says so, otherwise empty. Calling it again
// replaces what the last call installed.
QString setLanguage(const QString &language, const QString &catalogueFile = {});

} // namespace platform
