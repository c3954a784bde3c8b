// Language choice and the translators that carry it out.
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

// Holds the translators in force, so the next setLanguage call can take them out again; each
// unique_ptr owns its translator until then.
struct Installed {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> toolkit;
};

Installed &installed()
{
    // One instance for the whole process, built on first use.
    static Installed translators;
    return translators;
}

// The translator is taken out of the application before it is deleted. A null pointer is passed
// over, and the reset leaves it null, so a second call does nothing.
void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

QString code(Language language)
{
    // Every language but English maps to "cs"; for Czech, Qt's catalogue is then looked up as
    // "qtbase_cs".
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("cs");
}

QLocale locale(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Czech, QLocale::Czechia);
}

// Qt's own texts (a text box's menu, the buttons of a message box) are English in Qt itself,
// so only another language needs Qt's catalogue; without it those few stay English.
void installToolkitCatalogue(Language language)
{
    if (language == Language::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    // If Qt's catalogue cannot be found, nothing is installed and no message is given; Qt's few
    // texts stay English.
    if (translator->load(QStringLiteral("qtbase_") + code(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed().toolkit = std::move(translator);
    }
}

} // namespace

Language chooseLanguage(const QStringList &preferred)
{
    for (const QString &entry : preferred) {
        // Only the part before the first '-' or '_' counts, in lower case: "cs-CZ" gives "cs",
        // "EN_gb" gives "en". The first entry that matches wins, so ("de", "en-US", "cs") gives
        // English.
        const QString language = entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        if (language == QLatin1String("cs"))
            return Language::Czech;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    // Reached for an empty list or when no entry is Czech or English.
    return Language::Czech;
}

Language systemLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages());
}

QString builtInCatalogue(Language language)
{
    if (language == Language::Czech)
        return {};
    return QStringLiteral(":/translations/ruk_%1.qm").arg(code(language));
}

QString setLanguage(Language language, const QString &catalogueFile)
{
    // Both old translators go first, so a failed load cannot leave the previous language half in
    // force.
    remove(installed().game);
    remove(installed().toolkit);
    QString failure;
    if (language != Language::Czech) {
        const QString file = catalogueFile.isEmpty() ? builtInCatalogue(language) : catalogueFile;
        auto translator = std::make_unique<QTranslator>();
        // An empty catalogue loads, yet would leave every text Czech without a word.
        if (translator->load(file) && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator.get());
            installed().game = std::move(translator);
        } else {
            failure = QStringLiteral("RUK: překlad %1 nejde načíst, hra bude česky. / "
                                     "RUK: cannot load the translation %1, playing in Czech.")
                          .arg(file);
            // The fallback also steers the toolkit catalogue and the locale below, so Qt's texts
            // and the number formats stay Czech along with the game's texts.
            language = Language::Czech;
        }
    }
    installToolkitCatalogue(language);
    QLocale::setDefault(locale(language));
    return failure;
}

} // namespace platform
