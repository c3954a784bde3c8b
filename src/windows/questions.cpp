// New-game and quit questions: one shape, two sets of texts; "Ne" just closes either.
#include "questions.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "forms/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

namespace {
// Both questions are built from the one design below, so they share these control names.
const QString kYesButton = QStringLiteral("Command1");
const QString kNoButton = QStringLiteral("Command2");
const QString kQuestionLabel = QStringLiteral("Label1");
const QString kIcon = QStringLiteral("Image1");
} // namespace

const QString NewGameQuestion::windowName = QStringLiteral("Form3");
const QString QuitQuestion::windowName = QStringLiteral("Konec");

// The position 5280, 3435 and the width 2460 are fixed. The height, the button row and the
// question label come from the look.
platform::FormDesign Question::design(const QuestionLook &look)
{
    platform::FormDesign form{.name = look.name, .caption = tr("Dotaz:"),
                              .back = look.back, .x = 5280, .y = 3435, .width = 2460,
                              .height = look.height, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // Both buttons are built before they are placed. This lets their list order be swapped without
    // touching their positions: "Ano" at x 120 and "Ne" at x 1320.
    const platform::ControlDesign yes{
        .kind = Button{}, .name = kYesButton, .caption = tr("Ano"), .x = 120,
        .y = look.buttonsY, .width = 975, .height = 375, .tooltip = look.yesTooltip,
        .description = look.yesDescription};
    const platform::ControlDesign no{
        .kind = Button{}, .name = kNoButton, .caption = tr("Ne"), .x = 1320,
        .y = look.buttonsY, .width = 975, .height = 375,
        .tooltip = tr("Vrátí vás zpět."), .description = look.noDescription};
    // noFirst swaps only the order in the list, not where the buttons stand. In the quit question,
    // "Ne" becomes controls[0] while still standing on the right.
    form.controls = {look.noFirst ? no : yes, look.noFirst ? yes : no};
    form.controls.push_back({.kind = Label{}, .name = kQuestionLabel, .caption = look.question,
                             .x = look.questionX, .y = 120, .width = 1335,
                             .height = look.questionHeight, .back = look.questionBack,
                             .tooltip = tr("Otázka"),
                             .description = look.questionDescription});
    form.controls.push_back({.kind = Picture{.picture = look.icon}, .name = kIcon, .x = 120,
                             .y = 120, .width = 480, .height = 480,
                             .tooltip = tr("Ikona"), .accessibleName = look.iconName,
                             .description = tr("Obrázek k otázce, jen pro ozdobu.")});
    // The Tab order is taken from the first two entries, which are the two buttons. So the
    // keyboard follows the same swap, for example {Command2, Command1} for the quit question.
    form.tabOrder = {form.controls[0].name, form.controls[1].name};
    return form;
}

// The "Ne" handler is connected once here for both questions. It closes whichever window name()
// gives, so each question closes itself.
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

// The new-game question sets a background colour for its question label.
QuestionLook NewGameQuestion::look()
{
    return {
        .name = windowName,
        .back = colours::kNewGameQuestionBack,
        .height = 1440,
        .buttonsY = 960,
        .yesTooltip = tr("Ukončí aktuální hru a můžete začít znovu."),
        .yesDescription = tr("Zahodí rozehranou hru a začne novou od začátku."),
        .noDescription = tr("Zavře otázku, rozehraná hra pokračuje."),
        .question = tr("Chcete ukončit rozehranou hru a začít novou ?"),
        .questionX = 960,
        .questionHeight = 735,
        .questionBack = colours::kNewGameQuestionTextBack,
        .questionDescription = tr("Otázka, zda začít novou hru."),
        .icon = QStringLiteral(":/buttons/dotaz_novahra.svg"),
        .iconName = tr("Otazník nad hrací deskou"),
    };
}

NewGameQuestion::NewGameQuestion() : Question(look())
{
    // The question closes before the main window is recreated, and the game in progress is thrown
    // away.
    connect(yesButton(), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        windows.close(windowName);
        windows.recreate(mainWindowName());
    });
}

QuestionLook QuitQuestion::look()
{
    // The quit question leaves questionBack empty; only the new-game question sets one.
    return {
        .name = windowName,
        .back = colours::kQuitQuestionBack,
        .height = 1695,
        .buttonsY = 1200,
        .noFirst = true,
        .yesTooltip = tr("Konec programu.       (N%1)").arg(cry(91)),
        .yesDescription = tr("Ihned ukončí hru i celý program, nic se neuloží."),
        .noDescription = tr("Zavře otázku, program běží dál."),
        .question = tr("Chcete ukončit rozehranou hru a ukončit i celý program ?"),
        .questionX = 840,
        .questionHeight = 855,
        .questionDescription = tr("Otázka, zda ukončit program."),
        .icon = QStringLiteral(":/buttons/dotaz_konec.svg"),
        .iconName = tr("Otazník u dveří"),
    };
}

// Only the first character of the translated letter is used. A translation longer than one
// character is cut to its first character, and a length of 0 gives an empty string.
QString QuitQuestion::cry(int length)
{
    //: The one letter a long cry of "No" repeats: "Néééé" in Czech, "Noooo" in English.
    return QString(length, tr("é").at(0));
}

// "Ano" ends the program through endProgram(0), passing 0. The question is not closed first.
QuitQuestion::QuitQuestion() : Question(look())
{
    connect(yesButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().endProgram(0); });
}

} // namespace ruk
