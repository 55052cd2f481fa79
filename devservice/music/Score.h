#pragma once

#include <vector>

namespace devservice {

/// Each genre has its own band, tempo and grooves.
enum class Genre { Ballad, Folk, Pop, Electronic, Chinese, Jazz, Rock, Lullaby };
constexpr int kGenreCount = 8;
/// Tune n is of genre n mod kGenreCount. Tune 0 is the shortest.
constexpr int kTuneCount = 5 * kGenreCount;

enum class Instrument {
    Piano,
    ElectricPiano,
    Guitar,
    Zither,
    MusicBox,
    Flute,
    Reed,
    Synth,
    Pad,
    Bass,
    Kick,
    Snare,
    HiHat,
};

/// Times are in seconds from the start of the tune.
struct Note {
    Instrument instrument;
    int pitch; ///< MIDI number.
    double start;
    double length;
    double gain;
    double pan; ///< -1 left to 1 right.
};

/// The stretch of melody that carries one line of a lyric.
struct Phrase {
    bool isChorus = false;
    std::vector<double> onsets;
    double end = 0;
};

/// A tune as written: what the synthesiser plays, and what lyrics are timed to. Phrases come in stanzas of four.
struct Score {
    std::vector<Note> notes;
    std::vector<Phrase> phrases;
    int seconds = 0;
};

/// Always the same score for the same tune, from 0 to kTuneCount - 1.
[[nodiscard]] Score compose(int tune);
/// The length of that score, without composing it.
[[nodiscard]] int secondsOfTune(int tune);

} // namespace devservice
