// Binary records: reads of any type in any order over any bytes stay inside the buffer and
// fail for good once one fails; each value read writes back to bytes that read as the same.
//
// The input's first byte says how many reads follow (up to 63), the next bytes which type
// each read takes, and the rest is the record.
#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include "engine/storage/BinaryRecord.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::BinaryReader;
using engine::BinaryWriter;

namespace {

template <class T>
auto Bits(const T& v) {
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(v);
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<uint64_t>(v);
    else return v;
}

// One read; a value it gives is written, read back by a fresh reader and must come back whole.
template <class T, class A>
bool ReadOne(BinaryReader& r, std::optional<T> (BinaryReader::*read)(), void (BinaryWriter::*write)(A)) {
    std::optional<T> v = (r.*read)();
    if (!v) return false;
    BinaryWriter w;
    (w.*write)(*v);
    BinaryReader back(w.Data());
    std::optional<T> again = (back.*read)();
    fuzz::Expect(again && Bits(*again) == Bits(*v) && back.AtEnd(), "a value read does not write back the same");
    return true;
}

bool ReadOp(BinaryReader& r, uint8_t op) {
    switch (op % 7) {
        case 0: return ReadOne(r, &BinaryReader::ReadInt32, &BinaryWriter::WriteInt32);
        case 1: return ReadOne(r, &BinaryReader::ReadInt64, &BinaryWriter::WriteInt64);
        case 2: return ReadOne(r, &BinaryReader::ReadUInt8, &BinaryWriter::WriteUInt8);
        case 3: return ReadOne(r, &BinaryReader::ReadBool, &BinaryWriter::WriteBool);
        case 4: return ReadOne(r, &BinaryReader::ReadFloat, &BinaryWriter::WriteFloat);
        case 5: return ReadOne(r, &BinaryReader::ReadDouble, &BinaryWriter::WriteDouble);
        default: return ReadOne(r, &BinaryReader::ReadString, &BinaryWriter::WriteString);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t reads = std::min<size_t>(data[0] & 63, size - 1);
    std::span<const uint8_t> ops(data + 1, reads);
    std::span<const uint8_t> record(data + 1 + reads, size - 1 - reads);
    BinaryReader r(record);
    bool failed = false;
    for (uint8_t op : ops) {
        bool got = ReadOp(r, op);
        fuzz::Expect(!(failed && got), "a read after a failed one gave a value");
        failed = failed || !got;
        fuzz::Expect(r.Failed() == failed, "the reader's failed flag disagrees with its reads");
        fuzz::Expect(r.Position() <= record.size() && r.Position() + r.Remaining() == record.size(),
                     "the reader's position left its buffer");
    }
    fuzz::Expect(!r.AtEnd() || r.Position() == record.size(), "at the end before the last byte");
    return 0;
}
