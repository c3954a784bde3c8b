// Where the music goes: the output the first player took, and the sound libraries kept quiet about the ones that are missing.
#pragma once

namespace platform {

// Before the player thread starts: asks the sound libraries not to print
// every output they try and cannot open. Real errors still show.
void quietSoundLibraries();

// On the player thread, before its first player: watches which output that
// player's automatic sink takes as it starts, so nothing is opened before the
// music. When none opened, it says so in one line and sends every later
// player straight to a silent output that keeps time, so no window tries
// them all again.
void chooseSoundOutput();

// For tests: every player plays into that silent output, whatever sound
// plugins, cards or sound servers the machine has. Call before the first
// player is made.
void useSilentSoundOutput();

} // namespace platform
