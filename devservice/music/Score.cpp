#include "devservice/music/Score.h"

#include "devservice/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace devservice {
namespace {

using enum Instrument;

// Time is counted in eighths, and pitch in steps of the major scale from the tonic (7 is the octave).
constexpr int kBar = 8;
constexpr int kOctave = 7;
constexpr int kPhraseBars = 2;
constexpr int kSectionBars = 8;
constexpr int kLinkBars = 2;
constexpr int kTailSeconds = 2;

/// A pattern has one character per eighth: "." rests and "-" holds. In chord and bass patterns a digit picks a chord
/// tone (0 the root, 2 the fifth, 3 the octave) and "x" strikes them all.
struct Band {
    Instrument lead;
    Instrument chords;
    int tempo;
    double swing; ///< How late the off-beats come, in eighths.
    bool hasSevenths;
    std::string_view verse, chorus, bass, kick, snare, hiHat;
};

// clang-format off
constexpr std::array<Band, kGenreCount> kBands = {{
    {Piano,         Piano,          78, 0,    false, "0-2-3-2-", "02345432", "0-----0-", "x....x..", "....x...", "..x...x."},
    {Flute,         Guitar,         92, 0.08, false, "03240324", "x-xx-xxx", "0---2---", "x...x...", "........", ".x.x.x.x"},
    {Reed,          ElectricPiano, 104, 0,    true,  "x--x----", "x--x--x-", "0--0-32-", "x..xx...", "..x...x.", "xxxxxxxx"},
    {Synth,         Synth,         122, 0,    false, "0.3.2.3.", "03250324", ".0.0.0.3", "x.x.x.x.", "..x...x.", ".x.x.x.x"},
    {Flute,         Zither,         74, 0,    false, "0-23--2-", "02353-23", "0-------", "x.......", "........", "........"},
    {Piano,         ElectricPiano,  96, 0.3,  true,  "x--x----", "x--x-x--", "0-1-2-1-", "x....x..", "......x.", "x.xxx.xx"},
    {Reed,          Guitar,        126, 0,    false, "00200202", "x-xxx-xx", "00000002", "x...xx..", "..x...x.", "xxxxxxxx"},
    {MusicBox,      Piano,          70, 0,    false, "0-2-4---", "0-234-2-", "0-------", "........", "........", "........"},
}};
// clang-format on

/// The root of each bar of a section. Every chorus comes home to the tonic.
using Progression = std::array<int, kSectionBars>;
constexpr std::array<Progression, 5> kVerses = {{{0, 4, 5, 2, 3, 0, 1, 4},
                                                 {0, 5, 3, 4, 0, 5, 1, 4},
                                                 {5, 3, 0, 4, 5, 3, 4, 4},
                                                 {0, 2, 3, 0, 5, 2, 3, 4},
                                                 {3, 2, 1, 0, 3, 2, 1, 4}}};
constexpr std::array<Progression, 4> kChoruses = {
    {{3, 4, 2, 5, 3, 4, 4, 0}, {0, 4, 5, 3, 0, 4, 3, 0}, {5, 3, 0, 4, 5, 3, 4, 0}, {3, 0, 4, 5, 3, 0, 4, 0}}};

/// The rhythms of a sung line: two bars that end on a long note and a breath.
constexpr std::array<std::string_view, 10> kRhythms = {
    "x-xxx-xxx-xx---.", ".xxxx-x-xxx----.", "xxx-xxx-xxx----.", "x--xx-xxxxx-x--.", "..xxxxxxx-xx---.",
    "xxxxx-x-x-x----.", "x-x-xxxx-xx----.", ".xxxxx-xx-x-x--.", "x--x-xxxx-xxx--.", "xx-xx-x-xxxx---."};

/// i intro, v verse, c chorus, l link, o outro.
constexpr std::array<std::string_view, 5> kForms = {"ivclvco", "ivclvco", "ivclvcco", "ivvclcco", "ivcvco"};
constexpr std::string_view kShortForm = "ivco";

int barsOf(char part)
{
    return part == 'v' || part == 'c' ? kSectionBars : kLinkBars;
}

const Band& bandOf(int tune)
{
    return kBands[size_t(tune % kGenreCount)];
}

std::string_view formOf(int tune)
{
    return tune == 0 ? kShortForm : kForms[size_t(tune / kGenreCount)];
}

double secondsPerEighth(int tune)
{
    constexpr std::array kTempoShifts = {0, -3, 4, 7, 2};
    return 30.0 / (bandOf(tune).tempo + kTempoShifts[size_t(tune / kGenreCount)]);
}

int modulo(int value, int divisor)
{
    return (value % divisor + divisor) % divisor;
}

bool isChordTone(int step, int root)
{
    const int interval = modulo(step - root, kOctave);
    return interval == 0 || interval == 2 || interval == 4;
}

/// The melody keeps off the fourth and the seventh, so no note of it can clash.
bool isPentatonic(int step)
{
    return modulo(step, kOctave) != 3 && modulo(step, kOctave) != 6;
}

/// Calls `strike(eighth, length, character)` for each note of a pattern.
template <typename Strike>
void forEachStroke(std::string_view pattern, Strike strike)
{
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '.' || pattern[i] == '-')
            continue;
        const size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
        strike(int(i), int(end - i), pattern[i]);
    }
}

struct MelodyNote {
    int eighth; ///< From the start of its section.
    int length;
    int step;
};

struct Section {
    Progression roots;
    std::vector<MelodyNote> melody;
};

/// The allowed step nearest to `aim`, leaning against leaps and against repeating the last one.
int chooseStep(double aim, int last, int root, bool isStressed)
{
    const auto cost = [&](int step) {
        const bool isAllowed = isPentatonic(step) && (!isStressed || isChordTone(step, root));
        return (isAllowed ? 0 : 100) + std::abs(step - aim) + 0.35 * std::abs(step - last) + (step == last ? 1.0 : 0);
    };
    int best = last;
    for (int step = -3; step <= 12; ++step)
        best = cost(step) < cost(best) ? step : best;
    return best;
}

/// Four phrases in the form a a' a b: one motif, fitted to the changing chords, and a closing line.
Section writeSection(Dice& dice, const Progression& roots, double centre, bool endsAtHome)
{
    Section section{roots, {}};
    const std::array<qint64, 2> motifs = {dice.below(1 << 30), dice.below(1 << 30)};
    constexpr std::array kLifts = {0.0, -0.8, 0.6, 0.0};
    int last = int(centre);
    for (int phrase = 0; phrase < int(kLifts.size()); ++phrase) {
        const bool isClosing = phrase + 1 == int(kLifts.size());
        Dice motif(motifs[isClosing]);
        const double phase = motif.real(-1.5, 1.5);
        const double speed = motif.real(0.25, 0.55);
        forEachStroke(motif.pick(kRhythms), [&](int eighth, int length, char) {
            const int at = phrase * kPhraseBars * kBar + eighth;
            const double aim = centre + kLifts[size_t(phrase)] + 2.4 * std::sin(phase + speed * eighth);
            last = chooseStep(aim + motif.real(-0.7, 0.7), last, roots[size_t(at / kBar)], length > 2 || at % 4 == 0);
            section.melody.push_back({at, length, last});
        });
    }
    if (endsAtHome)
        section.melody.back().step = kOctave;
    return section;
}

/// Writes the notes of the whole band, part after part.
class Arranger {
public:
    Arranger(int tune, int tonic) : band_(bandOf(tune)), eighth_(secondsPerEighth(tune)), tonic_(tonic) {}

    void sing(const Section& section, bool isChorus)
    {
        const size_t firstPhrase = score_.phrases.size();
        score_.phrases.resize(firstPhrase + kSectionBars / kPhraseBars, {.isChorus = isChorus, .onsets = {}});
        for (const MelodyNote& note : section.melody) {
            play(band_.lead, note.step, note.eighth, note.length, note.eighth % 2 ? 0.44 : 0.52, 0);
            if (isChorus)
                play(MusicBox, note.step + kOctave, note.eighth, 1, 0.07, 0.5);
            Phrase& phrase = score_.phrases[firstPhrase + size_t(note.eighth / (kPhraseBars * kBar))];
            phrase.onsets.push_back(timeOf(note.eighth));
            phrase.end = timeOf(note.eighth + note.length);
        }
        for (const int root : section.roots)
            accompany(root, isChorus, isChorus || hasSung_ || band_.tempo > 100);
        hasSung_ = true;
    }

    /// The end of the chorus on a soft instrument, as an intro and between the verses.
    void quote(const Section& chorus)
    {
        constexpr int kFrom = (kSectionBars - kLinkBars) * kBar;
        for (const MelodyNote& note : chorus.melody) {
            if (note.eighth >= kFrom)
                play(band_.chords == Zither ? Zither : MusicBox, note.step, note.eighth - kFrom, note.length, 0.3, 0.2);
        }
        for (int bar = kSectionBars - kLinkBars; bar < kSectionBars; ++bar)
            accompany(chorus.roots[size_t(bar)], true, false);
    }

    Score finish(int seconds)
    {
        constexpr int kPlagalRoot = 3;
        accompany(kPlagalRoot, false, false);
        for (int tone = 0; tone < 6; ++tone)
            play(band_.chords, chordTone(0, tone), tone / 2, kBar, 0.2, 0.1 * tone - 0.3);
        play(Bass, -2 * kOctave, 0, kBar, 0.4, 0);
        score_.seconds = seconds;
        return std::move(score_);
    }

private:
    /// Chords lie around the octave below the melody, whatever their root.
    static int chordTone(int root, int tone)
    {
        return root - (root > 3 ? 2 : 1) * kOctave + tone / 3 * kOctave + tone % 3 * 2;
    }

    [[nodiscard]] double timeOf(int eighth) const { return (now_ + eighth + eighth % 2 * band_.swing) * eighth_; }

    void play(Instrument instrument, int step, int eighth, int length, double gain, double pan, double delay = 0)
    {
        constexpr std::array kSemitones = {0, 2, 4, 5, 7, 9, 11};
        const int degree = modulo(step, kOctave);
        const int pitch = tonic_ + (step - degree) / kOctave * 12 + kSemitones[size_t(degree)];
        score_.notes.push_back({instrument, pitch, timeOf(eighth) + delay, length * eighth_, gain, pan});
    }

    void playChords(int root, bool isFull)
    {
        constexpr double kStrumSeconds = 0.011;
        const bool rings = band_.chords != Synth;
        forEachStroke(isFull ? band_.chorus : band_.verse, [&](int eighth, int length, char tone) {
            const double accent = eighth % 2 ? 0.8 : 1;
            if (tone != 'x') {
                const int held = rings ? std::min(kBar - eighth, 4) : length;
                play(band_.chords, chordTone(root, tone - '0'), eighth, held, 0.21 * accent, (tone - '2') * 0.18);
                return;
            }
            for (int i = 1; i <= 4; ++i) {
                const int step = chordTone(root, i) - (i == 3 && band_.hasSevenths ? 1 : 0);
                play(band_.chords, step, eighth, length, 0.11 * accent, 0.25 * i - 0.7, i * kStrumSeconds);
            }
        });
    }

    void accompany(int root, bool isFull, bool withDrums)
    {
        playChords(root, isFull);
        forEachStroke(band_.bass, [&](int eighth, int length, char tone) {
            play(Bass, chordTone(root, tone - '0') - kOctave, eighth, length, isFull ? 0.36 : 0.3, 0);
        });
        for (int tone = 2; tone <= 4; ++tone)
            play(Pad, chordTone(root, tone), 0, kBar, isFull ? 0.075 : 0.035, (tone - 3) * 0.7);

        const auto drum = [&](Instrument instrument, std::string_view pattern, double gain, double pan) {
            forEachStroke(pattern, [&](int eighth, int, char) {
                play(instrument, 0, eighth, 1, gain * (isFull ? 1 : 0.7) * (eighth % 2 ? 0.7 : 1), pan);
            });
        };
        if (withDrums) {
            drum(Kick, band_.kick, 0.55, 0);
            drum(Snare, band_.snare, 0.24, -0.1);
            drum(HiHat, band_.hiHat, 0.07, 0.4);
        }
        now_ += kBar;
    }

    const Band& band_;
    const double eighth_;
    const int tonic_;
    Score score_;
    int now_ = 0; ///< The eighth at which the next bar starts.
    bool hasSung_ = false;
};

} // namespace

int secondsOfTune(int tune)
{
    int bars = 0;
    for (const char part : formOf(tune))
        bars += barsOf(part);
    return int(bars * kBar * secondsPerEighth(tune)) + kTailSeconds;
}

Score compose(int tune)
{
    Dice dice(tune);
    Arranger arranger(tune, dice.between(59, 66));
    const Section verse = writeSection(dice, dice.pick(kVerses), 3, false);
    const Section chorus = writeSection(dice, dice.pick(kChoruses), 7, true);
    for (const char part : formOf(tune)) {
        if (part == 'v' || part == 'c')
            arranger.sing(part == 'c' ? chorus : verse, part == 'c');
        else if (part != 'o')
            arranger.quote(chorus);
    }
    return arranger.finish(secondsOfTune(tune));
}

} // namespace devservice
