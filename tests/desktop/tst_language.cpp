// The language chosen from the desktop's preferences, and a catalogue that cannot be used.
#include "common/scratchdir.h"
#include "desktop/language.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>


namespace {

// Czech is the fallback language and the one every test is reset to; English is the other language
// with a catalogue.
const QString kCzech = QStringLiteral("cs");
const QString kEnglish = QStringLiteral("en");

// A text of the main window, and its English.
const char *const kHelpContext = "ruk::MainWindow";
// The Czech text is the source string, so it comes back unchanged while no English catalogue is
// loaded.
const char *const kHelpCzech = "Nápověda";

QString helpCaption()
{
    // QCoreApplication::translate returns the source text when no installed translator has an
    // entry, which is how the tests tell Czech from English.
    return QCoreApplication::translate(kHelpContext, kHelpCzech);
}

// Run as a child with a desktop's environment: prints the language it would choose.
const char *const kPrintLanguage = "--print-language";

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test so that a test left in English does not change the next one's start.
    void cleanup() { platform::setLanguage(kCzech); }
    void preferredLists_data();
    void preferredLists();
    void desktopEnvironments_data();
    void desktopEnvironments();
    void englishCatalogueTranslates();
    void unusableCatalogueLeavesCzech_data();
    void unusableCatalogueLeavesCzech();
    void screenReadersAreToldTheLanguage();
};

void TestLanguage::preferredLists_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    // With no usable preference, including the C locale, the choice is Czech.
    QTest::newRow("none") << QStringList{} << kCzech;
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << kCzech;
    QTest::newRow("Czech") << QStringList{QStringLiteral("cs-CZ")} << kCzech;
    QTest::newRow("English") << QStringList{QStringLiteral("en-US")} << kEnglish;
    // Region suffixes are ignored whether they follow a dash or an underscore.
    QTest::newRow("British, underscore") << QStringList{QStringLiteral("en_GB")}
                                         << kEnglish;
    QTest::newRow("German only") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}
                                 << kCzech;
    // The list is read in order: a language without a catalogue is passed over, and the first one
    // that has one wins.
    QTest::newRow("German, then English") << QStringList{QStringLiteral("de"), QStringLiteral("en")}
                                          << kEnglish;
    QTest::newRow("Czech before English")
        << QStringList{QStringLiteral("cs"), QStringLiteral("en")} << kCzech;
    QTest::newRow("English before Czech")
        << QStringList{QStringLiteral("en"), QStringLiteral("cs")} << kEnglish;
    // Not English, however it begins.
    QTest::newRow("Esperanto") << QStringList{QStringLiteral("eo")} << kCzech;
    // A language with a catalogue is chosen like English.
    QTest::newRow("German, once there is a catalogue")
        << QStringList{QStringLiteral("de-AT"), QStringLiteral("en")} << QStringLiteral("de");
}

void TestLanguage::preferredLists()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    // Only the German row adds "de" to the spoken languages, as if its catalogue existed, so
    // "de-AT" can match it; every other row sees just the built-in languages.
    const QStringList spoken = platform::builtInLanguages()
                               + (chosen == QLatin1String("de") ? QStringList{chosen} : QStringList{});
    QCOMPARE(platform::chooseLanguage(preferred, spoken), chosen);
}

void TestLanguage::desktopEnvironments_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << QStringLiteral("cs");
    QTest::newRow("LANG=POSIX") << QStringList{QStringLiteral("LANG=POSIX")} << QStringLiteral("cs");
    QTest::newRow("Czech desktop") << QStringList{QStringLiteral("LANG=cs_CZ.UTF-8")}
                                   << QStringLiteral("cs");
    QTest::newRow("English desktop") << QStringList{QStringLiteral("LANG=en_US.UTF-8")}
                                     << QStringLiteral("en");
    QTest::newRow("LANGUAGE=en")
        << QStringList{QStringLiteral("LANGUAGE=en"), QStringLiteral("LANG=en_US.UTF-8")}
        << QStringLiteral("en");
    QTest::newRow("LANGUAGE=cs:en")
        << QStringList{QStringLiteral("LANGUAGE=cs:en"), QStringLiteral("LANG=en_US.UTF-8")}
        << QStringLiteral("cs");
    // The row expects Czech: with LANGUAGE set, LANG's English is not used as a fallback.
    QTest::newRow("LANGUAGE=de")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=en_US.UTF-8")}
        << QStringLiteral("cs");
    QTest::newRow("German desktop") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")}
                                    << QStringLiteral("cs");
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{QStringLiteral("LC_MESSAGES=en_GB.UTF-8"), QStringLiteral("LANG=cs_CZ.UTF-8")}
        << QStringLiteral("en");
}

void TestLanguage::desktopEnvironments()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, chosen);
    // Qt reads the desktop's language once per process, so each row is a process of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The parent's own locale variables are removed first, so only the row's variables reach the
    // child.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Each entry is split at its first '='; section(…, 1) keeps the rest of the text, so a value
    // that contains '=' stays whole.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Runs this same binary, whose main prints the system language and exits 0 when given
    // kPrintLanguage.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPrintLanguage)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // trimmed() drops the newline that puts adds.
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), chosen);
}

void TestLanguage::englishCatalogueTranslates()
{
    // The built-in list is exactly Czech, then English.
    QCOMPARE(platform::builtInLanguages(), (QStringList{kCzech, kEnglish}));
    QCOMPARE(helpCaption(), QString::fromUtf8(kHelpCzech));
    // An empty string from setLanguage means success.
    QCOMPARE(platform::setLanguage(kEnglish), QString());
    QCOMPARE(helpCaption(), QStringLiteral("Help"));
    // Back to Czech takes the English catalogue away again.
    QCOMPARE(platform::setLanguage(kCzech), QString());
    QCOMPARE(helpCaption(), QString::fromUtf8(kHelpCzech));
}

void TestLanguage::unusableCatalogueLeavesCzech_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    // An empty file differs from a missing one only in the "exists" column, since both rows have
    // empty bytes.
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not a catalogue") << QByteArray("<TS>this is a .ts file, not a .qm</TS>\n") << true;
    // The catalogue's magic number, then nothing that can be read.
    QTest::newRow("cut short")
        << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") + QByteArray(7, '\x42') << true;
}

void TestLanguage::unusableCatalogueLeavesCzech()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    // The catalogue is written into a temporary working directory that goes away with the test.
    testfiles::ScratchDirectory scratch;
    const QString path = scratch.filePath(QStringLiteral("ruk_en.qm"));
    if (exists)
        testfiles::writeBytes(path, bytes);
    // The second argument points setLanguage at this catalogue file instead of the built-in one.
    const QString failure = platform::setLanguage(kEnglish, path);
    QVERIFY(!failure.isEmpty());
    // The failure message must be a single line that names the file it could not use.
    QVERIFY2(!failure.contains(QLatin1Char('\n')), qPrintable(failure));
    QVERIFY2(failure.contains(path), qPrintable(failure));
    // After the failure, both the translations and the default locale stay Czech.
    QCOMPARE(helpCaption(), QString::fromUtf8(kHelpCzech));
    QCOMPARE(QLocale().language(), QLocale::Czech);
}

void TestLanguage::screenReadersAreToldTheLanguage()
{
    // Qt's screen-reader bridge reports the default locale as the application's.
    platform::setLanguage(kEnglish);
    // setLanguage also changes the default QLocale.
    QCOMPARE(QLocale().language(), QLocale::English);
    platform::setLanguage(kCzech);
    QCOMPARE(QLocale().language(), QLocale::Czech);
}

int main(int argc, char *argv[])
{
    // The QCoreApplication comes before both branches because applicationFilePath, used by the
    // child runs, requires an application instance.
    QCoreApplication app(argc, argv);
    // The child mode is checked before qExec, so the test runner never sees this argument.
    if (argc > 1 && std::strcmp(argv[1], kPrintLanguage) == 0) {
        std::puts(qPrintable(platform::systemLanguage()));
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
