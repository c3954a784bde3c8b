// The level of General MIDI played through FluidSynth: a lone voice raised near the game's tracks, a full band kept from clipping.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

// At FluidSynth's own gain one piano voice plays some 26 dB below the
// game's tracks, while a General MIDI band with every part playing already
// peaks near full scale: no fixed gain serves both. This raises the sound by
// up to kMostGain, and by less as it grows loud, so that its peaks stay at
// kCeiling. A louder piece of sound is turned down from its first sample
// (FluidSynth starts every note at the start of a piece, so the step falls
// where the note begins); as the music quietens the gain comes back slowly.
class MidiLevel {
public:
    static constexpr float kCeiling = 0.7F;              // -3 dBFS, about the tracks' own peaks
    static constexpr float kMostGain = 12.6F;            // +22 dB
    static constexpr float kRecoveryDbPerSecond = 10.0F;

    // One piece of sound, its samples interleaved, lasting `seconds`.
    void apply(float *samples, std::size_t count, double seconds)
    {
        float peak = 0;
        for (std::size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(samples[i]));
        const float wanted = peak > kCeiling / kMostGain ? kCeiling / peak : kMostGain;
        if (wanted <= m_gain) {
            m_gain = wanted;
            for (std::size_t i = 0; i < count; ++i)
                samples[i] *= wanted;
            return;
        }
        // Every gain on the way up is below what this piece allows, so no
        // sample passes the ceiling.
        const float reached = std::min(
            wanted, m_gain * std::pow(10.0F, kRecoveryDbPerSecond * float(seconds) / 20));
        const float step = count > 0 ? (reached - m_gain) / float(count) : 0;
        for (std::size_t i = 0; i < count; ++i)
            samples[i] *= m_gain + step * float(i + 1);
        m_gain = reached;
    }

    float gain() const { return m_gain; }

private:
    float m_gain = kMostGain;
};

} // namespace platform
