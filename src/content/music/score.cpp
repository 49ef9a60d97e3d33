/*
 * Expands the text notation of a piece into a flat list of notes ordered by step. Each section
 * names a progression, which becomes one chord a bar, and its parts, each an instrument with a
 * pattern that repeats until the section is full. A pattern's symbols become pitches against the
 * chord of the bar in which they begin. Sections are laid end to end by moving the score's step
 * count on after their parts are written.
 */
#include "content/music/score.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

namespace cs::music {

namespace {

constexpr int octave = 12;
constexpr int fifth = 7;
constexpr int lowestBass = 33;     ///< A1.
constexpr int lowestChordal = 55;  ///< G3.
constexpr float softStrength = 0.45f;

const struct {
    std::string_view suffix;
    std::vector<int> intervals;
} chordKinds[] = {{"", {0, 4, 7}},         {"m", {0, 3, 7}},     {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
                  {"maj7", {0, 4, 7, 11}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};

struct Chord {
    int bass;
    std::vector<int> tones;  ///< Rising.
};

/// A symbol of a pattern, with the time that it lasts.
struct Stroke {
    std::string symbol;
    int step;
    int length;
};

struct Pattern {
    std::vector<Stroke> strokes;
    int steps = 0;
};

std::vector<std::string> split(std::string_view text, std::string_view separators = " \n") {
    std::vector<std::string> pieces;
    // A run of separators counts as one, so no piece is empty. After a piece that reaches the end
    // of the text, `end` is npos: `substr` clips the length, and the next search finds nothing and
    // ends the loop.
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

/// Takes a note's name, such as "F#", off the front of `text`, and gives its semitones above C.
std::optional<int> takeNoteName(std::string_view& text) {
    // The index in this string is the semitone: D stands at 2, F at 5, B at 11. The caller must
    // pass text that is not empty, because its front is read unchecked. "Cb" gives -1, which
    // `placed` can fold back.
    const auto natural = std::string_view("C D EF G A B").find(text.front());
    if (natural == std::string_view::npos) return {};
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

/// The note of that name in the octave that begins at `lowest`.
int placed(int semitones, int lowest) {
    // The second remainder is there because % keeps a negative sign. For C above 33, -33 % 12 is
    // -9, which becomes 3 and so the note 36.
    return lowest + ((semitones - lowest) % octave + octave) % octave;
}

/// Every chord is folded into the same octave, so each voice moves to the nearest tone of the next one.
Chord readChord(std::string_view name, const Data& source) {
    std::string_view suffix = name;
    const std::optional<int> root = takeNoteName(suffix);
    for (const auto& kind : chordKinds) {
        if (!root || kind.suffix != suffix) continue;
        Chord chord{placed(*root, lowestBass)};
        for (const int interval : kind.intervals)
            chord.tones.push_back(placed(*root + interval, lowestChordal));
        // Folding can upset the order: C comes out as 60, 64, 55. Digits in a pattern count from
        // the lowest tone, so the tones are sorted to 55, 60, 64.
        std::ranges::sort(chord.tones);
        return chord;
    }
    source.fail(fmt::format("has the unknown chord {}", name));
}

// Each bar shares its 16 steps evenly among its symbols, so "x - . x" gives a stroke of 8 steps, a
// rest at step 8 and a stroke at 12.
Pattern readPattern(const Data& source) {
    Pattern pattern;
    for (const std::string& bar : split(source.text(), "|")) {
        const std::vector<std::string> symbols = split(bar);
        // The test for an empty bar comes first, since it guards the remainder against division by
        // zero.
        if (symbols.empty() || stepsPerBar % symbols.size() != 0) {
            source.fail(fmt::format("needs 1, 2, 4, 8 or 16 symbols in the bar \"{}\"", bar));
        }
        const int length = stepsPerBar / static_cast<int>(symbols.size());
        for (const std::string& symbol : symbols) {
            // A dash lengthens the stroke before it, even across a bar line. At the very start
            // there is none to lengthen, so it is kept as a symbol, which `pitchesOf` then
            // rejects.
            if (symbol == "-" && !pattern.strokes.empty()) {
                pattern.strokes.back().length += length;
            } else {
                pattern.strokes.push_back({symbol, pattern.steps, length});
            }
            pattern.steps += length;
        }
    }
    // `addPart` advances by this count, and with zero it would never end.
    if (pattern.steps == 0) source.fail("needs at least one bar");
    return pattern;
}

// A rest gives no pitches, and "c" gives the whole chord. "s" has the same pitch as "x" and
// differs in the strength that `addPart` gives it.
std::vector<int> pitchesOf(std::string_view symbol, const Chord& chord, const Data& source) {
    if (symbol == ".") return {};
    if (symbol == "x" || symbol == "s" || symbol == "r") return {chord.bass};
    if (symbol == "f") return {chord.bass + fifth};
    if (symbol == "o") return {chord.bass + octave};
    if (symbol == "c") return chord.tones;

    std::string_view digit = symbol;
    const std::optional<int> name = takeNoteName(digit);
    if (digit.size() != 1 || digit < "1" || digit > "8") {
        source.fail(fmt::format("has the unknown symbol {}", symbol));
    }
    const int number = digit.front() - '0';
    // A named note ignores the chord: A4 is 9 + 12 * 5 = 69.
    if (name) return {*name + octave * (number + 1)};
    // Numbers beyond the chord's tones carry on an octave higher: with three tones, 5 is the
    // second tone plus 12.
    const auto [octaves, tone] = std::div(number - 1, static_cast<int>(chord.tones.size()));
    return {chord.tones[tone] + octave * octaves};
}

/// Appends sections to a score.
class Arranger {
public:
    Arranger(Score& score, const Data& piece, const Data& common)
        : score_(score), piece_(piece), common_(common) {}

    void addSection(const Data& section) {
        const Data progression = piece_["chords"][section["chords"].text()];
        chords_.clear();
        for (const std::string& name : split(progression.text()))
            chords_.push_back(readChord(name, progression));
        if (chords_.empty()) progression.fail("needs at least one chord");

        for (const std::string& word : split(section["play"].text())) {
            const bool isPart = word.find(':') != std::string_view::npos;
            const Data source = isPart ? section["play"] : lookUp("grooves", word);
            for (const std::string& part : split(isPart ? word : source.text())) addPart(part, source);
        }
        // This comes last because `addPart` places notes from the old count, so that all the parts
        // of a section start together.
        score_.steps += sectionSteps();
    }

private:
    int sectionSteps() const { return static_cast<int>(chords_.size()) * stepsPerBar; }

    Data lookUp(std::string_view table, std::string_view name) const {
        // The piece's own entry hides a common one of the same name.
        return (piece_.has(table) && piece_[table].has(name) ? piece_ : common_)[table][name];
    }

    void addPart(const std::string& part, const Data& source) {
        const std::vector<std::string> names = split(part, ":");
        const Instrument* instrument = names.size() == 2 ? findInstrument(names[0]) : nullptr;
        if (!instrument) source.fail(fmt::format("has {}, which is no instrument:pattern", part));

        const Data written = lookUp("patterns", names[1]);
        const Pattern pattern = readPattern(written);
        for (int start = 0; start < sectionSteps(); start += pattern.steps) {
            for (const Stroke& stroke : pattern.strokes) {
                const int step = start + stroke.step;
                // A pattern is cut off where the section ends: one of two bars over three chords
                // plays its first bar twice. Only the beginning of a stroke is tested, so the last
                // one may ring on into the next section.
                if (step >= sectionSteps()) break;
                // The chord is that of the bar in which the stroke begins, even if it is held into
                // the next.
                for (const int pitch : pitchesOf(stroke.symbol, chords_[step / stepsPerBar], written)) {
                    score_.notes.push_back({instrument, score_.steps + step, stroke.length, pitch,
                                            stroke.symbol == "s" ? softStrength : 1});
                }
            }
        }
    }

    Score& score_;
    const Data& piece_;
    const Data& common_;
    std::vector<Chord> chords_;  ///< Of the section in hand, one for each bar.
};

}  // namespace

Score readScore(const Data& piece, const Data& common) {
    Score score{.tempo = piece["tempo"].number(60, 200),
                .swing = piece.has("swing") ? piece["swing"].number(0, 0.4f) : 0,
                .pump = piece["pump"].number(0, 1),
                .level = piece["level"].number(0, 2)};
    Arranger arranger(score, piece, common);
    for (const Data& section : piece["sections"].items(1)) arranger.addSection(section);
    // Parts were written one after another, so their steps are out of order until now. The
    // sequencer finds the notes of a step by binary search and relies on this sort.
    std::ranges::stable_sort(score.notes, {}, &Note::step);
    return score;
}

}  // namespace cs::music
