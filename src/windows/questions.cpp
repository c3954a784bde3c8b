// New-game and quit questions: one shape, two sets of texts; "Ne" just closes either.
#include "questions.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "platform/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

namespace {
const QString kYesButton = QStringLiteral("Command1");
const QString kNoButton = QStringLiteral("Command2");
const QString kQuestionLabel = QStringLiteral("Label1");
const QString kIcon = QStringLiteral("Image1");
} // namespace

const QString NewGameQuestion::windowName = QStringLiteral("Form3");
const QString QuitQuestion::windowName = QStringLiteral("Konec");

platform::FormDesign Question::design(const QuestionLook &look)
{
    platform::FormDesign form{.name = look.name, .caption = QStringLiteral("Dotaz:"),
                              .back = look.back, .x = 5280, .y = 3435, .width = 2460,
                              .height = look.height, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    const platform::ControlDesign yes{
        .kind = Button{}, .name = kYesButton, .caption = QStringLiteral("Ano"), .x = 120,
        .y = look.buttonsY, .width = 975, .height = 375, .tooltip = look.yesTooltip,
        .description = look.yesDescription};
    const platform::ControlDesign no{
        .kind = Button{}, .name = kNoButton, .caption = QStringLiteral("Ne"), .x = 1320,
        .y = look.buttonsY, .width = 975, .height = 375,
        .tooltip = QStringLiteral("Vrátí vás zpět."), .description = look.noDescription};
    form.controls = {look.noFirst ? no : yes, look.noFirst ? yes : no};
    form.controls.push_back({.kind = Label{}, .name = kQuestionLabel, .caption = look.question,
                             .x = look.questionX, .y = 120, .width = 1335,
                             .height = look.questionHeight, .back = look.questionBack,
                             .tooltip = QStringLiteral("Otázka"),
                             .description = look.questionDescription});
    form.controls.push_back({.kind = Picture{.picture = look.icon}, .name = kIcon, .x = 120,
                             .y = 120, .width = 480, .height = 480,
                             .tooltip = QStringLiteral("Ikona"), .accessibleName = look.iconName,
                             .description = QStringLiteral("Obrázek k otázce, jen pro ozdobu.")});
    form.tabOrder = {form.controls[0].name, form.controls[1].name};
    return form;
}

Question::Question(const QuestionLook &look) : Form(design(look))
{
    connect(noButton(), &QPushButton::clicked, this,
            [this] { platform::WindowManager::instance().close(name()); });
}

QPushButton *Question::yesButton() const
{
    return button(kYesButton);
}

QPushButton *Question::noButton() const
{
    return button(kNoButton);
}

QLabel *Question::questionLabel() const
{
    return label(kQuestionLabel);
}

QLabel *Question::icon() const
{
    return label(kIcon);
}

const QuestionLook &NewGameQuestion::look()
{
    static const QuestionLook texts{
        .name = windowName,
        .back = colours::kNewGameQuestionBack,
        .height = 1440,
        .buttonsY = 960,
        .yesTooltip = QStringLiteral("Ukončí aktuální hru a můžete začít znovu."),
        .yesDescription = QStringLiteral("Zahodí rozehranou hru a začne novou od začátku."),
        .noDescription = QStringLiteral("Zavře otázku, rozehraná hra pokračuje."),
        .question = QStringLiteral("Chcete ukončit rozehranou hru a začít novou ?"),
        .questionX = 960,
        .questionHeight = 735,
        .questionBack = colours::kNewGameQuestionTextBack,
        .questionDescription = QStringLiteral("Otázka, zda začít novou hru."),
        .icon = QStringLiteral(":/buttons/dotaz_novahra.svg"),
        .iconName = QStringLiteral("Otazník nad hrací deskou"),
    };
    return texts;
}

NewGameQuestion::NewGameQuestion() : Question(look())
{
    connect(yesButton(), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        windows.close(windowName);
        windows.recreate(mainWindowName());
    });
}

const QuestionLook &QuitQuestion::look()
{
    static const QuestionLook texts{
        .name = windowName,
        .back = colours::kQuitQuestionBack,
        .height = 1695,
        .buttonsY = 1200,
        .noFirst = true,
        .yesTooltip = QStringLiteral("Konec programu.       (N") + QString(91, QChar(0x00E9))
                      + QLatin1Char(')'),
        .yesDescription = QStringLiteral("Ihned ukončí hru i celý program, nic se neuloží."),
        .noDescription = QStringLiteral("Zavře otázku, program běží dál."),
        .question = QStringLiteral("Chcete ukončit rozehranou hru a ukončit i celý program ?"),
        .questionX = 840,
        .questionHeight = 855,
        .questionDescription = QStringLiteral("Otázka, zda ukončit program."),
        .icon = QStringLiteral(":/buttons/dotaz_konec.svg"),
        .iconName = QStringLiteral("Otazník u dveří"),
    };
    return texts;
}

QuitQuestion::QuitQuestion() : Question(look())
{
    connect(yesButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().endProgram(0); });
}

} // namespace ruk
