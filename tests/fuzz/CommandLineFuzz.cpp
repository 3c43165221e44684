// The app's command line: any arguments parse or give an error, never a crash. The input's
// NUL bytes split it into arguments.
#include <vector>
#include "engine/host/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each argument ends at a NUL of the input or at the string's own terminator.
    const std::string text(fuzz::Text(data, size));
    std::vector<const char*> argv{"zorbel-coloring"};
    for (size_t start = 0; start <= text.size() && argv.size() < 256;) {
        argv.push_back(text.c_str() + start);
        size_t end = text.find('\0', start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    engine::HostOptions options;
    std::string error;
    bool ok = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
    fuzz::Expect(ok == error.empty(), "a refused command line has no message, or a taken one has");
    if (ok)
        fuzz::Expect(options.width >= 320 && options.height >= 240 && options.frames >= -1,
                     "a taken command line holds an unusable size or frame count");
    return 0;
}
