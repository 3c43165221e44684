/*
 * Turns score text into a Score that is ready to render. ParseFile loads the text and ParseText
 * runs it through a Parser, whose Text method walks the lines and calls itself for includes, while
 * Finish settles what depends on the whole score: length, default levels and event order. Names
 * must be defined above their use, because instruments are looked up as lines are read and a voice
 * is turned into notes as soon as its block closes. Parsing stops at the first error.
 */
#include "tools/synth/ScoreParser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/synth/ScoreText.h"
#include "tools/synth/VoiceReader.h"

namespace zsynth {
namespace {

// The root text has depth 0, so eight nested includes pass and a ninth fails. This is also what
// stops a file that includes itself.
constexpr int MaxIncludeDepth = 8;
constexpr double MusicLoudness = -18.0;  // dBFS RMS

// Gives "songs" for "songs/a" and "." for a bare name. For "/a" it gives an empty string, which
// still works because the include code puts its own '/' after it.
std::string DirName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Leaves text untouched when the file cannot be opened. Binary mode keeps carriage returns, which
// Parser::Text strips line by line.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// One Parser serves the root text and its includes, so patterns, voice ends and flags gathered in
// an included file stay in force after it. It writes straight into the caller's score and error
// string, and both must outlive it.
class Parser {
public:
    Parser(Score& score, std::string& error) : _score(score) { _place.error = &error; }

    bool Text(std::string_view text, const std::string& name, const std::string& baseDir, int depth);
    bool Finish();

private:
    bool Fail(const std::string& message) { return _place.Fail(message); }

    bool TopLine(const std::vector<std::string>& w, const std::string& raw);
    bool InstrumentLine(Instrument& inst, const std::vector<std::string>& w);
    bool LayerLine(Layer& layer, const std::vector<std::string>& w);
    bool FilterValue(FilterSpec& f, FilterType type, const std::string& value);
    bool FilterLine(FilterSpec& f, const std::vector<std::string>& w, size_t first);
    bool VoiceHeader(const std::vector<std::string>& w, VoiceState& st);
    bool HitLine(const std::vector<std::string>& w);
    bool EffectLine(const std::vector<std::string>& w);
    bool FindInstrument(const std::string& name, int& index);
    bool BeatsValue(const std::string& text, double& seconds);

    Score& _score;
    ParsePlace _place;
    PatternMap _patterns;
    // Furthest end of a voice, in beats. Hits are not counted here, so they never stretch a loop
    // whose length is worked out from its voices.
    double _endBeat = 0.0;
    std::vector<double> _voiceEnds;  // beats, by voice
    // Latest end of a hit, in seconds. Hits are timed in seconds, so they are kept apart from
    // _endBeat and the two meet only in Finish.
    double _endSeconds = 0.0;
    // Both lengths use -1 for "not given". A score may set both, and Finish then prefers the
    // seconds.
    double _lengthBars = -1.0;
    double _lengthSeconds = -1.0;
    // Noted while reading and reported by Finish.
    bool _sawTempoAfterNotes = false;
    // The two flags tell a value the score wrote from the default in Score, so that Finish
    // replaces only the latter.
    bool _peakGiven = false;
    bool _loudnessGiven = false;
};

// Names are unique, since Text rejects a second definition, so the first match is the only one.
// The index stays valid for the whole parse because instruments are only ever appended. On failure
// index is left alone.
bool Parser::FindInstrument(const std::string& name, int& index) {
    for (size_t i = 0; i < _score.instruments.size(); ++i) {
        if (_score.instruments[i].name == name) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return Fail("unknown instrument '" + name + "'");
}

// Reads one text line by line as a small state machine: outside a block a line is a directive,
// inside one it belongs to the block until a lone 'end'. The block state is local to the call, so
// a block cannot start in one file and close in another.
bool Parser::Text(std::string_view text, const std::string& name, const std::string& baseDir, int depth) {
    if (depth > MaxIncludeDepth) return Fail("includes nested too deeply");
    // Kept so that an include can hand the position back to the text that named it.
    ParsePlace saved = _place;
    _place.name = name;
    _place.line = 0;

    enum class Block { None, Instrument, Pattern, Voice } block = Block::None;
    Instrument inst;
    std::vector<MusicToken> tokens;
    std::string blockName;
    VoiceState voice;
    int blockLine = 0;

    std::istringstream in{std::string(text)};
    std::string raw;
    while (std::getline(in, raw)) {
        ++_place.line;
        // A line that ended in CR LF still carries its CR here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = StripComment(raw);
        std::vector<std::string> w = SplitWords(line);
        if (w.empty()) continue;

        // Only a line with nothing but 'end' closes a block; with other words beside it the line
        // is block content. Outside a block, 'end' falls through to TopLine and is an unknown
        // directive.
        if (block != Block::None && w[0] == "end" && w.size() == 1) {
            if (block == Block::Instrument) {
                // Layers copied through 'like' count, so a variant need not add an osc of its own.
                if (inst.layers.empty()) return Fail("instrument '" + inst.name + "' has no osc");
                _score.instruments.push_back(inst);
            } else if (block == Block::Pattern) {
                // Stored only once closed, so a voice can use just the patterns that end above it.
                _patterns[blockName] = tokens;
            } else {
                // The line is put back after the reader has run, so that counting goes on from
                // 'end'.
                int endLine = _place.line;
                VoiceReader reader(_score, _patterns, _place);
                if (!reader.Read(tokens, voice)) return false;
                _place.line = endLine;
                _endBeat = std::max(_endBeat, voice.pos);
                // VoiceHeader has already added this voice's name, so after the resize its number
                // is a valid index.
                _voiceEnds.resize(_score.voices.size());
                _voiceEnds[voice.voice] = voice.pos;
            }
            block = Block::None;
            continue;
        }

        // The continue statements here go on to the next line of text; only Block::None breaks out
        // of the switch and reaches the directives below.
        switch (block) {
            case Block::Instrument:
                if (!InstrumentLine(inst, w)) return false;
                continue;
            case Block::Pattern:
            case Block::Voice:
                // Tokens pile up over all lines of the block and carry their line number with
                // them, as they are not read as notes until later.
                TokenizeMusic(line, _place.line, tokens);
                continue;
            case Block::None:
                break;
        }

        if (w[0] == "instrument") {
            if (w.size() != 2 && !(w.size() == 4 && w[2] == "like"))
                return Fail("expected 'instrument NAME' or 'instrument NAME like OTHER'");
            // 'like' copies the whole base instrument, layers included, so later settings override
            // it and later osc lines add to it. The name is set after the copy, which would
            // otherwise bring the base's name along.
            inst = Instrument{};
            if (w.size() == 4) {
                int base = 0;
                if (!FindInstrument(w[3], base)) return false;
                inst = _score.instruments[base];
            }
            inst.name = w[1];
            // The new instrument is not in the list yet and cannot clash with itself. 'instrument
            // a like a' does fail here, because its base already holds the name.
            for (const Instrument& other : _score.instruments)
                if (other.name == inst.name) return Fail("instrument '" + inst.name + "' defined twice");
            block = Block::Instrument;
            blockLine = _place.line;
        } else if (w[0] == "pattern") {
            if (w.size() != 2) return Fail("expected 'pattern NAME'");
            if (_patterns.count(w[1])) return Fail("pattern '" + w[1] + "' defined twice");
            blockName = w[1];
            tokens.clear();
            block = Block::Pattern;
            blockLine = _place.line;
        } else if (w[0] == "voice") {
            voice = VoiceState{};
            if (!VoiceHeader(w, voice)) return false;
            tokens.clear();
            block = Block::Voice;
            blockLine = _place.line;
        } else if (w[0] == "include") {
            if (w.size() != 2) return Fail("expected 'include FILE'");
            // Relative paths start from the directory of the file that holds the include. With
            // baseDir "songs", "drums/kit" becomes "songs/drums/kit", and includes inside that
            // file start from "songs/drums".
            std::string path = w[1][0] == '/' ? w[1] : baseDir + "/" + w[1];
            std::string included;
            if (!ReadWholeFile(path, included)) return Fail("cannot read included file " + path);
            if (!Text(included, path, DirName(path), depth + 1)) return false;
        } else {
            if (!TopLine(w, line)) return false;
        }
    }
    // The text ran out inside a block. The error points at the line that opened it, which is more
    // use than the last line.
    if (block != Block::None) {
        _place.line = blockLine;
        return Fail("block not closed with 'end'");
    }
    // The root keeps its position, so errors from Finish carry the root's name and last line.
    if (depth > 0) _place = saved;
    return true;
}

// Handles the one-line directives. Values are written to the score before their range is checked,
// so after a failure the score may hold a rejected number. Repeating a directive overwrites the
// earlier value.
bool Parser::TopLine(const std::vector<std::string>& w, const std::string& raw) {
    const std::string& d = w[0];
    auto one = [&](double& v) {
        if (w.size() != 2 || !ParseNumber(w[1], v)) return Fail("expected '" + d + " NUMBER'");
        return true;
    };
    if (d == "title") {
        // The title is cut from the line itself and not joined from words, which keeps its inner
        // spacing: 'title  Night  Walk ' gives "Night  Walk". The search finds the directive,
        // since that is the first word.
        size_t at = raw.find("title");
        std::string rest = raw.substr(at + 5);
        size_t first = rest.find_first_not_of(" \t");
        _score.title = first == std::string::npos ? "" : rest.substr(first);
        while (!_score.title.empty() && std::isspace(static_cast<unsigned char>(_score.title.back())))
            _score.title.pop_back();
        return true;
    }
    if (d == "tempo") {
        if (!one(_score.tempo)) return false;
        // The lower bound also keeps BeatSeconds from dividing by zero.
        if (_score.tempo < 20 || _score.tempo > 400) return Fail("tempo out of range 20..400");
        // Events hold their times in seconds, already worked out from the old tempo, so a change
        // now would leave them out of step with the rest.
        if (!_score.events.empty()) _sawTempoAfterNotes = true;
        return true;
    }
    if (d == "key") {
        if (w.size() != 3 || !ParseKey(w[1], w[2], _score.key)) return Fail("expected 'key TONIC MODE', e.g. 'key F major'");
        return true;
    }
    if (d == "meter") {
        size_t slash = w.size() == 2 ? w[1].find('/') : std::string::npos;
        // The unit is limited to 2, 4, 8 or 16, so BarBeats never divides by zero. 6/8 gives bars
        // of 6 * 4 / 8 = 3 quarter-note beats.
        if (slash == std::string::npos || !ParseInt(w[1].substr(0, slash), _score.meterBeats) ||
            !ParseInt(w[1].substr(slash + 1), _score.meterUnit) || _score.meterBeats < 1 ||
            _score.meterBeats > 32 || (_score.meterUnit != 2 && _score.meterUnit != 4 && _score.meterUnit != 8 && _score.meterUnit != 16))
            return Fail("expected 'meter N/D', e.g. 'meter 6/8'");
        return true;
    }
    if (d == "loop") {
        if (w.size() != 1) return Fail("'loop' takes no value");
        _score.loop = true;
        return true;
    }
    if (d == "length") {
        if (w.size() != 2) return Fail("expected 'length BARS' or 'length SECONDSs'");
        double v = 0;
        // 'length 12s' means seconds and 'length 12' means bars. The bars are only stored, as
        // Finish converts them with the final tempo and meter.
        if (w[1].back() == 's' && ParseNumber(std::string_view(w[1]).substr(0, w[1].size() - 1), v) && v > 0) {
            _lengthSeconds = v;
            return true;
        }
        if (!ParseNumber(w[1], v) || v <= 0) return Fail("expected 'length BARS' or 'length SECONDSs'");
        _lengthBars = v;
        return true;
    }
    if (d == "tail") {
        if (!one(_score.tail)) return false;
        // Negative values are refused because Score uses them to mean the default tail.
        if (_score.tail < 0 || _score.tail > 20) return Fail("tail out of range 0..20 s");
        return true;
    }
    if (d == "peak") {
        if (w.size() == 2 && w[1] == "off") {
            // Turns off the whole normalising step, so the loudness ceiling goes with it.
            _score.normalize = false;
            return true;
        }
        if (!one(_score.peakDb)) return false;
        _peakGiven = true;
        if (_score.peakDb > 0 || _score.peakDb < -40) return Fail("peak out of range -40..0 dBFS");
        return true;
    }
    if (d == "loudness") {
        if (w.size() == 2 && w[1] == "off") {
            _score.loudnessDb = 0.0;
            // Marked as given although 0 already means no ceiling, or else Finish would put the
            // default for loops in its place.
            _loudnessGiven = true;
            return true;
        }
        if (!one(_score.loudnessDb)) return false;
        _loudnessGiven = true;
        if (_score.loudnessDb > -6 || _score.loudnessDb < -40) return Fail("loudness out of range -40..-6 dBFS RMS");
        return true;
    }
    if (d == "swing") {
        if (!one(_score.swing)) return false;
        if (_score.swing < 0 || _score.swing > 0.5) return Fail("swing out of range 0..0.5");
        return true;
    }
    if (d == "reverb" || d == "echo") return EffectLine(w);
    if (d == "hit") return HitLine(w);
    return Fail("unknown directive '" + d + "'");
}

// "3/16" is a note value (in quarter-note beats at the score's tempo), "0.3s" plain seconds.
bool Parser::BeatsValue(const std::string& text, double& seconds) {
    // Seconds do not depend on the tempo; note values are converted below.
    if (!text.empty() && text.back() == 's') {
        return ParseNumber(std::string_view(text).substr(0, text.size() - 1), seconds) && seconds > 0;
    }
    size_t slash = text.find('/');
    double n = 0, dnm = 0;
    if (slash == std::string::npos || !ParseNumber(text.substr(0, slash), n) || !ParseNumber(text.substr(slash + 1), dnm) ||
        n <= 0 || dnm <= 0)
        return false;
    // A beat is a quarter note, so 3/16 is 4 * 3 / 16 = 0.75 beats, or 0.375 s at tempo 120. The
    // tempo used is the one read so far, and a tempo line further down does not change the result.
    seconds = 4.0 * n / dnm * _score.BeatSeconds();
    return true;
}

// The directive plus KEY VALUE pairs always makes an odd number of words. Settings that a line
// leaves out keep their values, so several lines for the same effect add up.
bool Parser::EffectLine(const std::vector<std::string>& w) {
    if (w.size() % 2 != 1) return Fail("expected '" + w[0] + " KEY VALUE ...'");
    for (size_t i = 1; i + 1 < w.size(); i += 2) {
        const std::string& k = w[i];
        double v = 0;
        // Taken before the general number check, which has no notion of a note value like 3/16.
        if (w[0] == "echo" && k == "time") {
            if (!BeatsValue(w[i + 1], _score.echo.time) || _score.echo.time > 2.0)
                return Fail("echo time is a note value like 3/16 or seconds like 0.3s, at most 2 s");
            continue;
        }
        if (!ParseNumber(w[i + 1], v)) return Fail("'" + k + "' needs a number");
        if (w[0] == "reverb") {
            if (k == "time" && v > 0.05 && v <= 8) _score.reverb.time = v;
            else if (k == "damp" && v >= 0 && v <= 1) _score.reverb.damp = v;
            else if (k == "predelay" && v >= 0 && v <= 0.2) _score.reverb.predelay = v;
            else if (k == "width" && v >= 0 && v <= 1) _score.reverb.width = v;
            else return Fail("bad reverb setting '" + k + "' (time 0.05..8, damp 0..1, predelay 0..0.2, width 0..1)");
        } else {
            // Feedback stays below 1 so that each repeat is weaker than the last.
            if (k == "feedback" && v >= 0 && v < 0.95) _score.echo.feedback = v;
            else if (k == "damp" && v >= 0 && v <= 1) _score.echo.damp = v;
            else return Fail("bad echo setting '" + k + "' (time, feedback 0..0.95, damp 0..1)");
        }
    }
    return true;
}

// Shared by instrument filters and osc filters. 'x2' sets a keyed cutoff of twice the note's
// frequency, and '800' a fixed one in Hz; the 22 kHz limit applies only to the fixed kind. Q and
// the filter envelope are left as they were.
bool Parser::FilterValue(FilterSpec& f, FilterType type, const std::string& value) {
    f.type = type;
    f.keyed = !value.empty() && value[0] == 'x';
    if (!ParseNumber(f.keyed ? value.substr(1) : value, f.cutoff) || f.cutoff <= 0)
        return Fail("filter cutoff is Hz or a multiple of the note like x2");
    if (!f.keyed && f.cutoff > 22000) return Fail("filter cutoff above 22 kHz");
    return true;
}

// Leaves type alone for an unknown name. LayerLine relies on the plain false result to tell filter
// names from other words, so this must not report an error itself.
bool ParseFilterType(const std::string& name, FilterType& type) {
    if (name == "lowpass" || name == "lp") type = FilterType::LowPass;
    else if (name == "highpass" || name == "hp") type = FilterType::HighPass;
    else if (name == "bandpass" || name == "bp") type = FilterType::BandPass;
    else if (name == "onepole") type = FilterType::OnePole;
    else return false;
    return true;
}

// first is the index of the filter type in w, with the cutoff right after it. Options left out
// keep their current values, so a filter line in a 'like' instrument keeps the inherited q and
// envelope unless it names them.
bool Parser::FilterLine(FilterSpec& f, const std::vector<std::string>& w, size_t first) {
    FilterType type;
    if (w.size() < first + 2 || !ParseFilterType(w[first], type))
        return Fail("expected 'filter lowpass|highpass|bandpass|onepole CUTOFF [q Q] [env OCTAVES DECAY]'");
    if (!FilterValue(f, type, w[first + 1])) return false;
    // The loop has no step of its own: each accepted option moves i past its values. An option
    // with a value that is missing or out of range ends in the same error as an unknown one.
    // Negative env octaves are accepted and start the cutoff below its resting point.
    for (size_t i = first + 2; i < w.size();) {
        if (w[i] == "q" && i + 1 < w.size() && ParseNumber(w[i + 1], f.q) && f.q > 0.1 && f.q <= 30) {
            i += 2;
        } else if (w[i] == "env" && i + 2 < w.size() && ParseNumber(w[i + 1], f.envOctaves) &&
                   ParseNumber(w[i + 2], f.envDecay) && f.envDecay > 0 && std::abs(f.envOctaves) <= 8) {
            i += 3;
        } else {
            return Fail("bad filter option '" + w[i] + "' (q 0.1..30, env OCTAVES DECAY)");
        }
    }
    return true;
}

bool ParseWave(const std::string& name, Wave& wave) {
    if (name == "sine") wave = Wave::Sine;
    else if (name == "triangle") wave = Wave::Triangle;
    else if (name == "square") wave = Wave::Square;
    else if (name == "saw") wave = Wave::Saw;
    else if (name == "noise") wave = Wave::Noise;
    else if (name == "pluck") wave = Wave::Pluck;
    else return false;
    return true;
}

// Reads the options after the wave name in any order. A filter name is an option key here, as in
// 'osc saw lowpass x4 q 2', and q may come before or after it because FilterValue does not touch
// q.
bool Parser::LayerLine(Layer& layer, const std::vector<std::string>& w) {
    if (w.size() < 2 || !ParseWave(w[1], layer.wave))
        return Fail("expected 'osc sine|triangle|square|saw|noise|pluck [KEY VALUE]...'");
    for (size_t i = 2; i < w.size();) {
        // k stays bound to this word when i moves on, so the error at the end of the loop still
        // names the right option.
        const std::string& k = w[i];
        // Moves i on only when the value parses and lies within lo..hi. Otherwise the caller gets
        // false and the line is rejected.
        auto value = [&](double& v, double lo, double hi) {
            if (i + 1 >= w.size() || !ParseNumber(w[i + 1], v) || v < lo || v > hi) return false;
            i += 2;
            return true;
        };
        FilterType ft;
        bool ok = true;
        if (k == "ratio") ok = value(layer.ratio, 0.01, 64);
        else if (k == "detune") ok = value(layer.detune, -1200, 1200);
        else if (k == "level") ok = value(layer.level, 0, 4);
        else if (k == "decay") ok = value(layer.decay, 0, 30);
        else if (k == "duty") ok = value(layer.duty, 0.05, 0.95);
        else if (k == "ring") ok = value(layer.ring, 0.01, 30);
        else if (k == "bright") ok = value(layer.bright, 0, 1);
        else if (k == "pick") ok = value(layer.pick, 0, 0.5);
        else if (k == "q") ok = value(layer.filter.q, 0.1, 30);
        else if (k == "pwm") {
            // The count is checked first, so a pwm with a missing value fails before a word past
            // the end is read. The step below then no longer matters, because a failed option
            // returns before the loop condition is tested again.
            ok = i + 2 < w.size() && ParseNumber(w[i + 1], layer.pwmRate) && ParseNumber(w[i + 2], layer.pwmDepth) &&
                 layer.pwmRate >= 0 && layer.pwmDepth >= 0 && layer.pwmDepth < 0.45;
            i += 3;
        } else if (ParseFilterType(k, ft) && i + 1 < w.size()) {
            if (!FilterValue(layer.filter, ft, w[i + 1])) return false;
            i += 2;
        } else {
            return Fail("unknown osc option '" + k + "'");
        }
        if (!ok) return Fail("bad value for osc option '" + k + "'");
    }
    return true;
}

// Applies one line of an instrument block to inst, which joins the score only at 'end'. Most
// settings overwrite what a 'like' base or an earlier line gave, whereas each osc line adds a
// layer.
bool Parser::InstrumentLine(Instrument& inst, const std::vector<std::string>& w) {
    const std::string& k = w[0];
    auto one = [&](double& v, double lo, double hi) {
        if (w.size() != 2 || !ParseNumber(w[1], v) || v < lo || v > hi) {
            std::ostringstream s;
            s << "expected '" << k << " NUMBER' in " << lo << ".." << hi;
            return Fail(s.str());
        }
        return true;
    };
    if (k == "osc") {
        // Starts from the Layer defaults, so nothing carries over from the previous osc line.
        Layer layer;
        if (!LayerLine(layer, w)) return false;
        inst.layers.push_back(layer);
        return true;
    }
    if (k == "clear") {
        // Lets a 'like' instrument drop the inherited layers and keep the rest. At least one osc
        // must follow, or the block is refused at 'end'.
        inst.layers.clear();
        return true;
    }
    if (k == "env") {
        Adsr& e = inst.env;
        if (w.size() != 5 || !ParseNumber(w[1], e.attack) || !ParseNumber(w[2], e.decay) || !ParseNumber(w[3], e.sustain) ||
            !ParseNumber(w[4], e.release) || e.attack < 0 || e.decay < 0 || e.sustain < 0 || e.sustain > 1 ||
            e.release < 0 || e.attack > 10 || e.decay > 30 || e.release > 10)
            return Fail("expected 'env ATTACK DECAY SUSTAIN RELEASE' (seconds, sustain 0..1)");
        return true;
    }
    if (k == "filter") return FilterLine(inst.filter, w, 1);
    if (k == "vibrato") {
        // Three words without a delay, five with one. The short form leaves the delay as it was,
        // which may be an inherited value.
        if ((w.size() != 3 && !(w.size() == 5 && w[3] == "delay")) || !ParseNumber(w[1], inst.vibratoRate) ||
            !ParseNumber(w[2], inst.vibratoDepth) || inst.vibratoRate < 0 || inst.vibratoRate > 20 ||
            inst.vibratoDepth < 0 || inst.vibratoDepth > 200)
            return Fail("expected 'vibrato RATE CENTS [delay SECONDS]'");
        if (w.size() == 5 && (!ParseNumber(w[4], inst.vibratoDelay) || inst.vibratoDelay < 0))
            return Fail("bad vibrato delay");
        return true;
    }
    if (k == "pitchenv") {
        // The time is a time constant, so zero is not allowed; the offset may be negative for a
        // pitch that rises to the note.
        if (w.size() != 3 || !ParseNumber(w[1], inst.pitchEnvSemis) || !ParseNumber(w[2], inst.pitchEnvTime) ||
            std::abs(inst.pitchEnvSemis) > 60 || inst.pitchEnvTime <= 0)
            return Fail("expected 'pitchenv SEMITONES TIME'");
        return true;
    }
    if (k == "gain") return one(inst.gain, 0, 4);
    if (k == "pan") return one(inst.pan, -1, 1);
    if (k == "reverb") return one(inst.reverb, 0, 1);
    if (k == "echo") return one(inst.echo, 0, 1);
    if (k == "base") {
        if (w.size() != 2 || !ParseNoteName(w[1], inst.baseMidi)) return Fail("expected 'base NOTE', e.g. 'base C2'");
        return true;
    }
    return Fail("unknown instrument setting '" + k + "'");
}

// Registers the voice and fills its starting state. Its number is its place in the score's voice
// list, and Text later uses that number to record where the voice ended.
bool Parser::VoiceHeader(const std::vector<std::string>& w, VoiceState& st) {
    if (w.size() < 3) return Fail("expected 'voice NAME INSTRUMENT [options]'");
    if (!FindInstrument(w[2], st.instrument)) return false;
    const Instrument& inst = _score.instruments[st.instrument];
    st.voice = static_cast<int>(_score.voices.size());
    _score.voices.push_back(w[1]);
    // The instrument's pan and sends are the starting point, and the options below replace them.
    st.pan = inst.pan;
    st.reverb = inst.reverb;
    st.echo = inst.echo;
    // Each voice starts from a different value that depends only on its position, so parsing the
    // same score again gives the same result. Adding 1 keeps the first voice from starting at
    // zero.
    st.random = 0x9E3779B9u * static_cast<uint32_t>(st.voice + 1);
    for (size_t i = 3; i < w.size(); i += 2) {
        if (i + 1 >= w.size()) return Fail("voice option '" + w[i] + "' needs a value");
        const std::string& k = w[i];
        double v = 0;
        if (k == "octave") {
            if (!ParseInt(w[i + 1], st.octave) || st.octave < 0 || st.octave > 8) return Fail("octave 0..8");
            continue;
        }
        if (k == "transpose") {
            if (!ParseInt(w[i + 1], st.transpose) || std::abs(st.transpose) > 48) return Fail("transpose -48..48");
            continue;
        }
        // The remaining options share one number. humanize and strum are written in milliseconds
        // and stored in seconds, so 'strum 20' becomes 0.02.
        if (!ParseNumber(w[i + 1], v)) return Fail("voice option '" + k + "' needs a number");
        if (k == "vel" && v >= 0 && v <= 1.5) st.velocity = v;
        else if (k == "pan" && v >= -1 && v <= 1) st.pan = v;
        else if (k == "gain" && v >= 0 && v <= 4) st.gain = v;
        else if (k == "reverb" && v >= 0 && v <= 1) st.reverb = v;
        else if (k == "echo" && v >= 0 && v <= 1) st.echo = v;
        else if (k == "gate" && v > 0 && v <= 4) st.gate = v;
        else if (k == "humanize" && v >= 0 && v <= 50) st.humanize = v / 1000.0;
        else if (k == "strum" && v >= 0 && v <= 60) st.strum = v / 1000.0;
        else return Fail("bad voice option '" + k + "'");
    }
    return true;
}

// Adds one event timed directly in seconds, with no voice. The first seven words have fixed
// places; the options after them may come in any order.
bool Parser::HitLine(const std::vector<std::string>& w) {
    // hit INSTRUMENT at SECONDS PITCH dur SECONDS [vel V] [glide PITCH SECONDS] [pan P] [gain G] [reverb S] [echo S]
    if (w.size() < 7 || w[2] != "at" || w[5] != "dur")
        return Fail("expected 'hit INSTRUMENT at SECONDS PITCH dur SECONDS [vel V] [glide PITCH SECONDS] [pan P] [gain G]'");
    int index = 0;
    if (!FindInstrument(w[1], index)) return false;
    const Instrument& inst = _score.instruments[index];
    NoteEvent e;
    e.instrument = index;
    e.pan = inst.pan;
    e.gain = inst.gain;
    e.reverb = inst.reverb;
    e.echo = inst.echo;
    // Tries 'x', then a note name, then Hz. A frequency also gets a MIDI number, which may be
    // fractional: 880 Hz gives 69 + 12 * log2(2) = 81.
    auto pitch = [&](const std::string& text, double& hz, double& midi) {
        int m = 0;
        if (text == "x") {
            midi = inst.baseMidi;
            hz = MidiToHz(midi);
        } else if (ParseNoteName(text, m)) {
            midi = m;
            hz = MidiToHz(m);
        } else if (ParseNumber(text, hz) && hz > 1 && hz < 22000) {
            midi = 69 + 12 * std::log2(hz / 440.0);
        } else {
            return Fail("bad pitch '" + text + "' (note name, Hz or x)");
        }
        return true;
    };
    if (!ParseNumber(w[3], e.start) || e.start < 0 || e.start > 600) return Fail("bad hit time");
    if (!pitch(w[4], e.hz, e.midi)) return false;
    if (!ParseNumber(w[6], e.gate) || e.gate <= 0 || e.gate > 600) return Fail("bad hit duration");
    for (size_t i = 7; i < w.size();) {
        // Scratch value: glide drops the MIDI number of its target and keeps only the frequency,
        // and gain uses it as a factor.
        double m = 0;
        if (w[i] == "vel" && i + 1 < w.size() && ParseNumber(w[i + 1], e.velocity) && e.velocity >= 0 && e.velocity <= 1.5) {
            i += 2;
        } else if (w[i] == "glide" && i + 2 < w.size()) {
            if (!pitch(w[i + 1], e.glideHz, m)) return false;
            if (!ParseNumber(w[i + 2], e.glideTime) || e.glideTime <= 0) return Fail("bad glide time");
            i += 3;
        } else if (w[i] == "pan" && i + 1 < w.size() && ParseNumber(w[i + 1], e.pan) && std::abs(e.pan) <= 1) {
            i += 2;
        } else if (w[i] == "gain" && i + 1 < w.size() && ParseNumber(w[i + 1], m) && m >= 0 && m <= 4) {
            // Gain scales the instrument's own gain, unlike pan and the sends, which replace the
            // instrument's values. With an instrument gain of 0.5, 'gain 2' gives 1.0.
            e.gain *= m;
            i += 2;
        } else if (w[i] == "reverb" && i + 1 < w.size() && ParseNumber(w[i + 1], e.reverb) && e.reverb >= 0 && e.reverb <= 1) {
            i += 2;
        } else if (w[i] == "echo" && i + 1 < w.size() && ParseNumber(w[i + 1], e.echo) && e.echo >= 0 && e.echo <= 1) {
            i += 2;
        } else {
            return Fail("bad hit option '" + w[i] + "'");
        }
    }
    e.startBeat = e.start / _score.BeatSeconds();
    e.beats = e.gate / _score.BeatSeconds();
    // The multiplication binds before the '|', so the seed is odd and never zero. It depends on
    // how many events came before, so adding notes above a hit changes its seed.
    e.seed = 0x2545F491u * static_cast<uint32_t>(_score.events.size() + 1) | 1u;
    _endSeconds = std::max(_endSeconds, e.start + e.gate);
    _score.events.push_back(e);
    return true;
}

// Runs once after all text is read. The length is settled first, because the loop checks compare
// notes against it, and an explicit length in seconds wins over one in bars, which wins over the
// length of the music.
bool Parser::Finish() {
    if (_score.events.empty()) return Fail("the score has no notes");
    if (_sawTempoAfterNotes) return Fail("'tempo' must come before the first note");
    double beat = _score.BeatSeconds();
    double bar = _score.BarBeats();
    if (_lengthSeconds > 0) {
        _score.length = _lengthSeconds;
    } else if (_lengthBars > 0) {
        _score.length = _lengthBars * bar * beat;
    } else if (_score.loop) {
        // Rounds up to whole bars: in 4/4 an end at beat 14 is 3.5 bars, so the loop gets 4 bars,
        // or 8 s at tempo 120. The small slack stops rounding errors in summed note lengths from
        // adding an empty bar.
        const double bars = std::ceil(_endBeat / bar - 1e-9);
        _score.length = bars * bar * beat;
        // A voice written a bar short falls silent before the loop comes round, and a voice a bar
        // long stretches every other: in long scores both are easy to miss by ear.
        for (size_t v = 0; v < _voiceEnds.size(); ++v) {
            // Whole bars are compared, so a voice may stop partway through the last bar. The check
            // is skipped when the score gives its own length.
            const double ends = std::ceil(_voiceEnds[v] / bar - 1e-9);
            if (ends < bars)
                return Fail("voice '" + _score.voices[v] + "' ends after bar " + std::to_string(int(ends)) + " of the " +
                            std::to_string(int(bars)) + "-bar loop (write its rests to the end)");
        }
    } else {
        // A one-shot lasts until its last voice or hit ends, whichever is later. Releases are not
        // counted, as Renderer::Mix makes room for them.
        _score.length = std::max(_endBeat * beat, _endSeconds);
    }
    // A loop made only of hits ends up here unless it gives a length, since its voices end at beat
    // 0.
    if (_score.length <= 0) return Fail("the score has no length");
    // Effects sit a little louder than the music under them.
    if (!_peakGiven) _score.peakDb = _score.loop ? -3.0 : -1.0;
    // Background tracks follow each other from scene to scene: keep them about equally loud.
    if (!_loudnessGiven && _score.loop) _score.loudnessDb = MusicLoudness;
    if (_score.length > 600) return Fail("the score is longer than 10 minutes");
    // Only the start matters: a note may ring past the end, where the renderer folds it onto the
    // beginning. A one-shot needs no such check, because the mix grows to fit its notes.
    if (_score.loop) {
        for (const NoteEvent& e : _score.events)
            if (e.start >= _score.length) return Fail("a note starts after the end of the loop (check 'length')");
    }
    // Events arrive voice by voice, not in time order. The stable sort keeps notes that start
    // together in the order they were added.
    std::stable_sort(_score.events.begin(), _score.events.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    return true;
}

}  // namespace

// Clears the score first, so nothing from an earlier parse remains. Finish runs only if the text
// was read without error, and after a failure the score is left partly filled.
bool ScoreParser::ParseText(std::string_view text, const std::string& name, const std::string& baseDir, Score& score,
                            std::string& error) {
    score = Score{};
    Parser p(score, error);
    return p.Text(text, name, baseDir, 0) && p.Finish();
}

// If the file cannot be read, score is left untouched. Otherwise the file's own directory becomes
// the base for its includes, and its path is the name that goes with error positions.
bool ScoreParser::ParseFile(const std::string& path, Score& score, std::string& error) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return ParseText(text, path, DirName(path), score, error);
}

}  // namespace zsynth
