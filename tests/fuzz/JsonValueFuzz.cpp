// JSON text from a file or the network: parsing never throws or crashes, and what Dump writes
// always reads back, compact and indented alike, to a tree that dumps the same again.
#include "engine/storage/JsonValue.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::JsonParseResult;
using engine::JsonValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonParseResult parsed = JsonValue::Parse(fuzz::Text(data, size));
    if (!parsed.ok) return 0;
    // The first dump may fold repeated keys and mend bad UTF-8; from then on nothing changes.
    std::string compact = parsed.value.Dump();
    JsonParseResult again = JsonValue::Parse(compact);
    fuzz::Expect(again.ok, "a dumped tree does not parse");
    fuzz::Expect(again.value.Dump() == compact, "a dumped tree dumps differently after reading back");
    JsonParseResult pretty = JsonValue::Parse(parsed.value.Dump(true));
    fuzz::Expect(pretty.ok && pretty.value == again.value, "the indented dump reads as another tree");
    return 0;
}
