// The language the windows speak: chosen from the desktop's preferences, its catalogues installed.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Czech is the language the texts are written in; every other one comes from a catalogue.
enum class Language { Czech, English };

// The first Czech or English entry of a desktop's preferred languages ("cs-CZ", "en", "de");
// Czech when there is neither.
Language chooseLanguage(const QStringList &preferred);

// The desktop's choice: QLocale::system().uiLanguages() walked as above.
Language systemLanguage();

// The catalogue built into the program for a language; empty for Czech, which needs none.
QString builtInCatalogue(Language language);

// Puts every text after this call into the language: the game's own catalogue (the built-in one
// unless another file is named), Qt's for its standard texts, and the default locale, which
// screen readers are told. A catalogue that cannot be loaded leaves the game in Czech; the
// answer is then one line for the terminal that says so, otherwise empty. Calling it again
// replaces what the last call installed.
QString setLanguage(Language language, const QString &catalogueFile = {});

} // namespace platform
