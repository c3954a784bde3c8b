// The English catalogue is complete, every window shows only its texts, every caption's letters
// show whole in their control in both languages, and the files the game writes do not depend on
// the language.
#include "gametest.h"
#include "scoretest.h"

#include "desktop/language.h"
#include "files/scores.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

// A paint device that keeps, for each run of letters a control draws on it, where their ink
// lands and where the painter's clip lets it show: what a player sees of a caption, descenders,
// accents and underlines included, whatever layout the control gives its text.
class InkRecorder : public QPaintDevice {
public:
    struct Run {
        QString text;
        QRect ink;   // every pixel the letters would cover, were nothing clipped
        QRect shown; // where the clip lets them show
    };

    explicit InkRecorder(const QWidget *control) : m_control(control), m_engine(this) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Run> &runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // The control's own measures, so that its fonts come out as on screen.
        switch (metric) {
        case PdmWidth: return m_control->width();
        case PdmHeight: return m_control->height();
        case PdmWidthMM: return m_control->widthMM();
        case PdmHeightMM: return m_control->heightMM();
        case PdmNumColors: return m_control->colorCount();
        case PdmDepth: return m_control->depth();
        case PdmDpiX: return m_control->logicalDpiX();
        case PdmDpiY: return m_control->logicalDpiY();
        case PdmPhysicalDpiX: return m_control->physicalDpiX();
        case PdmPhysicalDpiY: return m_control->physicalDpiY();
        case PdmDevicePixelRatio: return int(m_control->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(m_control->devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(const InkRecorder *device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        // Only the letters matter; pictures, bevels and frames are passed over.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawPoints(const QPointF *, int) override {}
        void drawTextItem(const QPointF &position, const QTextItem &item) override
        {
            // The same glyphs drawn again, unclipped, on a picture with room around the control.
            const QRect area(QPoint(0, 0), QSize(m_device->width(), m_device->height()));
            const int margin = std::max(area.width(), area.height());
            QImage scratch(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
            scratch.fill(Qt::transparent);
            {
                QPainter ink(&scratch);
                ink.setTransform(m_transform * QTransform::fromTranslate(margin, margin));
                ink.drawTextItem(position, item);
            }
            QRect inked;
            for (int y = 0; y < scratch.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
                for (int x = 0; x < scratch.width(); ++x)
                    if (qAlpha(line[x]))
                        inked |= QRect(x - margin, y - margin, 1, 1);
            }
            QRect shown = area;
            if (painter()->hasClipping())
                shown &= m_transform.mapRect(painter()->clipBoundingRect()).toAlignedRect();
            if (!inked.isEmpty())
                runs.append({item.text(), inked, shown});
        }

        QList<Run> runs;

    private:
        const InkRecorder *m_device;
        QTransform m_transform;
    };

    const QWidget *m_control;
    mutable Engine m_engine;
};

// The text a control shows a player, if it is one that draws a caption of its own.
QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    return {};
}

// Letters the windows cut as they were designed, kept so that the Czech windows stay as they are:
// by how many pixels each caption's ink may pass the left, top, right and bottom of where it shows.
struct DesignedCut {
    QString window;
    ControlOf control;
    QMargins allowed;
};

const QList<DesignedCut> &designedCuts()
{
    static const QList<DesignedCut> cuts{
        // The caron of "Čas:" rises a pixel above its label.
        {ruk::ClockWindow::windowName, controlOf<ruk::ClockWindow, &ruk::ClockWindow::timeCaption>(),
         QMargins(0, 1, 0, 0)},
        // The third track's option is narrower than the others, and its "3" loses its right edge.
        {ruk::MusicWindow::windowName,
         [](platform::Form *form) -> QWidget * {
             auto *music = qobject_cast<ruk::MusicWindow *>(form);
             return music ? music->trackOption(3) : nullptr;
         },
         QMargins(0, 0, 1, 0)},
    };
    return cuts;
}

// Each control's letters that would show outside the control, or be cut by the clip its text
// is drawn in; and the window's title, which the window manager draws, against its width.
QStringList lettersCut(platform::Form *form)
{
    QStringList faults;
    for (const platform::ControlDesign &design : form->designTable().controls) {
        QWidget *control = form->control(design.name);
        if (!control || captionOf(control).trimmed().isEmpty())
            continue;
        QMargins allowed;
        for (const DesignedCut &cut : designedCuts())
            if (cut.window == form->name() && cut.control(form) == control)
                allowed = cut.allowed;
        InkRecorder recorder(control);
        control->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        if (recorder.runs().isEmpty())
            faults << QStringLiteral("%1 drew none of \"%2\" where the check sees it")
                          .arg(design.name, captionOf(control));
        for (const InkRecorder::Run &run : recorder.runs())
            if (!run.shown.marginsAdded(allowed).contains(run.ink))
                faults << QStringLiteral("%1: \"%2\" inks %3,%4 to %5,%6, shows within %7,%8 to %9,%10")
                              .arg(design.name, run.text)
                              .arg(run.ink.left())
                              .arg(run.ink.top())
                              .arg(run.ink.right())
                              .arg(run.ink.bottom())
                              .arg(run.shown.left())
                              .arg(run.shown.top())
                              .arg(run.shown.right())
                              .arg(run.shown.bottom());
    }
    const int title = QFontMetrics(QApplication::font()).horizontalAdvance(form->windowTitle());
    if (title > form->width())
        faults << QStringLiteral("the title needs %1 pixels, the window is %2 wide").arg(title).arg(form->width());
    return faults;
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
    void textsFitTheirControls_data();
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

void TestTranslations::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const QString &name : ruk::allWindowNames())
        for (const QString &language : {kCzech, kEnglish})
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + language)) << name << language;
}

void TestTranslations::textsFitTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    WindowScope scope(WindowScope::Folder::Scratch);
    platform::Form *form = showInLanguage(language, window);
    QVERIFY(form);
    const QStringList faults = lettersCut(form);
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
