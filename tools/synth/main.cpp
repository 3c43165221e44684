// zsynth: renders a score or a sound-effect file to a WAV or OGG file.
//   zsynth INPUT -o OUTPUT [--stats] [--list] [--solo VOICE]
//   zsynth --analyze FILE      levels, DC and, for loops, how the end meets the start
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/synth/AudioFile.h"
#include "tools/synth/Master.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/ScoreParser.h"

namespace {

// Command-line front end with two separate paths. One measures an existing audio file and prints
// its levels and loop seam; the other parses a score, drops other voices for a solo, lists,
// renders, writes and measures, in that order. Because the solo cut comes first, the list, the
// sound and the statistics all reflect it. Results go to stdout and errors to stderr. The exit
// status is 0 for success, 1 when reading or writing fails and 2 for wrong arguments.
int Usage() {
    std::fprintf(stderr, "usage: zsynth INPUT -o OUTPUT.(wav|ogg) [--stats] [--list] [--solo VOICE]\n"
                         "       zsynth --analyze FILE\n");
    return 2;
}

// The seam of a loop is judged against the music itself: the jump from the last sample to the
// first should look like any other step between neighbouring samples.
int Analyze(const std::string& path) {
    zsynth::Stereo s;
    int rate = 0;
    std::string error;
    if (!zsynth::AudioFile::Read(path, s, rate, error)) {
        std::fprintf(stderr, "zsynth: %s\n", error.c_str());
        return 1;
    }
    size_t n = s.Frames();
    // A step needs two neighbouring frames, and the mean below divides by n - 1.
    if (n < 2) {
        std::fprintf(stderr, "zsynth: %s is empty\n", path.c_str());
        return 1;
    }
    double dc = 0, maxStep = 0, sumStep = 0;
    for (size_t i = 0; i < n; ++i) {
        // Both channels go into one sum, which is why it is divided by 2n when printed.
        dc += s.left[i] + s.right[i];
        if (i > 0) {
            // The louder jump of the two channels counts, so a click in just one of them is not
            // averaged away. The seam is measured the same way to be comparable.
            double d = std::max(std::abs(s.left[i] - s.left[i - 1]), std::abs(s.right[i] - s.right[i - 1]));
            maxStep = std::max(maxStep, d);
            sumStep += d;
        }
    }
    double seam = std::max(std::abs(s.left[0] - s.left[n - 1]), std::abs(s.right[0] - s.right[n - 1]));
    // 50 ms in frames, 2400 at 48000 Hz. The last window tests n > edge before subtracting, since
    // an unsigned difference would wrap round for a shorter file.
    size_t edge = static_cast<size_t>(0.05 * rate);
    std::printf("%s: %.3f s at %d Hz, peak %.2f dBFS, rms %.2f dBFS, dc %.6f, first 50 ms %.1f dB, last 50 ms %.1f dB, "
                "start %.4f end %.4f, seam step %.4f (mean step %.4f, max %.4f)\n",
                path.c_str(), static_cast<double>(n) / rate, rate, zsynth::master::PeakDb(s),
                zsynth::master::RmsDb(s, 0, n), dc / (2.0 * n), zsynth::master::RmsDb(s, 0, edge),
                zsynth::master::RmsDb(s, n > edge ? n - edge : 0, n), std::max(std::abs(s.left[0]), std::abs(s.right[0])),
                std::max(std::abs(s.left[n - 1]), std::abs(s.right[n - 1])), seam, sumStep / (n - 1), maxStep);
    return 0;
}

// A negative voice index marks an event that belongs to no voice and is shown as "hit". The name
// uses the pitch cut to a whole number, while the Hz column shows the event's own frequency.
void PrintList(const zsynth::Score& score) {
    for (const zsynth::NoteEvent& e : score.events) {
        std::printf("%9.3f s  beat %8.3f  %-4s %8.2f Hz  %5.3f beats  vel %.2f  %s/%s\n", e.start, e.startBeat,
                    zsynth::MidiToName(static_cast<int>(e.midi)).c_str(), e.hz, e.beats, e.velocity,
                    e.voice >= 0 ? score.voices[e.voice].c_str() : "hit", score.instruments[e.instrument].name.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, output, solo;
    bool stats = false, list = false;
    for (int i = 1; i < argc; ++i) {
        // Takes over at once, whatever other options are given. An option that needs a value but
        // stands last fails the i + 1 test, falls through to the end of the chain and gets the
        // usage text.
        if (std::strcmp(argv[i], "--analyze") == 0 && i + 1 < argc) return Analyze(argv[i + 1]);
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) output = argv[++i];
        else if (std::strcmp(argv[i], "--solo") == 0 && i + 1 < argc) solo = argv[++i];
        else if (std::strcmp(argv[i], "--stats") == 0) stats = true;
        else if (std::strcmp(argv[i], "--list") == 0) list = true;
        else if (argv[i][0] != '-' && input.empty()) input = argv[i];
        else return Usage();
    }
    // The output may be left out only when a list is asked for.
    if (input.empty() || (output.empty() && !list)) return Usage();

    zsynth::Score score;
    std::string error;
    if (!zsynth::ScoreParser::ParseFile(input, score, error)) {
        std::fprintf(stderr, "zsynth: %s\n", error.c_str());
        return 1;
    }
    // Events without a voice are dropped too, and a name that matches no voice leaves an empty
    // score, not an error.
    if (!solo.empty()) {
        // Only one voice, at the level it has in the mix, for balancing a score by ear or meter.
        std::erase_if(score.events, [&](const zsynth::NoteEvent& e) { return e.voice < 0 || score.voices[e.voice] != solo; });
        score.normalize = false;
    }
    if (list) PrintList(score);
    // With a list and no output the work ends here, before the rendering.
    if (output.empty()) return 0;

    zsynth::Stereo sound;
    zsynth::Renderer::Render(score, sound);
    if (!zsynth::AudioFile::Write(output, sound, error)) {
        std::fprintf(stderr, "zsynth: %s\n", error.c_str());
        return 1;
    }
    if (stats) {
        // These figures come from the buffer in memory, not from the written file, so changes made
        // by encoding do not show up here; --analyze reads the file itself.
        size_t edge = static_cast<size_t>(0.05 * zsynth::SampleRate);
        size_t n = sound.Frames();
        std::printf("%s: %.2f s, %zu notes, peak %.2f dBFS, rms %.2f dBFS, first 50 ms %.1f dB, last 50 ms %.1f dB\n",
                    output.c_str(), n / zsynth::SampleRate, score.events.size(), zsynth::master::PeakDb(sound),
                    zsynth::master::RmsDb(sound, 0, n), zsynth::master::RmsDb(sound, 0, edge),
                    zsynth::master::RmsDb(sound, n > edge ? n - edge : 0, n));
    }
    return 0;
}
