// The headless host's --script file: any bad line refuses the script with an error naming it,
// never a crash; every command of a script that parses lands on a frame at 60 and 30 frames a
// second.
#include "engine/host/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    engine::InputScript::Result r = engine::InputScript::Parse(fuzz::Text(data, size));
    if (!r.ok) {
        fuzz::Expect(r.commands.empty() && r.error.rfind("line ", 0) == 0, "a refused script kept commands or no line");
        return 0;
    }
    for (const engine::ScriptCommand& c : r.commands) {
        for (double step : {1.0 / 60, 1.0 / 30}) {
            fuzz::Expect(c.at.Frame(step) >= 1, "a command lands before the first frame");
            if (c.kind == engine::ScriptCommand::Kind::Drag)
                fuzz::Expect(c.duration.Frame(step) >= 1, "a drag lasts less than a frame");
        }
    }
    return 0;
}
