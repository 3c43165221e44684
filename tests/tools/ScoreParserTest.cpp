/*
 * Checks how score text turns into pitches, durations and timed note events. The first tests call
 * the small helpers for note names, scale degrees and note lengths directly; the later ones send
 * whole scores through ScoreParser::ParseText and read the resulting events, length and defaults.
 * Parse and ParseError put the same instrument in front of each body, one expecting success and
 * the other failure. Most scores run at 60 bpm, where beats and seconds are equal, so expected
 * times can be read straight from the notes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/Pitch.h"
#include "tools/synth/ScoreParser.h"

namespace zsynth {
namespace {

constexpr const char* Instruments = R"(
instrument bell
  osc sine
  base G5
end
)";

Score Parse(const std::string& body) {
    Score score;
    std::string error;
    EXPECT_TRUE(ScoreParser::ParseText(std::string(Instruments) + body, "test.score", ".", score, error)) << error;
    return score;
}

// The parse has to fail here, so a body that is accepted by mistake is reported even before its
// message is compared.
std::string ParseError(const std::string& body) {
    Score score;
    std::string error;
    EXPECT_FALSE(ScoreParser::ParseText(std::string(Instruments) + body, "test.score", ".", score, error));
    return error;
}

TEST(Pitch, NoteNamesAreEqualTemperedFromA440) {
    struct Case { const char* name; int midi; double hz; };
    // The octave number belongs to the letter, and the accidental is applied afterwards: B#3 is B3
    // (59) plus one, 60, and Cb4 is C4 (60) less one, 59. The table also touches both ends of the
    // MIDI range, C-1 at 0 and G9 at 127.
    for (const Case& c : std::vector<Case>{{"A4", 69, 440.0},
                                           {"C4", 60, 261.6256},
                                           {"A0", 21, 27.5},
                                           {"F#5", 78, 739.9888},
                                           {"Gb5", 78, 739.9888},
                                           {"Bb3", 58, 233.0819},
                                           {"B#3", 60, 261.6256},
                                           {"Cb4", 59, 246.9417},
                                           {"E#4", 65, 349.2282},
                                           {"C-1", 0, 8.1758},
                                           {"G9", 127, 12543.854}}) {
        int midi = -1;
        ASSERT_TRUE(ParseNoteName(c.name, midi)) << c.name;
        EXPECT_EQ(midi, c.midi) << c.name;
        EXPECT_NEAR(MidiToHz(midi), c.hz, c.hz * 1e-5) << c.name;
    }
    // A9 and C10 are well formed but would be notes 129 and 132, above the top of 127. The others
    // are malformed; letters must be capitals and the octave is required.
    for (const char* bad : {"", "H4", "c4", "C", "C10", "C#", "Cx4", "C4.5", "A9"}) {
        int midi = 0;
        EXPECT_FALSE(ParseNoteName(bad, midi)) << bad;
    }
}

TEST(Pitch, DegreesFollowTheKeyAndMode) {
    struct Case { const char* tonic; const char* mode; int degree; int accidental; int octave; int shift; int midi; };
    // The shift counts whole octaves on top of the scale step. In Eb major, degree 5 from Eb4 (63)
    // is 70, and a shift of -1 gives 58. In C pentatonic, degree 5 from C5 (72) is 81, and a shift
    // of 1 gives 93.
    for (const Case& c : std::vector<Case>{{"C", "major", 1, 0, 4, 0, 60},
                                           {"C", "major", 7, 0, 4, 0, 71},
                                           {"F", "major", 4, 0, 4, 0, 70},   // Bb4
                                           {"A", "minor", 3, 0, 4, 0, 72},   // C5
                                           {"D", "dorian", 6, 0, 4, 0, 71},  // B4
                                           {"G", "mixolydian", 7, 0, 3, 0, 65},
                                           {"C", "major", 4, 1, 4, 0, 66},   // #4
                                           {"Eb", "major", 5, 0, 4, -1, 58}, // Bb3
                                           {"C", "pentatonic", 5, 0, 5, 1, 93}}) {
        Key key;
        ASSERT_TRUE(ParseKey(c.tonic, c.mode, key));
        int midi = -1;
        ASSERT_TRUE(DegreeToMidi(key, c.degree, c.accidental, c.octave, c.shift, midi));
        EXPECT_EQ(midi, c.midi) << c.tonic << " " << c.mode << " degree " << c.degree;
    }
    Key pent;
    ASSERT_TRUE(ParseKey("C", "pentatonic", pent));
    int midi = 0;
    // A pentatonic scale has five degrees, so a sixth is refused and does not wrap into the next
    // octave.
    EXPECT_FALSE(DegreeToMidi(pent, 6, 0, 4, 0, midi));
    Key key;
    EXPECT_FALSE(ParseKey("C", "bluesy", key));
    EXPECT_FALSE(ParseKey("H", "major", key));
}

TEST(ParseDuration, NoteValuesInQuarterBeats) {
    struct Case { const char* text; double beats; };
    // A plain number n lasts 4/n beats. Each dot adds half of the previous addition, so "4.." is 1
    // + 0.5 + 0.25; a "t" takes two thirds; "+" adds complete values, so "8.+16" is 0.75 + 0.25.
    for (const Case& c : std::vector<Case>{{"1", 4}, {"2", 2}, {"4", 1}, {"8", 0.5}, {"16", 0.25}, {"4.", 1.5},
                                           {"4..", 1.75}, {"8t", 1.0 / 3}, {"4t", 2.0 / 3}, {"2+8", 2.5},
                                           {"1+1", 8}, {"8.+16", 1.0}}) {
        double beats = 0;
        ASSERT_TRUE(ParseDuration(c.text, beats)) << c.text;
        EXPECT_NEAR(beats, c.beats, 1e-12) << c.text;
    }
    for (const char* bad : {"", "3", "0", "4x", "+4", "4+", "t", "."}) {
        double beats = 0;
        EXPECT_FALSE(ParseDuration(bad, beats)) << bad;
    }
}

TEST(ScoreParser, VoiceTokensBecomeATableOfNotes) {
    // At 60 bpm a beat is a second, so times read as beats.
    Score s = Parse(R"(
tempo 60
key G major
voice melody bell octave 4 vel 0.5 gate 1
  G4/4 A4/8 B4 r/2 | r/2 1/4. 3+/8 |   # the second bar mixes names and degrees
  [1 3 5]/2@0.9 oct=5 1/4 b7-@0.25 |
  x/4 tr=2 C4/4 vel=1 D4/2 |
end
)");
    struct Expect { int midi; double start; double beats; double velocity; };
    // A note without a duration keeps the last one, so B4 is an eighth like A4. "@" changes the
    // velocity of its own note or chord, while "vel=" and "oct=" carry on to later notes. For
    // "b7-" with oct=5, the seventh degree of G major is 90; the flat makes it 89 and the minus
    // drops an octave to 77. "tr=2" lifts C4 to 62.
    const std::vector<Expect> want = {
        {67, 0.0, 1.0, 0.5}, {69, 1.0, 0.5, 0.5}, {71, 1.5, 0.5, 0.5},                 // bar 1
        {67, 6.0, 1.5, 0.5}, {83, 7.5, 0.5, 0.5},                                     // bar 2: G4, B5
        {67, 8.0, 2.0, 0.9}, {71, 8.0, 2.0, 0.9}, {74, 8.0, 2.0, 0.9},                 // chord
        {79, 10.0, 1.0, 0.5}, {77, 11.0, 1.0, 0.25},                                  // G5, F5 (b7 one down)
        {79, 12.0, 1.0, 0.5}, {62, 13.0, 1.0, 0.5}, {64, 14.0, 2.0, 1.0}};            // x = base G5
    ASSERT_EQ(s.events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const NoteEvent& e = s.events[i];
        EXPECT_EQ(e.midi, want[i].midi) << "note " << i;
        EXPECT_NEAR(e.startBeat, want[i].start, 1e-9) << "note " << i;
        EXPECT_NEAR(e.start, want[i].start, 1e-9) << "note " << i;
        EXPECT_NEAR(e.beats, want[i].beats, 1e-9) << "note " << i;
        // The voice sets gate 1, so a note is held for its full written length.
        EXPECT_NEAR(e.gate, want[i].beats, 1e-9) << "note " << i;
        EXPECT_NEAR(e.velocity, want[i].velocity, 1e-9) << "note " << i;
        EXPECT_NEAR(e.hz, MidiToHz(want[i].midi), 1e-9) << "note " << i;
    }
    EXPECT_NEAR(s.length, 16.0, 1e-9);
}

TEST(ScoreParser, PatternsGroupsAndStepsRepeat) {
    Score s = Parse(R"(
tempo 120
loop
pattern up
  C4/8 D4 E4 F4
end
voice a bell
  $up*2 | ([G4 B4]/4 r)*2 |
  hits/16:x..Xo... r/2 |
end
)");
    // 8 notes of $up, 2 chords of 2, then the step row: x, X, o.
    ASSERT_EQ(s.events.size(), 8u + 4u + 3u);
    // One pass of $up is four eighths, or 2 beats, so event 4 is the first note of the second
    // pass.
    EXPECT_EQ(s.events[4].midi, 60);
    EXPECT_NEAR(s.events[4].startBeat, 2.0, 1e-9);
    // The chord and its rest take 2 beats per round. Events 8 and 9 start at beat 4, and the
    // repeated chord follows at beat 6.
    EXPECT_NEAR(s.events[10].startBeat, 6.0, 1e-9);
    // The hits row starts at beat 8 with steps of a quarter beat, so the X in the fourth place
    // lands on 8 + 3 * 0.25. Upper case is louder than a plain x, and o is softer.
    const NoteEvent& accent = s.events[13];
    EXPECT_NEAR(accent.startBeat, 8.75, 1e-9);
    EXPECT_GT(accent.velocity, s.events[12].velocity);
    EXPECT_LT(s.events[14].velocity, s.events[12].velocity);
    // A loop lasts whole bars: 3 bars at 120 bpm.
    EXPECT_NEAR(s.length, 6.0, 1e-9);
}

TEST(ScoreParser, SwingDelaysTheOffBeatEighth) {
    Score s = Parse("tempo 60\nswing 0.2\nvoice a bell\n  C4/8 D4 E4/4\nend\n");
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_NEAR(s.events[1].start, 0.6, 1e-9);
    // The off-beat moves from 0.5 to 0.6, and the note before it stretches to meet it. The gate is
    // then taken from the stretched 0.6, using 0.95 because this voice sets none.
    EXPECT_NEAR(s.events[0].gate, 0.6 * 0.95, 1e-9);
    EXPECT_NEAR(s.events[2].start, 1.0, 1e-9);
}

TEST(ScoreParser, HitsReadSecondsHzAndGlides) {
    Score s = Parse("hit bell at 0.25 880 dur 0.1 vel 0.7 glide A4 0.05 pan -0.5\nhit bell at 0 x dur 0.2\n");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_NEAR(s.events[0].start, 0.0, 1e-12);  // sorted by start
    // The x plays the instrument's base note, G5.
    EXPECT_EQ(s.events[0].midi, 79);
    const NoteEvent& e = s.events[1];
    EXPECT_NEAR(e.hz, 880.0, 1e-9);
    EXPECT_NEAR(e.glideHz, 440.0, 1e-9);
    EXPECT_NEAR(e.pan, -0.5, 1e-12);
    EXPECT_FALSE(s.loop);
    EXPECT_NEAR(s.peakDb, -1.0, 1e-12);  // effects default a little louder than music
    // The later hit starts at 0.25 and lasts 0.1. Without a loop the length follows the last end,
    // not whole bars.
    EXPECT_NEAR(s.length, 0.35, 1e-12);
}

TEST(ScoreParser, MistakesAreReportedWithTheirLine) {
    struct Case { std::string body; std::string message; };
    // Each body breaks one rule. The first bar holds 1.5 beats at its bar line; the pattern that
    // plays itself is stopped by a nesting limit; the second "bell" collides with the instrument
    // that ParseError puts in front; and the empty body leaves an instrument with nothing to play.
    for (const Case& c : std::vector<Case>{
             {"voice a bell\n  C4/4 D4/8 |\nend\n", "test.score:7: bar check"},
             {"voice a flute\nend\n", "unknown instrument 'flute'"},
             {"voice a bell\n  H4/4\nend\n", "bad note 'H4'"},
             {"voice a bell\n  C4/3\nend\n", "bad duration"},
             {"voice a bell\n  $nothing\nend\n", "unknown pattern"},
             {"voice a bell\n  (C4/4\nend\n", "'(' without ')'"},
             {"voice a bell\n  C4/4\n", "block not closed"},
             {"voice a bell\n  8/4\nend\n", "outside the scale"},
             {"pattern p\n  $p\nend\nvoice a bell\n  $p\nend\n", "nested too deeply"},
             {"tempo 0\n", "tempo out of range"},
             {"wobble 3\n", "unknown directive 'wobble'"},
             {"instrument bell\n  osc sine\nend\n", "defined twice"},
             {"instrument b2\n  osc sine ratio 0\nend\n", "bad value for osc option 'ratio'"},
             {"include missing.inst\n", "cannot read included file"},
             {"loop\nlength 1\nvoice a bell\n  r/1 C4/4\nend\n", "after the end of the loop"},
             {"loop\nvoice a bell\n  C4/1 | D4/1 |\nend\nvoice b bell\n  E4/1 |\nend\n",
              "voice 'b' ends after bar 1 of the 2-bar loop"},
             {"", "no notes"}}) {
        std::string error = ParseError(c.body);
        // Matching a part of the message leaves the rest of the wording free to change.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nfor:\n" << c.body;
    }
}

}  // namespace
}  // namespace zsynth
