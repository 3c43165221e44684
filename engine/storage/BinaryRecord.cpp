/*
 * Packs values into bytes and unpacks them in the same order. Numbers pass through WriteLE and
 * ReadLE, which shift bits rather than copy memory, so the layout does not depend on the machine's
 * byte order. The data carries no field names or type marks, so a reader asking in another order
 * gets wrong values, often without an error. A failed read sets _failed, which makes later reads
 * fail too.
 */
#include "engine/storage/BinaryRecord.h"
#include <bit>

namespace engine {

void BinaryWriter::WriteLE(uint64_t bits, int bytes) {
    // Low byte first: 0x01020304 in 4 bytes becomes 04 03 02 01.
    for (int i = 0; i < bytes; ++i) _data.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteInt32(int32_t v) { WriteLE(static_cast<uint32_t>(v), 4); }
void BinaryWriter::WriteInt64(int64_t v) { WriteLE(static_cast<uint64_t>(v), 8); }
void BinaryWriter::WriteUInt8(uint8_t v) { _data.push_back(v); }
void BinaryWriter::WriteBool(bool v) { _data.push_back(v ? 1 : 0); }
// Keeps the exact bit pattern; a numeric cast would lose the fraction.
void BinaryWriter::WriteFloat(float v) { WriteLE(std::bit_cast<uint32_t>(v), 4); }
void BinaryWriter::WriteDouble(double v) { WriteLE(std::bit_cast<uint64_t>(v), 8); }

void BinaryWriter::WriteString(std::string_view s) {
    // The prefix holds 32 bits at most; a longer text is cut to that, which no record reaches.
    uint32_t length = s.size() > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(s.size());
    uint32_t rest = length;
    // A length of 300 goes out as AC 02: the low 7 bits (2C) with the high bit set, then 300 >> 7
    // = 2.
    while (rest >= 0x80) {
        _data.push_back(static_cast<uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    _data.push_back(static_cast<uint8_t>(rest));
    _data.insert(_data.end(), s.begin(), s.begin() + length);
}

std::optional<uint64_t> BinaryReader::ReadLE(int bytes) {
    // A failed read leaves _pos where it was and takes no partial value.
    if (_failed || Remaining() < static_cast<size_t>(bytes)) {
        _failed = true;
        return std::nullopt;
    }
    uint64_t bits = 0;
    // Widened before the shift, since a byte promoted to int could not be shifted by 32 or more.
    for (int i = 0; i < bytes; ++i) bits |= static_cast<uint64_t>(_data[_pos + i]) << (8 * i);
    _pos += static_cast<size_t>(bytes);
    return bits;
}

std::optional<int32_t> BinaryReader::ReadInt32() {
    auto b = ReadLE(4);
    return b ? std::optional<int32_t>(static_cast<int32_t>(static_cast<uint32_t>(*b))) : std::nullopt;
}

std::optional<int64_t> BinaryReader::ReadInt64() {
    auto b = ReadLE(8);
    return b ? std::optional<int64_t>(static_cast<int64_t>(*b)) : std::nullopt;
}

std::optional<uint8_t> BinaryReader::ReadUInt8() {
    auto b = ReadLE(1);
    return b ? std::optional<uint8_t>(static_cast<uint8_t>(*b)) : std::nullopt;
}

std::optional<bool> BinaryReader::ReadBool() {
    auto b = ReadLE(1);
    return b ? std::optional<bool>(*b != 0) : std::nullopt;
}

std::optional<float> BinaryReader::ReadFloat() {
    auto b = ReadLE(4);
    return b ? std::optional<float>(std::bit_cast<float>(static_cast<uint32_t>(*b))) : std::nullopt;
}

std::optional<double> BinaryReader::ReadDouble() {
    auto b = ReadLE(8);
    return b ? std::optional<double>(std::bit_cast<double>(*b)) : std::nullopt;
}

// Reverses the loop in WriteString: AC 02 gives 2C + (2 << 7) = 44 + 256 = 300. Five bytes of 7
// bits would make 35, hence the tighter limit on the fifth.
std::optional<uint32_t> BinaryReader::Read7BitLength() {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        auto b = ReadLE(1);
        if (!b) return std::nullopt;
        uint32_t byte = static_cast<uint32_t>(*b);
        // The fifth byte carries the top 4 bits only.
        if (i == 4 && byte > 0x0F) break;
        value |= (byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) return value;
    }
    _failed = true;
    return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
    auto length = Read7BitLength();
    if (!length) return std::nullopt;
    // Checked before anything is allocated: a damaged prefix cannot ask for gigabytes.
    if (*length > Remaining()) {
        // The prefix is already consumed here, so Position stands just after it.
        _failed = true;
        return std::nullopt;
    }
    std::string s(reinterpret_cast<const char*>(_data.data() + _pos), *length);
    _pos += *length;
    return s;
}

}  // namespace engine
