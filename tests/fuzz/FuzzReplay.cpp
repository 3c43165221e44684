// Runs a fuzz target's entry on files, without libFuzzer: the plain build replays each target's
// seed and regression inputs as an ordinary test, so a mended crash stays mended everywhere.
//
//     fuzz_replay_Png FILE_OR_FOLDER...
//
// A folder's files run in name order; a missing folder is skipped (a target may have no
// regression inputs yet). A crash ends the run with the sanitizer's report or the signal, so
// the test fails; the name of the file being run is printed first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {
bool Run(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "running %s (%zu bytes)\n", file.c_str(), bytes.size());
    // An empty input still gets a real pointer, as libFuzzer gives it.
    static const uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    int ran = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        fs::path arg = argv[i];
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) {
                ok = Run(f) && ok;
                ++ran;
            }
        } else if (fs::exists(arg, ec)) {
            ok = Run(arg) && ok;
            ++ran;
        }
    }
    std::printf("%d inputs replayed\n", ran);
    return ok && ran > 0 ? 0 : 1;
}
