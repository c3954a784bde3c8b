// Music window design table and handlers: "Ok" hands the chosen track to the main window's player.
#include "musicwindow.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "desktop/mediaplayer.h"
#include "desktop/programs.h"
#include "forms/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::CheckBox;
using platform::Frame;
using platform::OptionButton;

namespace {

// Each control name is used twice: once in the design table below and once by the accessors that
// look the control up. Renaming one here renames both sides together.
const QString kTrackFrame = QStringLiteral("Frame1");
const QString kNoMusicBox = QStringLiteral("Check1");
const QString kVolumeButton = QStringLiteral("Command2");
const QString kOkButton = QStringLiteral("Command1");

// Tested in this order; the last one that is selected wins.
constexpr std::pair<const char *, const char *> kTrackOptions[MusicWindow::kTracks] = {
    {"Option1", "Phantom.sn2"},
    {"Option2", "Pcorn.sn2"},
    {"Option3", "gb.sn2"},
    {"Option4", "y.sn2"},
};

// Track numbers start at 1, so track 1 reads kTrackOptions[0]. The caller must pass a track from 1
// to kTracks.
QString trackOptionName(int track)
{
    return QString::fromLatin1(kTrackOptions[track - 1].first);
}

// The %1 takes the track number, so trackDescription(3) puts 3 in the text read out for the third
// option button.
QString trackDescription(int track)
{
    return MusicWindow::tr("Skladba %1, hrát začne po stisku Ok.").arg(track);
}

} // namespace

// Its caption is its name: the window has no title bar to show it in.
const QString MusicWindow::windowName = QStringLiteral("Form8");

// Places and sizes are in twips, like every other form design here. The window has no border and
// stays out of the taskbar.
platform::FormDesign MusicWindow::design()
{
    platform::FormDesign form{.name = windowName, .caption = windowName,
                              .back = platform::kSystemButtonText, .x = 5535, .y = 3720,
                              .width = 1215, .height = 3375, .inTaskbar = false,
                              .border = platform::FormBorder::None};
    // Track 1 starts selected (.value = true), so "Ok" always finds one option checked unless the
    // player ticks None. The four options name kTrackFrame as their container, so they are grouped
    // inside the "Hudba" frame.
    form.controls = {
        {.kind = Frame{}, .name = kTrackFrame, .caption = tr("Hudba"), .x = 240,
         .y = 120, .width = 735, .height = 1815, .back = platform::kSystemButtonFace,
         .description = tr("Výběr jedné ze čtyř skladeb.")},
        {.kind = OptionButton{.value = true}, .name = trackOptionName(1),
         .caption = QStringLiteral("1"), .x = 120, .y = 360, .width = 495, .height = 195,
         .back = platform::kSystemButtonFace, .container = kTrackFrame,
         .description = trackDescription(1)},
        {.kind = OptionButton{}, .name = trackOptionName(2),
         .caption = QStringLiteral("2"), .x = 120, .y = 600, .width = 495, .height = 255,
         .back = platform::kSystemButtonFace, .container = kTrackFrame,
         .description = trackDescription(2)},
        {.kind = OptionButton{}, .name = trackOptionName(3),
         .caption = QStringLiteral("3"), .x = 120, .y = 960, .width = 375, .height = 255,
         .back = platform::kSystemButtonFace, .container = kTrackFrame,
         .description = trackDescription(3)},
        {.kind = OptionButton{}, .name = trackOptionName(4),
         .caption = QStringLiteral("4"), .x = 120, .y = 1320, .width = 495, .height = 195,
         .back = platform::kSystemButtonFace, .container = kTrackFrame,
         .description = trackDescription(4)},
        {.kind = CheckBox{}, .name = kNoMusicBox, .caption = tr("None"),
         .x = 240, .y = 2040, .width = 855, .height = 195, .fore = colours::kNoMusicBoxText,
         .back = platform::kSystemButtonText,
         .description = tr("Zaškrtnuté: po stisku Ok hudba nehraje.")},
        {.kind = Button{}, .name = kVolumeButton,
         .caption = tr("Hlasitost"), .x = 240, .y = 2520, .width = 735,
         .height = 255, .description = tr("Spustí ovládání hlasitosti systému.")},
        {.kind = Button{}, .name = kOkButton, .caption = tr("Ok"),
         .x = 240, .y = 2880, .width = 735, .height = 255,
         .description = tr("Pustí vybranou skladbu od začátku, nebo hudbu vypne, "
                           "je-li zaškrtnuto None.")},
    };
    // "Ok" opens the Tab order, and "Hlasitost" closes it. The frame itself takes no place in it.
    form.tabOrder = {kOkButton,          trackOptionName(1), trackOptionName(2),
                     trackOptionName(3), trackOptionName(4), kNoMusicBox, kVolumeButton};
    return form;
}

// design() runs before the Form base is built. So the controls already exist when the accessors
// below are used to connect the buttons.
MusicWindow::MusicWindow() : Form(design())
{
    // The lambdas use this window as the connection context. Qt drops the connections when the
    // window is destroyed.
    connect(okButton(), &QPushButton::clicked, this, [this] { clickOk(); });
    connect(volumeButton(), &QPushButton::clicked, this, [this] { clickVolume(); });
}

QGroupBox *MusicWindow::trackFrame() const
{
    return controlAs<QGroupBox>(kTrackFrame);
}

QRadioButton *MusicWindow::trackOption(int track) const
{
    return controlAs<QRadioButton>(trackOptionName(track));
}

QCheckBox *MusicWindow::noMusicBox() const
{
    return controlAs<QCheckBox>(kNoMusicBox);
}

QPushButton *MusicWindow::volumeButton() const
{
    return button(kVolumeButton);
}

QPushButton *MusicWindow::okButton() const
{
    return button(kOkButton);
}

void MusicWindow::clickOk()
{
    // The player belongs to the main window; without it every step fails and is passed over.
    platform::MediaPlayerControl *player = currentMusicPlayer();
    // With no player, the window does nothing at all: the track choice and None are not looked at.
    if (!player)
        return;
    // Emptying the name first is what makes the same track start again from its beginning.
    player->setFileName(QString());
    // Between clearing the name and giving the new one, the player control is hidden and shown
    // again. So it ends up shown even when None leaves it without a file.
    player->hide();
    player->show();
    // Every option is tested, with no early stop. For example, with track 3 checked, the player
    // ends up with "gb.sn2".
    for (int track = 1; track <= kTracks; ++track) {
        const QRadioButton *choice = trackOption(track);
        // A null option is passed over, so a missing control cannot stop the loop.
        if (choice && choice->isChecked())
            player->setFileName(QString::fromLatin1(kTrackOptions[track - 1].second));
    }
    const QCheckBox *none = noMusicBox();
    // None is tested after the tracks, so it overrides them. With track 2 checked and None ticked,
    // the player is given "Pcorn.sn2" and then an empty name.
    if (none && none->isChecked())
        player->setFileName(QString());
}

// The result of startProgram is not checked, and nothing is shown to the player either way.
void MusicWindow::clickVolume()
{
    // A volume control that cannot be started is no reason to bother the player.
    platform::startProgram(QStringLiteral("sndvol32.exe"));
}

} // namespace ruk
