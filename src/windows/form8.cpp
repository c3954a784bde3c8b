// Music window design table and handlers: "Ok" hands the chosen track to the main window's player.
#include "form8.h"
#include "currentgame.h"
#include "platform/mediaplayer.h"
#include "platform/programs.h"
#include "platform/windowmanager.h"
#include "windownames.h"

#include <QAbstractButton>

namespace ruk {

using platform::Button;
using platform::CheckBox;
using platform::Frame;
using platform::OptionButton;

namespace {

// Tested in this order; the last one that is selected wins.
constexpr std::pair<const char *, const char *> kTracks[] = {
    {"Option1", "Phantom.sn2"},
    {"Option2", "Pcorn.sn2"},
    {"Option3", "gb.sn2"},
    {"Option4", "y.sn2"},
};

// Screen reader text of an option button: track 3 gives "Skladba 3, hrát začne po stisku Ok.".
QString trackDescription(int track)
{
    return QStringLiteral("Skladba %1, hrát začne po stisku Ok.").arg(track);
}

} // namespace

platform::FormDesign Form8::design()
{
    constexpr QRgb kYellow = 0xFFFFFF00;
    // The frame's name is kept in one string because each option button names it as its container.
    const QString frame = QStringLiteral("Frame1");
    // With no border the window has no title bar or close button; it shows only its controls.
    platform::FormDesign form{.name = window::Form8, .caption = QStringLiteral("Form8"),
                              .back = platform::kSystemButtonText, .x = 5535, .y = 3720,
                              .width = 1215, .height = 3375, .inTaskbar = false,
                              .border = platform::FormBorder::None};
    // Option1 starts selected, so a fresh window asks for "Phantom.sn2" unless another option or
    // None is chosen.
    form.controls = {
        {.kind = Frame{}, .name = frame, .caption = QStringLiteral("Hudba"), .x = 240, .y = 120,
         .width = 735, .height = 1815, .back = platform::kSystemButtonFace,
         .description = QStringLiteral("Výběr jedné ze čtyř skladeb.")},
        {.kind = OptionButton{.value = true}, .name = QStringLiteral("Option1"),
         .caption = QStringLiteral("1"), .x = 120, .y = 360, .width = 495, .height = 195,
         .back = platform::kSystemButtonFace, .container = frame,
         .description = trackDescription(1)},
        {.kind = OptionButton{}, .name = QStringLiteral("Option2"),
         .caption = QStringLiteral("2"), .x = 120, .y = 600, .width = 495, .height = 255,
         .back = platform::kSystemButtonFace, .container = frame,
         .description = trackDescription(2)},
        {.kind = OptionButton{}, .name = QStringLiteral("Option3"),
         .caption = QStringLiteral("3"), .x = 120, .y = 960, .width = 375, .height = 255,
         .back = platform::kSystemButtonFace, .container = frame,
         .description = trackDescription(3)},
        {.kind = OptionButton{}, .name = QStringLiteral("Option4"),
         .caption = QStringLiteral("4"), .x = 120, .y = 1320, .width = 495, .height = 195,
         .back = platform::kSystemButtonFace, .container = frame,
         .description = trackDescription(4)},
        {.kind = CheckBox{}, .name = QStringLiteral("Check1"), .caption = QStringLiteral("None"),
         .x = 240, .y = 2040, .width = 855, .height = 195, .fore = kYellow,
         .back = platform::kSystemButtonText,
         .description = QStringLiteral("Zaškrtnuté: po stisku Ok hudba nehraje.")},
        {.kind = Button{}, .name = QStringLiteral("Command2"),
         .caption = QStringLiteral("Hlasitost"), .x = 240, .y = 2520, .width = 735,
         .height = 255, .description = QStringLiteral("Spustí ovládání hlasitosti systému.")},
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Ok"),
         .x = 240, .y = 2880, .width = 735, .height = 255,
         .description = QStringLiteral("Pustí vybranou skladbu od začátku, nebo hudbu vypne, "
                                       "je-li zaškrtnuto None.")},
    };
    // Tab order starts at "Ok", then runs through the four tracks, the None box and "Hlasitost".
    form.tabOrder = {QStringLiteral("Command1"), QStringLiteral("Option1"),
                     QStringLiteral("Option2"),  QStringLiteral("Option3"),
                     QStringLiteral("Option4"),  QStringLiteral("Check1"),
                     QStringLiteral("Command2")};
    return form;
}

Form8::Form8() : Form(design())
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { clickOk(); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { clickVolume(); });
}

// The player's file name is set in three steps: emptied, then set to the last checked track, then
// emptied again if None is checked.
void Form8::clickOk()
{
    // The player belongs to the main window; without it every step fails and is passed over.
    platform::MediaPlayerControl *player = currentMusicPlayer();
    // Returning early also skips the emptying of the name, so nothing about the music changes.
    if (!player)
        return;
    // Emptying the name first is what makes the same track start again from its beginning.
    player->setFileName(QString());
    // The player is hidden and shown again before any new name is set.
    player->hide();
    player->show();
    // Options are tested in kTracks order and each checked one overwrites the name, so the last
    // checked one wins: with Option2 checked the name becomes "Pcorn.sn2".
    for (const auto &[option, track] : kTracks) {
        // A null result is passed over, leaving the name as it was.
        const auto *choice = controlAs<QAbstractButton>(QString::fromLatin1(option));
        if (choice && choice->isChecked())
            player->setFileName(QString::fromLatin1(track));
    }
    // None is tested last, so it overrides any track: with Option3 and Check1 both checked the
    // name ends empty, which the description ties to no music.
    const auto *none = controlAs<QAbstractButton>(QStringLiteral("Check1"));
    if (none && none->isChecked())
        player->setFileName(QString());
}

// The result of startProgram is not looked at.
void Form8::clickVolume()
{
    // A volume control that cannot be started is no reason to bother the player.
    platform::startProgram(QStringLiteral("sndvol32.exe"));
}

} // namespace ruk
