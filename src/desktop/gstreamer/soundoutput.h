// Where the music goes: the output the first player took, and the sound libraries kept quiet about the ones that are missing.
#pragma once

typedef struct _GstElement GstElement;

namespace platform {

// The sink for a new player, floating (the player's pipeline takes it).
// GStreamer's automatic sink opens the first output that works as the
// player starts; the first one made is watched as it chooses, so nothing is
// opened before the music only to find out. When it finds none, that is said
// in one line, and every later player goes straight to a silent sink that
// keeps time, so no window tries them all again. The sound libraries are
// asked not to print every output they try and cannot open.
GstElement *makeSoundOutput();

// For tests: every player plays into that silent sink, whatever sound
// plugins, cards or sound servers the machine has. Call before the first
// player is made.
void useSilentSoundOutput();

// For tests: the automatic sink finds no output it may take, as on a machine
// with no sound card and no sound server, whatever this one has. Call before
// the first player is made.
void pretendNoSoundOutput();

} // namespace platform
