// Language choice and the translators that carry it out.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

// Picks a language from a list of preferred codes and installs the Qt translators that carry it
// out: the game's own catalogue and Qt's catalogue for its standard texts. Both translators are
// held in one static Installed record, so setLanguage first removes whatever the last call
// installed. Built-in catalogues are resource files named ruk_<code>.qm, and builtInLanguages
// lists them after Czech. A game catalogue that fails to load or is empty falls back to Czech, and
// that fallback then also decides Qt's catalogue and the default locale.
const QString kCatalogueFolder = QStringLiteral(":/translations");

struct Installed {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> toolkit;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

// Removing it from the application before reset keeps Qt from holding a pointer to a deleted
// translator.
void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Qt's own texts (a text box's menu, the buttons of a message box) are English in Qt itself,
// so only another language needs Qt's catalogue; without it those few stay English.
void installToolkitCatalogue(const QString &language)
{
    if (language == QLatin1String("en"))
        return;
    auto translator = std::make_unique<QTranslator>();
    // When Qt has no catalogue for the language, nothing is installed and toolkit stays empty.
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed().toolkit = std::move(translator);
    }
}

} // namespace

QStringList builtInLanguages()
{
    QStringList languages{QString::fromLatin1(kSourceLanguage)};
    // For example, "ruk_de.qm" becomes "de.qm" after mid(4) and then "de" after chopped(3).
    for (const QString &file : QDir(kCatalogueFolder).entryList({QStringLiteral("ruk_*.qm")}))
        languages.append(file.mid(4).chopped(3));
    return languages;
}

QString chooseLanguage(const QStringList &preferred, const QStringList &spoken)
{
    for (const QString &entry : preferred) {
        // Only the part before '-' or '_' is compared, lowercased, so both "de-AT" and "de_DE"
        // match "de".
        const QString language = entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        if (spoken.contains(language))
            return language;
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString systemLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages());
}

QString builtInCatalogue(const QString &language)
{
    if (language == QLatin1String(kSourceLanguage))
        return {};
    return kCatalogueFolder + QStringLiteral("/ruk_%1.qm").arg(language);
}

QString setLanguage(const QString &language, const QString &catalogueFile)
{
    remove(installed().game);
    remove(installed().toolkit);
    QString chosen = language;
    QString failure;
    if (chosen != QLatin1String(kSourceLanguage)) {
        const QString file = catalogueFile.isEmpty() ? builtInCatalogue(chosen) : catalogueFile;
        auto translator = std::make_unique<QTranslator>();
        // An empty catalogue loads, yet would leave every text Czech without a word.
        if (translator->load(file) && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator.get());
            installed().game = std::move(translator);
        } else {
            failure = QStringLiteral("RUK: překlad %1 nejde načíst, hra bude česky. / "
                                     "RUK: cannot load the translation %1, playing in Czech.")
                          .arg(file);
            chosen = QString::fromLatin1(kSourceLanguage);
        }
    }
    // This uses chosen rather than language, so after a fallback Qt's texts and the locale follow
    // Czech too.
    installToolkitCatalogue(chosen);
    QLocale::setDefault(QLocale(chosen));
    return failure;
}

} // namespace platform
