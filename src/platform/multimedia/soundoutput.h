// Where the music goes: one look for a sound output, and the sound libraries kept quiet about the ones that are missing.
#pragma once

namespace platform {

// Before the player thread starts: asks the sound libraries not to print
// every output they try and cannot open. Real errors still show.
void quietSoundLibraries();

// On the player thread, before its first player: looks once for a sound
// output that opens. When none does, it says so in one line and sends every
// player straight to a silent output that keeps time, so no window tries
// them all again.
void chooseSoundOutput();

// For tests: every player plays into that silent output, whatever sound
// plugins, cards or sound servers the machine has. Call before the first
// player is made.
void useSilentSoundOutput();

} // namespace platform
