// The stored consent answer: anything but a record with a bool "accepted" is unreadable and
// asks again, never a crash.
#include "engine/device/Consent.h"
#include "engine/storage/JsonValue.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::device::Consent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(fuzz::DataFolder() / "consent.json", data, size);
    Consent::Reset();
    bool accepted = Consent::IsAccepted();
    engine::JsonParseResult parsed = engine::JsonValue::Parse(fuzz::Text(data, size));
    const engine::JsonValue* stored = parsed.ok ? parsed.value.Find("accepted") : nullptr;
    fuzz::Expect(accepted == (stored && stored->AsBool()), "the stored answer read as another");
    Consent::Reset();
    return 0;
}
