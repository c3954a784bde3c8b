// The English catalogue is complete, every window shows only its texts, every text fits its
// control in both languages, and the files the game writes do not depend on the language.
#include "gametest.h"
#include "scoretest.h"

#include "desktop/language.h"
#include "files/scores.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <map>

using namespace gametest;

namespace {
const QString kCzech = QStringLiteral("cs");
const QString kEnglish = QStringLiteral("en");
} // namespace

namespace {

struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<CatalogueEntry> readCatalogue()
{
    QFile file(QStringLiteral(RUK_TRANSLATIONS_DIR "/ruk_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.append({.context = context});
        } else if (xml.name() == QLatin1String("source") && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            // Unfinished, vanished and obsolete entries say so in their type.
            entries.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<CatalogueEntry>{} : entries;
}

const QRegularExpression &czechLetters()
{
    static const QRegularExpression letters(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return letters;
}

QStringList arguments(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// What a player reads as one piece: texts are broken into lines, and runs of blanks push
// parts of a caption onto lines of their own.
QStringList pieces(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\\r?\\n| {3,}"));
    QStringList found;
    for (const QString &piece : text.split(breaks))
        if (!piece.trimmed().isEmpty())
            found.append(piece.trimmed());
    return found;
}

// Shown texts that come from no catalogue: names, the proposed file and player names, marks,
// numbers and the clock's figures.
bool isName(const QString &piece)
{
    static const QStringList names{QStringLiteral("RUK"), QStringLiteral("NONAME"),
                                   QStringLiteral("Pozice.sav"), QStringLiteral("Form8")};
    static const QRegularExpression figures(QStringLiteral("^[0-9XO.:-]+$"));
    return names.contains(piece) || figures.match(piece).hasMatch();
}

// Every piece the English catalogue can put on screen: each line of a translation with its
// arguments filled by anything, and each part between its arguments, which may be blanks.
QList<QRegularExpression> englishPieces(const QList<CatalogueEntry> &catalogue)
{
    static const QRegularExpression argument(QStringLiteral("%\\d+"));
    QList<QRegularExpression> found;
    for (const CatalogueEntry &entry : catalogue) {
        for (const QString &line : pieces(entry.translation)) {
            QString pattern = QRegularExpression::escape(line);
            // escape() has put a backslash before each "%".
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d+")), QStringLiteral("(.+)"));
            found.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
            for (const QString &part : line.split(argument))
                if (!part.trimmed().isEmpty())
                    found.append(QRegularExpression(
                        QRegularExpression::anchoredPattern(QRegularExpression::escape(part.trimmed()))));
        }
    }
    return found;
}

// Everything of a window a player sees or a screen reader says.
QStringList shownTexts(platform::Form *form)
{
    QStringList texts{form->windowTitle()};
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts << frame->title();
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts << line->text();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
            texts << box->toPlainText();
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    }
    return texts;
}

platform::Form *showInLanguage(const QString &language, const QString &name)
{
    tearDownWindows();
    const QString failure = platform::setLanguage(language);
    if (!failure.isEmpty())
        qWarning("%s", qPrintable(failure));
    // The other windows copy the main window's background, so it comes first.
    showMain();
    return windows().show(name);
}

// How much room a text needs in its control and how much the control gives it, in pixels,
// measured the way the control draws it.
struct Fit {
    QSize needed;
    QSize room;
    QSize overflow() const
    {
        return {std::max(0, needed.width() - room.width()),
                std::max(0, needed.height() - room.height())};
    }
};

QSize wrapped(const QFont &font, int width, int alignment, const QString &text)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 100000), alignment | Qt::TextWordWrap, text)
        .size();
}

QSize oneLine(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

std::optional<Fit> fitOf(const platform::ControlDesign &design, QWidget *widget)
{
    if (std::holds_alternative<platform::Label>(design.kind)) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label || label->text().isEmpty())
            return {};
        const QSize room = label->contentsRect().size();
        return Fit{wrapped(label->font(), room.width(),
                           int(label->alignment() & Qt::AlignHorizontal_Mask), label->text()),
                   room};
    }
    if (auto *button = qobject_cast<platform::PictureButton *>(widget)) {
        // The caption goes under the picture, as the button draws it.
        const QSize room(button->width(), button->height() - button->iconSize().height() - 9);
        return Fit{wrapped(button->font(), room.width(), Qt::AlignHCenter, button->text()), room};
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (button && !button->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QCheckBox *>(button)
                                                ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<QRadioButton *>(button)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents;
        return Fit{oneLine(button->font(), button->text()),
                   button->style()->subElementRect(contents, &option, button).size()};
    }
    if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        // The title stands in the frame's top edge, indented on both sides.
        const QSize needed = oneLine(frame->font(), frame->title());
        return Fit{needed, QSize(frame->width() - 16, needed.height())};
    }
    return {};
}

// Each control's fit by its design name, and the window title's under its own name.
std::map<QString, Fit> fits(platform::Form *form)
{
    std::map<QString, Fit> found;
    for (const platform::ControlDesign &design : form->designTable().controls)
        if (const std::optional<Fit> fit = fitOf(design, form->control(design.name)))
            found[design.name] = *fit;
    const QSize title = oneLine(QApplication::font(), form->windowTitle());
    found[QStringLiteral("title")] = {title, QSize(form->width(), title.height())};
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        m_catalogue = readCatalogue();
        QVERIFY(!m_catalogue.isEmpty());
    }
    void cleanup()
    {
        tearDownWindows();
        platform::setLanguage(kCzech);
    }
    void catalogueIsFinished();
    void windowsShowOnlyCatalogueTexts_data();
    void windowsShowOnlyCatalogueTexts();
    void textsFitTheirControls_data() { windowsShowOnlyCatalogueTexts_data(); }
    void textsFitTheirControls();
    void filesAreTheSameInBothLanguages();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();

private:
    QList<CatalogueEntry> m_catalogue;
};

void TestTranslations::catalogueIsFinished()
{
    QStringList faults;
    for (const CatalogueEntry &entry : std::as_const(m_catalogue)) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source;
        if (!entry.finished || entry.translation.isEmpty())
            faults << QStringLiteral("not translated: ") + where;
        if (entry.translation.contains(czechLetters()))
            faults << QStringLiteral("Czech letters in the English: ") + where;
        if (arguments(entry.source) != arguments(entry.translation))
            faults << QStringLiteral("other arguments in the English: ") + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::windowsShowOnlyCatalogueTexts_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : ruk::allWindowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTranslations::windowsShowOnlyCatalogueTexts()
{
    QFETCH(QString, window);
    WindowScope scope(WindowScope::Folder::Scratch);
    platform::Form *form = showInLanguage(kEnglish, window);
    QVERIFY(form);
    const QList<QRegularExpression> english = englishPieces(m_catalogue);
    QStringList faults;
    for (const QString &text : shownTexts(form)) {
        for (const QString &piece : pieces(text)) {
            if (isName(piece))
                continue;
            const bool known = std::any_of(english.begin(), english.end(),
                                           [&](const QRegularExpression &pattern) {
                                               return pattern.match(piece).hasMatch();
                                           });
            if (!known || piece.contains(czechLetters()))
                faults << piece;
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("not in the English catalogue:\n") + faults.join(QLatin1Char('\n'))));
}

void TestTranslations::textsFitTheirControls()
{
    QFETCH(QString, window);
    WindowScope scope(WindowScope::Folder::Scratch);
    // The Czech texts as designed are the measure: where one already needs more room than its
    // control gives, the English may need as much, never more.
    platform::Form *czechForm = showInLanguage(kCzech, window);
    QVERIFY(czechForm);
    const std::map<QString, Fit> czech = fits(czechForm);
    platform::Form *englishForm = showInLanguage(kEnglish, window);
    QVERIFY(englishForm);
    QStringList faults;
    for (const auto &[name, fit] : fits(englishForm)) {
        const auto measure = czech.find(name);
        const QSize allowed = measure == czech.end() ? QSize(0, 0) : measure->second.overflow();
        const QSize overflow = fit.overflow();
        if (overflow.width() > allowed.width() || overflow.height() > allowed.height())
            faults << QStringLiteral("%1 needs %2 x %3 pixels, has %4 x %5")
                          .arg(name)
                          .arg(fit.needed.width())
                          .arg(fit.needed.height())
                          .arg(fit.room.width())
                          .arg(fit.room.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::filesAreTheSameInBothLanguages()
{
    // The same short game in each language: a few arrows, the game saved, the score filed
    // under the proposed name, and one score filed at a fixed moment.
    const QDateTime moment(QDate(1999, 12, 11), QTime(17, 5, 0));
    std::map<QString, std::map<QString, QByteArray>> written;
    for (const QString &language : {kCzech, kEnglish}) {
        WindowScope scope(WindowScope::Folder::Scratch);
        QCOMPARE(platform::setLanguage(language), QString());
        ruk::MainWindow *main = showMain();
        for (int arrow : {0, 7, 22, 31})
            click(main->edgeButton(arrow));
        timers().advance(1);
        auto *save = show<ruk::SaveDialog>();
        QVERIFY(save);
        save->nameBox()->setText(QStringLiteral("hra.sav"));
        click(save->okButton());
        click(main->finishButton());
        auto *name = find<ruk::NameWindow>();
        QVERIFY(name);
        click(name->okButton());
        QVERIFY(ruk::rankResult(QStringLiteral("3"), QStringLiteral("Žluťoučký kůň"), moment));
        const QDir folder(scope.scratch().path());
        for (const QString &file : folder.entryList(QDir::Files))
            written[language][file] = testfiles::readBytes(folder.filePath(file));
    }
    const std::map<QString, QByteArray> &czech = written[kCzech];
    const std::map<QString, QByteArray> &english = written[kEnglish];
    QVERIFY(czech.count(QStringLiteral("hra.sav")));
    QVERIFY(czech.count(QStringLiteral("nej1.dat")));
    QCOMPARE(english.size(), czech.size());
    for (const auto &[file, bytes] : czech) {
        QVERIFY2(english.count(file), qPrintable(file));
        QByteArray englishBytes = english.at(file);
        QByteArray czechBytes = bytes;
        // Filed at "Ok" with the clock's date and time: those lines may differ by the seconds
        // between the two games, but never in their form.
        static const QRegularExpression clock(QStringLiteral("\\d\\d-\\d\\d-\\d{4}\\r\\n\\d\\d:\\d\\d:\\d\\d"));
        QString czechText = QString::fromLatin1(czechBytes);
        QString englishText = QString::fromLatin1(englishBytes);
        if (czechText.contains(QStringLiteral("NONAME"))) {
            czechText.replace(clock, QStringLiteral("<when>"));
            englishText.replace(clock, QStringLiteral("<when>"));
        }
        QCOMPARE(englishText, czechText);
    }
}

void TestTranslations::qtsOwnTextsFollowTheLanguage_data()
{
    // Qt draws the text boxes' menus itself; in Czech they come from Qt's Czech catalogue,
    // which a package of its own installs.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("nameBoxMenu");
    QTest::addColumn<QStringList>("helpTextMenu");
    QTest::newRow("Czech") << kCzech
                           << QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit",
                                          "Smazat", "Vybrat vše"}
                           << QStringList{"&Zpět", "&Znovu", "Vyj&mout", "&Kopírovat", "&Vložit",
                                          "Smazat", "Vybrat vše"};
    QTest::newRow("English") << kEnglish
                             << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                            "Select All"}
                             << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                            "Select All"};
}

void TestTranslations::qtsOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, nameBoxMenu);
    QFETCH(QStringList, helpTextMenu);
    WindowScope scope(WindowScope::Folder::Scratch);
    auto menuTexts = [](QMenu *menu) {
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            // The shortcut Qt adds after a tab is the same in every language.
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        delete menu;
        return texts;
    };
    auto *name = qobject_cast<ruk::NameWindow *>(showInLanguage(language, ruk::NameWindow::windowName));
    QVERIFY(name);
    QCOMPARE(menuTexts(name->nameBox()->createStandardContextMenu()), nameBoxMenu);
    tearDownWindows();
    auto *help = qobject_cast<ruk::HelpWindow *>(showInLanguage(language, ruk::HelpWindow::windowName));
    QVERIFY(help);
    QCOMPARE(menuTexts(help->textBox()->createStandardContextMenu()), helpTextMenu);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
