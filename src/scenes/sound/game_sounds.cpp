/*
 * Synthesises the game's clips into one library on the first call and hands out that same library
 * afterwards. Small recipe functions mix tones, bells and noise at offsets in seconds into a
 * Synth, and Normalized then turns it into a clip with a fixed peak. Gains inside a recipe
 * therefore set only the balance between its parts; the decibel constants set how loud the clip
 * peaks. Slot names are lookup keys, so their spelling must stay as it is.
 */
#include "scenes/sound/game_sounds.h"

#include <cmath>
#include <initializer_list>

#include "scenes/sound/synth.h"

namespace scenes {

namespace {

using W = Synth::Wave;
// Peak levels relative to full scale: -3 dB is about 0.71, -10 dB about 0.32 and -12 dB about
// 0.25.
constexpr float kEffectDb = -3, kLoopDb = -10, kMusicDb = -12;

// Equal-tempered pitch of a note `semitones` above middle C.
float Note(int semitones) { return 261.63f * std::pow(2.0f, semitones / 12.0f); }

// The clip lasts one step per note plus `ring`, so the last bell always has room to ring out. Two
// notes with step 0.1 and ring 0.5 give 0.7 s; the second bell starts at 0.1 and ends at 0.6.
Synth Arpeggio(std::initializer_list<int> notes, float step, float ring, float gain = 0.5f) {
    Synth s(step * static_cast<float>(notes.size()) + ring);
    float at = 0;
    for (int n : notes) {
        s.Bell(at, Note(n), ring, gain);
        at += step;
    }
    return s;
}

Synth Fanfare(float seconds, int root) {
    Synth s(seconds);
    const int steps[] = {0, 4, 7, 12, 7, 12, 16};
    for (int i = 0; i < 7; ++i) s.Tone(i * 0.09f, Note(root + steps[i]), 0.25f, 0.35f, W::Square, 0.12f);
    for (int n : {0, 4, 7, 12}) s.Tone(0.65f, Note(root + n), seconds - 0.65f, 0.22f, W::Saw, seconds * 0.4f);
    s.Bell(0.65f, Note(root + 24), seconds - 0.65f, 0.3f);
    return s;
}

Synth CoinShower(float seconds, int root) {
    Synth s(seconds);
    const int pattern[] = {24, 28, 31, 36, 31, 28, 33, 36};
    // Stops early enough for each 0.3 s bell to end inside the clip. At 1.2 s the starts must lie
    // below 0.9, giving 13 bells, the last at 0.84; the pattern wraps after eight.
    for (int i = 0; i * 0.07f < seconds - 0.3f; ++i) s.Bell(i * 0.07f, Note(root + pattern[i % 8]), 0.3f, 0.25f);
    s.Noise(0, seconds * 0.6f, 0.08f, 0.9f);
    return s;
}

Synth SpinLoop() {
    // Exactly one second: 12 ratchet clicks over a low hum, so the loop is seamless.
    Synth s(1.0f);
    for (int i = 0; i < 12; ++i) {
        s.Noise(i / 12.0f, 0.03f, 0.5f, 0.6f);
        s.Tone(i / 12.0f, 1400, 0.02f, 0.2f, W::Triangle, 0.006f);
    }
    // 110 and 55 Hz both complete whole cycles in one second, so the hum ends at the phase it
    // began with. The huge decay time keeps it from fading before the loop point.
    s.Tone(0, 110, 1.0f, 0.18f, W::Triangle, 1e6f);
    s.Tone(0, 55, 1.0f, 0.12f, W::Sine, 1e6f);
    return s;
}

Synth MenuMusic() {
    // Eight bars at 120 beats a minute over I - vi - IV - V, twice: 16 seconds that loop.
    const float beat = 0.5f;
    Synth s(32 * beat);
    // Semitones from middle C. The first entry of each row is the chord's root, which the bass
    // below relies on.
    const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
    const int melody[16] = {12, 16, 19, 16, 12, 9, 12, 16, 9, 12, 17, 12, 14, 11, 7, 11};
    for (int rep = 0; rep < 2; ++rep)
        for (int bar = 0; bar < 4; ++bar) {
            // Start of the bar in seconds: the third bar of the second pass is (16 + 8) x 0.5 =
            // 12.
            const float t0 = (rep * 16 + bar * 4) * beat;
            const auto& c = chords[bar];
            for (int b = 0; b < 4; ++b) {
                s.Tone(t0 + b * beat, Note(c[0] - 12), beat * 0.9f, 0.35f, W::Triangle, 0.35f);
                // Splits each beat into three, one chord note each, an octave above the table.
                for (int k = 0; k < 3; ++k) s.Tone(t0 + b * beat + k * beat / 3, Note(c[k] + 12), beat / 3, 0.12f, W::Square, 0.08f);
            }
            // One bell per beat, an octave higher on the second pass so that the repeat differs.
            for (int m = 0; m < 4; ++m) s.Bell(t0 + m * beat, Note(melody[bar * 4 + m] + (rep ? 12 : 0)), beat * 1.6f, 0.22f);
            s.Noise(t0, 0.06f, 0.25f, 0.3f);
            s.Noise(t0 + 2 * beat, 0.06f, 0.25f, 0.3f);
        }
    return s;
}

}  // namespace

// The static local is built once, even if several threads make the first call together. Callers
// share it by const reference.
const platform::ClipLibrary& GameSounds() {
    static const platform::ClipLibrary library = [] {
        platform::ClipLibrary lib;
        // Adds the "sfx/" prefix and the effect level. The spin loop and the music call lib.Add
        // directly because they need lower peaks.
        auto fx = [&](const char* slot, const Synth& s) { lib.Add(std::string("sfx/") + slot, s.Normalized(kEffectDb)); };
        // The chained calls return the same temporary Synth, which lives until this whole
        // statement, including the fx call, is done.
        fx("buttonTapSound", Synth(0.08f).Tone(0, 1800, 0.06f, 0.6f, W::Sine, 0.015f).Noise(0, 0.02f, 0.3f, 0.8f));
        lib.Add("sfx/spinSound", SpinLoop().Normalized(kLoopDb));
        fx("columnSpinCompleteSound", Synth(0.25f).Tone(0, 130, 0.22f, 0.8f, W::Sine, 0.06f).Noise(0, 0.06f, 0.4f, 0.25f));
        fx("scatterScound", Arpeggio({24, 28, 31, 36, 40}, 0.06f, 0.5f));
        fx("freeSpinScound", Arpeggio({12, 16, 19, 24, 28, 31, 36}, 0.08f, 0.8f));
        fx("bigWinSound", Fanfare(1.8f, 0));
        fx("bonusRoundScound", Synth(1.6f).Noise(0, 0.9f, 0.3f, 0.2f).Bell(0.9f, Note(12), 0.7f, 0.5f).Bell(0.9f, Note(19), 0.7f, 0.4f));
        fx("WinSound", Arpeggio({19, 24}, 0.1f, 0.5f));
        fx("loseScound", Synth(0.6f).Tone(0, Note(7), 0.25f, 0.5f, W::Triangle, 0.15f).Tone(0.22f, Note(2), 0.35f, 0.5f, W::Triangle, 0.2f));
        fx("MultiplierWinSound", Arpeggio({12, 19, 24}, 0.09f, 0.6f));
        fx("above_2XMultiplierWinSound", Arpeggio({12, 16, 19, 24, 31}, 0.07f, 0.7f));
        fx("BonusPopupSound", Synth(1.2f).Bell(0, Note(12), 1.1f, 0.4f).Bell(0, Note(16), 1.1f, 0.35f).Bell(0, Note(19), 1.1f, 0.3f));
        fx("UseMagicSpinSound", Synth(0.7f).Sweep(0, 300, 1600, 0.6f, 0.4f, W::Triangle).Noise(0, 0.6f, 0.15f, 0.9f));
        fx("LevelUpSound", Arpeggio({0, 4, 7, 12, 16, 19, 24}, 0.07f, 0.7f));
        fx("MaxLineButtonSound", Synth(0.2f).Tone(0, 900, 0.07f, 0.5f, W::Square, 0.03f).Tone(0.08f, 1350, 0.1f, 0.5f, W::Square, 0.04f));
        fx("dailyRewardSound", CoinShower(1.2f, 0));
        fx("specialPopupSound", Arpeggio({7, 12, 16, 19, 24}, 0.05f, 1.0f, 0.4f));
        fx("jackpotPopupSound", Fanfare(2.6f, 5));
        fx("singleLineIndicationSound", Synth(0.16f).Bell(0, Note(21), 0.15f, 0.6f));
        fx("instructionChageSound", Synth(0.15f).Sweep(0, 500, 900, 0.1f, 0.5f, W::Sine));
        fx("popup_big_win", CoinShower(1.5f, 0));
        fx("popup_super_big_win", CoinShower(2.0f, 2));
        fx("popup_jackpot", CoinShower(2.5f, 5));
        fx("popup_free_spins", Synth(1.0f).Sweep(0, 400, 1200, 0.5f, 0.3f, W::Triangle).Bell(0.45f, Note(24), 0.5f, 0.4f));
        fx("popup_special_win", Arpeggio({24, 31, 36}, 0.1f, 0.8f));
        // Ticks while a big win counts up (looped): a coin's ping eight times a second.
        fx("win_count", Synth(0.125f).Bell(0, Note(31), 0.1f, 0.35f).Noise(0, 0.015f, 0.15f, 0.9f));
        fx("popup_bonus", Synth(1.0f).Noise(0, 0.5f, 0.3f, 0.3f).Bell(0.5f, Note(24), 0.5f, 0.5f));
        lib.Add("music/menu", MenuMusic().Normalized(kMusicDb));
        return lib;
    }();
    return library;
}

}  // namespace scenes
