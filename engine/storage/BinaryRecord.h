// Fixed-layout binary records: the writer lays fields down in order, the reader takes them back
// in the same order. It reads only the fields its caller asks for, as the types asked: it never
// builds objects from type names found in the data.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Layout, all little-endian: int32 (4 bytes), int64 (8), uint8 (1), bool (1 byte, 0 or 1),
/// float (4, IEEE 754), double (8), string (its UTF-8 byte count as a 7-bit encoded integer:
/// 7 bits a byte, low bits first, the high bit set on every byte but the last; then the bytes).
class BinaryWriter {
public:
    void WriteInt32(int32_t v);
    void WriteInt64(int64_t v);
    void WriteUInt8(uint8_t v);
    void WriteBool(bool v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteString(std::string_view s);

    const std::vector<uint8_t>& Data() const { return _data; }
    std::vector<uint8_t> Take() { return std::move(_data); }

private:
    void WriteLE(uint64_t bits, int bytes);
    std::vector<uint8_t> _data;
};

/// Reads the layout above from a buffer it does not own (which must outlive it). A read that
/// would pass the end, a string length of more than five bytes or beyond the data left, and
/// every read after such a failure give nullopt: a truncated or damaged record can only fail,
/// never read past its buffer. A bool byte other than 0 reads as true.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : _data(data) {}

    std::optional<int32_t> ReadInt32();
    std::optional<int64_t> ReadInt64();
    std::optional<uint8_t> ReadUInt8();
    std::optional<bool> ReadBool();
    std::optional<float> ReadFloat();
    std::optional<double> ReadDouble();
    std::optional<std::string> ReadString();

    bool Failed() const { return _failed; }
    /// True once every byte has been read (and nothing failed): a record with trailing bytes
    /// is easy to tell from a whole one.
    bool AtEnd() const { return !_failed && _pos == _data.size(); }
    size_t Position() const { return _pos; }
    size_t Remaining() const { return _data.size() - _pos; }

private:
    std::optional<uint64_t> ReadLE(int bytes);
    std::optional<uint32_t> Read7BitLength();
    std::span<const uint8_t> _data;
    size_t _pos = 0;
    bool _failed = false;
};

}  // namespace engine
