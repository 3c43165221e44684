/*
 * Walks a token list and appends note events to the score. Run is the hub: it recurses for groups
 * and patterns and hands other tokens to Chord, Note or Setting, which meet again in AddEvent. One
 * VoiceState goes by reference through the whole recursion, so position and settings changed
 * inside a group or pattern stay changed after it. Run also keeps the line in _place current for
 * error messages. A failure ends the reading at once, and events added before it stay in the
 * score.
 */
#include "tools/synth/VoiceReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zsynth {
namespace {

constexpr int MaxNesting = 16;
// Guards against repeats that multiply: three nested groups of "*1000" around one note would ask
// for a thousand million events.
constexpr size_t MaxEvents = 200000;

}  // namespace

double VoiceReader::Warp(double beat) const {
    if (_score.swing <= 0) return beat;
    double whole = std::floor(beat);
    double f = beat - whole;
    double mid = 0.5 + _score.swing * 0.5;
    f = f < 0.5 ? f / 0.5 * mid : mid + (f - 0.5) / 0.5 * (1.0 - mid);
    return whole + f;
}

// Leaves st.pos alone; the caller moves it. That is how several notes of a chord get the same
// start.
void VoiceReader::AddEvent(VoiceState& st, int midi, double beats, double velocity) {
    const Instrument& inst = _score.instruments[st.instrument];
    NoteEvent e;
    e.instrument = st.instrument;
    e.voice = st.voice;
    e.startBeat = st.pos;
    e.beats = beats;
    e.midi = midi;
    e.hz = MidiToHz(midi);
    double beat = _score.BeatSeconds();
    e.start = Warp(st.pos) * beat;
    // Both ends are warped before subtracting, so a note's sounding length follows the swing as
    // its start does. The floor of 5 ms keeps very short notes from vanishing.
    e.gate = std::max(0.005, (Warp(st.pos + beats * st.gate) - Warp(st.pos)) * beat);
    e.velocity = velocity;
    e.pan = st.pan;
    e.gain = st.gain * inst.gain;
    e.reverb = st.reverb;
    e.echo = st.echo;
    // The generator lives in the voice state and steps once per event, humanized or not. The same
    // score therefore gives the same seeds each time, and turning humanize on does not change
    // them.
    st.random = st.random * 1664525u + 1013904223u;
    // Setting the lowest bit keeps the seed from being zero.
    e.seed = st.random | 1u;
    if (st.humanize > 0) {
        // Two bit ranges of the random word are mapped to -1..1. The first becomes a delay of 0 to
        // humanize seconds, the second a velocity change of up to 6 percent either way.
        double r1 = ((st.random >> 8) & 0xFFFF) / 65535.0 * 2.0 - 1.0;
        double r2 = ((st.random >> 20) & 0xFFF) / 4095.0 * 2.0 - 1.0;
        // Only ever late, so a note written on the loop start never moves before zero.
        e.start += (r1 * 0.5 + 0.5) * st.humanize;
        e.velocity *= 1.0 + 0.06 * r2;
    }
    _score.events.push_back(e);
}

// Tries the fixed words first, then note names, then scale degrees. Names need a capital letter,
// so "b3" is a flattened third degree and not the note B. For a rest, midi is left unset and the
// caller must look at rest first.
bool VoiceReader::Pitch(std::string_view text, const VoiceState& st, int& midi, bool& rest) {
    rest = false;
    if (text == "r") {
        rest = true;
        return true;
    }
    if (text == "x") {
        midi = _score.instruments[st.instrument].baseMidi + st.transpose;
        return true;
    }
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'G') {
        if (!ParseNoteName(text, midi)) return Fail("bad note name '" + std::string(text) + "'");
        midi += st.transpose;
        return midi >= 0 && midi <= 127 ? true : Fail("note out of range");
    }
    // Scale degree: accidentals, a digit, octave marks.
    size_t i = 0;
    // For "#4+" this gives accidental 1, degree 4 and an octave shift of 1; repeated marks add up.
    int accidental = 0;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) accidental += text[i++] == '#' ? 1 : -1;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') return Fail("bad note '" + std::string(text) + "'");
    int degree = text[i++] - '0';
    int shift = 0;
    while (i < text.size() && (text[i] == '+' || text[i] == '-')) shift += text[i++] == '+' ? 1 : -1;
    if (i != text.size()) return Fail("bad note '" + std::string(text) + "'");
    if (!DegreeToMidi(_score.key, degree, accidental, st.octave, shift, midi))
        return Fail("degree '" + std::string(text) + "' outside the scale or the note range");
    // Transposing can push a valid degree out of 0..127, so the range is tested after it.
    midi += st.transpose;
    return midi >= 0 && midi <= 127 ? true : Fail("note out of range");
}

// A written duration is stored in the state and carries on to later notes, but a velocity holds
// for this note or chord alone. In "C4/8@1 D4", D4 is also an eighth but returns to the voice's
// velocity.
bool VoiceReader::NoteSuffix(std::string_view text, VoiceState& st, double& beats, double& velocity) {
    beats = st.duration;
    velocity = st.velocity;
    size_t at = text.find('@');
    std::string_view dur = text.substr(0, at);
    if (!dur.empty()) {
        // The slash has to be tested because a chord passes in whatever follows its ']', which may
        // start with any character.
        if (dur[0] != '/' || !ParseDuration(dur.substr(1), beats))
            return Fail("bad duration '" + std::string(dur) + "' (use /4, /8., /8t, /2+8)");
        st.duration = beats;
    }
    if (at != std::string_view::npos) {
        if (!ParseNumber(text.substr(at + 1), velocity) || velocity < 0 || velocity > 1.5)
            return Fail("bad velocity in '" + std::string(text) + "' (0..1.5)");
    }
    return true;
}

// The caller has already found an '=' in the text. Each range is tested before the assignment, so
// a refused setting leaves the state as it was.
bool VoiceReader::Setting(std::string_view text, VoiceState& st) {
    size_t eq = text.find('=');
    std::string_view k = text.substr(0, eq);
    std::string_view v = text.substr(eq + 1);
    double d = 0;
    int n = 0;
    if (k == "oct" && ParseInt(v, n) && n >= 0 && n <= 8) st.octave = n;
    else if (k == "vel" && ParseNumber(v, d) && d >= 0 && d <= 1.5) st.velocity = d;
    else if (k == "tr" && ParseInt(v, n) && std::abs(n) <= 48) st.transpose = n;
    else if (k == "gate" && ParseNumber(v, d) && d > 0 && d <= 4) st.gate = d;
    else return Fail("bad setting '" + std::string(text) + "' (oct=N, vel=V, tr=N, gate=G)");
    return true;
}

// "hits/16:x..X.o.." writes a row of steps: x hit, X accent, o soft, . rest.
bool VoiceReader::Steps(std::string_view t, VoiceState& st) {
    // The text starts with "hits/", five characters, so the step length lies between there and the
    // colon. "hits/16:x..X" has steps of 0.25 beats, hits at 0 and 0.75, and moves the voice on by
    // one beat.
    size_t colon = t.find(':');
    double step = 0;
    if (colon == std::string_view::npos || !ParseDuration(t.substr(5, colon - 5), step))
        return Fail("expected 'hits/16:x..x' steps");
    int midi = _score.instruments[st.instrument].baseMidi + st.transpose;
    for (char c : t.substr(colon + 1)) {
        if (c == 'x') AddEvent(st, midi, step, st.velocity);
        else if (c == 'X') AddEvent(st, midi, step, std::min(1.5, st.velocity * 1.35));
        else if (c == 'o') AddEvent(st, midi, step, st.velocity * 0.5);
        else if (c != '.') return Fail(std::string("bad step '") + c + "' (x X o .)");
        st.pos += step;
    }
    return true;
}

bool VoiceReader::Note(const MusicToken& token, VoiceState& st) {
    std::string_view t = token.text;
    // Must come before the split below, which would take the slash of "hits/" for the start of a
    // duration.
    if (t.rfind("hits/", 0) == 0) return Steps(t, st);
    size_t cut = t.find_first_of("/@");
    std::string_view pitch = t.substr(0, cut);
    double beats = 0, velocity = 0;
    // The suffix is read before the pitch and for rests too, so in "r/8 C4" the C4 is an eighth as
    // well.
    if (!NoteSuffix(cut == std::string_view::npos ? std::string_view() : t.substr(cut), st, beats, velocity)) return false;
    int midi = 0;
    bool rest = false;
    if (!Pitch(pitch, st, midi, rest)) return false;
    if (!rest) AddEvent(st, midi, beats, velocity);
    st.pos += beats;
    return true;
}

// begin is the index of "[" and close that of the token starting with "]". The suffix is read
// first because its duration and velocity apply to each note inside.
bool VoiceReader::Chord(const std::vector<MusicToken>& tokens, size_t begin, size_t close, VoiceState& st) {
    std::string_view suffix = std::string_view(tokens[close].text).substr(1);
    double beats = 0, velocity = 0;
    if (!NoteSuffix(suffix, st, beats, velocity)) return false;
    if (close == begin + 1) return Fail("empty chord");
    size_t first = _score.events.size();
    for (size_t i = begin + 1; i < close; ++i) {
        _place.line = tokens[i].line;
        if (tokens[i].text.find_first_of("/@") != std::string::npos)
            return Fail("give a chord's duration after ']', e.g. [C4 E4 G4]/2");
        int midi = 0;
        bool rest = false;
        if (!Pitch(tokens[i].text, st, midi, rest)) return false;
        if (rest) return Fail("a rest inside a chord");
        AddEvent(st, midi, beats, velocity);
    }
    if (st.strum > 0) {
        // Strummed upwards: lowest string first, each later one a touch softer and shorter.
        std::vector<NoteEvent*> notes;
        // The pointers stay valid because no event is added while they are in use. Sorting them
        // instead of the events keeps the events in written order.
        for (size_t i = first; i < _score.events.size(); ++i) notes.push_back(&_score.events[i]);
        std::stable_sort(notes.begin(), notes.end(), [](const NoteEvent* a, const NoteEvent* b) { return a->midi < b->midi; });
        for (size_t k = 0; k < notes.size(); ++k) {
            double delay = st.strum * static_cast<double>(k);
            notes[k]->start += delay;
            // Taking the delay off the gate lets a late note end when it would have without the
            // strum. With a strum of 0.02 s the third note starts 0.04 s late, is 0.04 s shorter
            // and has 0.92 of its velocity.
            notes[k]->gate = std::max(0.005, notes[k]->gate - delay);
            notes[k]->velocity *= 1.0 - 0.04 * static_cast<double>(k);
        }
    }
    st.pos += beats;
    return true;
}

// Plays the tokens from begin up to but not including end. The depth limit is also what stops a
// pattern that refers to itself.
bool VoiceReader::Run(const std::vector<MusicToken>& tokens, size_t begin, size_t end, VoiceState& st, int depth) {
    if (depth > MaxNesting) return Fail("patterns or groups nested too deeply (or a pattern uses itself)");
    for (size_t i = begin; i < end; ++i) {
        const MusicToken& tok = tokens[i];
        _place.line = tok.line;
        const std::string& t = tok.text;
        // Tested once per token, so a chord or step row can run past the limit before the next
        // token is refused.
        if (_score.events.size() > MaxEvents) return Fail("too many notes");
        if (t == "(") {
            // Finds the partner of this bracket by counting the nested ones. A closing token may
            // carry a suffix such as ")*3", so only its first character is compared.
            int level = 1;
            size_t close = i + 1;
            for (; close < end; ++close) {
                if (tokens[close].text == "(") ++level;
                else if (tokens[close].text[0] == ')' && --level == 0) break;
            }
            if (close >= end) return Fail("'(' without ')'");
            int count = 1;
            if (!ParseRepeat(std::string_view(tokens[close].text).substr(1), count)) return Fail("expected ')' or ')*N'");
            // Passes share the state: "(C4 vel=0.5)*2" plays the first C4 at the earlier velocity
            // and the second at 0.5.
            for (int r = 0; r < count; ++r)
                if (!Run(tokens, i + 1, close, st, depth + 1)) return false;
            i = close;
        } else if (t[0] == ')') {
            return Fail("')' without '('");
        } else if (t == "[") {
            size_t close = i + 1;
            while (close < end && tokens[close].text[0] != ']') {
                if (tokens[close].text == "[" || tokens[close].text == "(") return Fail("'[' without ']'");
                ++close;
            }
            if (close >= end) return Fail("'[' without ']'");
            if (!Chord(tokens, i, close, st)) return false;
            i = close;
        } else if (t[0] == ']') {
            return Fail("']' without '['");
        } else if (t == "|") {
            double bar = _score.BarBeats();
            double into = std::fmod(st.pos, bar);
            // Triplet lengths do not add up exactly in binary, so a position a hair before or
            // after the bar line passes. At 3.5 beats in a bar of 4 the check fails.
            if (into > 1e-6 && bar - into > 1e-6) {
                std::ostringstream s;
                s << "bar check: " << into << " beats into a bar of " << bar;
                return Fail(s.str());
            }
        } else if (t[0] == '$') {
            // "$riff*3" splits into the name "riff" and the suffix "*3". The name runs to the
            // star, so the "x3" form of a repeat would be read as part of the name here.
            size_t star = t.find('*', 1);
            std::string name = t.substr(1, star == std::string::npos ? std::string::npos : star - 1);
            int count = 1;
            if (star != std::string::npos && !ParseRepeat(std::string_view(t).substr(star), count))
                return Fail("expected '$NAME' or '$NAME*N'");
            auto it = _patterns.find(name);
            if (it == _patterns.end()) return Fail("unknown pattern '" + name + "'");
            for (int r = 0; r < count; ++r)
                if (!Run(it->second, 0, it->second.size(), st, depth + 1)) return false;
            // The pattern's own tokens moved the line to where it was defined; later messages
            // should point to where it is used.
            _place.line = tok.line;
        } else if (t.find('=') != std::string::npos) {
            if (!Setting(t, st)) return false;
        } else {
            if (!Note(tok, st)) return false;
        }
    }
    return true;
}

}  // namespace zsynth
