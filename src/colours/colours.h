// Every colour the game paints with, named for what it colours; values 0xAARRGGBB.
#pragma once

#include <cstdint>

namespace ruk {

using Colour = std::uint32_t;

namespace colours {

// Window backgrounds.
inline constexpr Colour kMainWindowBack = 0xFF000000;
inline constexpr Colour kFileDialogBack = 0xFFFFFF00;
inline constexpr Colour kTextWindowBack = 0xFFFFFF00;
inline constexpr Colour kNewGameQuestionBack = 0xFFFFFF00;
inline constexpr Colour kQuitQuestionBack = 0xFF00FF00;
inline constexpr Colour kNoticeBack = 0xFF00FF00;
inline constexpr Colour kOthersWindowBack = 0xFF00FF00;
inline constexpr Colour kLauncherBack = 0xFFFFFF00;
inline constexpr Colour kAboutBack = 0xFF0000C0;

// The board's letters before any colour bonus.
inline constexpr Colour kLettersAtStart = 0xFFFFFF00;

// The counts beside the board and what is written round them.
inline constexpr Colour kRunningXCount = 0xFFFFFF00;
inline constexpr Colour kXCount = 0xFFFF0000;
inline constexpr Colour kOCount = 0xFFFFFF00;
inline constexpr Colour kScore = 0xFF00FFFF;
inline constexpr Colour kCountCaptions = 0xFF00FF00;
inline constexpr Colour kCreditLine = 0xFFFFFFFF;

// The letter colour each colour bonus gives the board.
inline constexpr Colour kCyanLetters = 0xFF00FFFF;
inline constexpr Colour kRedLetters = 0xFFFF0000;
inline constexpr Colour kWhiteLetters = 0xFFFFFFFF;
inline constexpr Colour kMagentaLetters = 0xFFFF00FF;
inline constexpr Colour kPinkLetters = 0xFFFF80FF;
inline constexpr Colour kGreenLetters = 0xFF00FF00;

// The faces of the bonus buttons that are not the system's grey. The face
// of a colour bonus is not always its letter colour.
inline constexpr Colour kCyanLettersButtonFace = 0xFFFFFFFF;
inline constexpr Colour kRedLettersButtonFace = 0xFFE0E0E0;
inline constexpr Colour kWhiteLettersButtonFace = 0xFFFFFFFF;
inline constexpr Colour kMagentaLettersButtonFace = 0xFFFF00FF;
inline constexpr Colour kPinkLettersButtonFace = 0xFFFF80FF;
inline constexpr Colour kGreenLettersButtonFace = 0xFF00FF00;

// Texts and boxes of the other windows.
inline constexpr Colour kNewGameQuestionTextBack = 0xFFFFFF00;
inline constexpr Colour kFileNameBoxBack = 0xFFFFFFFF;
inline constexpr Colour kTextWindowHeading = 0xFFFF0000;
inline constexpr Colour kNoticeText = 0xFFFF0000;
inline constexpr Colour kOthersRecordText = 0xFF000000;
inline constexpr Colour kOthersRecordErrorText = 0xFFFF0000;
inline constexpr Colour kLauncherTitle = 0xFFFFFFFF;
inline constexpr Colour kTopFiveText = 0xFFFF0000;
inline constexpr Colour kAboutText = 0xFFFFFFFF;
inline constexpr Colour kClockValues = 0xFFFFFF00;
inline constexpr Colour kClockCaptions = 0xFFFF0000;
inline constexpr Colour kNoMusicBoxText = 0xFFFFFF00;

} // namespace colours
} // namespace ruk
