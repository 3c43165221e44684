// The user's settings file: a malformed file is skipped, odd members are dropped, and every
// getter reads any value as its type or gives the fallback, never a crash.
#include "engine/storage/JsonValue.h"
#include "engine/storage/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(fuzz::DataFolder() / engine::Settings::FileName, data, size);
    engine::Settings::Clear();
    engine::Settings::Load();
    // The store lists no keys; the file's own members are the ones worth asking for.
    engine::JsonParseResult parsed = engine::JsonValue::Parse(fuzz::Text(data, size));
    for (const auto& [key, value] : parsed.value.members()) {
        engine::Settings::GetString(key);
        engine::Settings::GetInt(key);
        engine::Settings::GetFloat(key);
        engine::Settings::GetBool(key);
        if (value.IsString() || value.IsNumber() || value.IsBool())
            fuzz::Expect(engine::Settings::Has(key), "a string, number or bool member was dropped");
    }
    engine::Settings::Clear();
    return 0;
}
