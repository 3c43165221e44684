// A record read from JSON text: every field type the reader knows, a wrong-typed or
// out-of-range member never crashes, and a record that read writes text that reads back to it.
#include <vector>
#include "engine/storage/JsonRecord.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

enum class Mood : int8_t { Calm, Busy, Sleepy };

// Nested in Record both singly and in a vector, so the reader has to recurse into an object and
// into an array of objects.
struct Inner {
    std::string name;
    std::vector<int> counts;
    engine::Color tint;
    template <class V> void Fields(V& v) { v("name", name); v("counts", counts); v("tint", tint); }
};

// The scalars start at set values, so a member the text leaves unset cannot hold garbage that
// differs between runs.
struct Record {
    bool b = false;
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint32_t u32 = 0;
    int i = 0;
    int64_t i64 = 0;
    Mood mood = Mood::Calm;
    float f = 0;
    double d = 0;
    std::string s;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<std::vector<int64_t>> grid;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    Inner inner;
    std::vector<Inner> inners;
    // The visitor gets each member by reference under its JSON name. A member added above but not
    // listed here is never exercised.
    template <class V> void Fields(V& v) {
        v("b", b); v("i8", i8); v("u8", u8); v("i16", i16); v("u32", u32); v("i", i); v("i64", i64);
        v("mood", mood); v("f", f); v("d", d); v("s", s); v("floats", floats); v("texts", texts);
        v("grid", grid); v("v2", v2); v("v3", v3); v("v4", v4); v("inner", inner); v("inners", inners);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto read = engine::JsonRecord::FromJson<Record>(fuzz::Text(data, size));
    // Refused text is a valid outcome; only a crash counts against it.
    if (!read.ok) return 0;
    std::string written = engine::JsonRecord::ToJson(read.value);
    auto again = engine::JsonRecord::FromJson<Record>(written);
    fuzz::Expect(again.ok, "a written record does not read back");
    // Compares text because the structs define no ==. The input itself is not compared, so its
    // spacing or member order may differ from what is written.
    fuzz::Expect(engine::JsonRecord::ToJson(again.value) == written, "a written record reads back changed");
    return 0;
}
