/*
 * Pins the exact bytes the record writer produces and checks that the reader gives the same values
 * back or fails. The bytes carry no field names or types, so reads must follow the order of the
 * writes. Each read returns an optional, and after one failure the later reads fail as well, which
 * lets a caller chain reads and look at the outcome once.
 */
#include "engine/storage/BinaryRecord.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using engine::BinaryReader;
using engine::BinaryWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// Writes 32 bytes that RoundTrip and the truncation test read back field by field, so a change
// here must be repeated in both. "Zoë" has three letters but four UTF-8 bytes, and its length
// prefix counts bytes. The closing empty string is a lone zero length byte, so even the shortest
// cut loses a field.
void WriteSample(BinaryWriter& w) {
    w.WriteInt32(-2);
    w.WriteInt64(std::numeric_limits<int64_t>::min());
    w.WriteUInt8(200);
    w.WriteBool(true);
    w.WriteFloat(0.1f);
    w.WriteDouble(-1.0 / 3.0);
    w.WriteString("Zoë");
    w.WriteString("");
}

TEST(BinaryRecord, LayoutIsLittleEndianAndFixed) {
    BinaryWriter w;
    w.WriteInt32(0x01020304);
    // In 64-bit two's complement -2 is FE followed by seven FF bytes, low byte first.
    w.WriteInt64(-2);
    w.WriteUInt8(0xAB);
    w.WriteBool(true);
    w.WriteBool(false);
    // 1.0f has the bits 3F800000 and 2.0 the bits 4000000000000000, so each shows its non-zero
    // bytes at the end.
    w.WriteFloat(1.0f);
    w.WriteDouble(2.0);
    w.WriteString("hi");
    EXPECT_EQ(w.Data(), (Bytes{0x04, 0x03, 0x02, 0x01,                          // int32
                               0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // int64
                               0xAB, 0x01, 0x00,                                // uint8, bools
                               0x00, 0x00, 0x80, 0x3F,                          // float
                               0, 0, 0, 0, 0, 0, 0x00, 0x40,                    // double
                               0x02, 'h', 'i'}));
}

TEST(BinaryRecord, StringLengthPrefix) {
    struct Case { size_t length; Bytes prefix; };
    // The prefix holds seven bits a byte, lowest first, with the top bit set while more follow.
    // 300 is 2 * 128 + 44, so it becomes 44 + 128 = 0xAC, then 0x02. The lengths 127, 128 and
    // 16384 sit where the prefix grows.
    for (const Case& c : std::vector<Case>{{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}},
                                           {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}}) {
        BinaryWriter w;
        std::string s(c.length, 'x');
        w.WriteString(s);
        // Must be an ASSERT: the next line steps an iterator over the prefix and needs the data to
        // be that long.
        ASSERT_EQ(w.Data().size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(w.Data().begin(), w.Data().begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.length;
        BinaryReader r(w.Data());
        EXPECT_EQ(r.ReadString(), s);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(BinaryRecord, RoundTrip) {
    BinaryWriter w;
    WriteSample(w);
    Bytes data = w.Take();
    BinaryReader r(data);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(r.ReadUInt8(), 200);
    EXPECT_EQ(r.ReadBool(), true);
    EXPECT_EQ(r.ReadFloat(), 0.1f);
    EXPECT_EQ(r.ReadDouble(), -1.0 / 3.0);
    EXPECT_EQ(r.ReadString(), "Zoë");
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());

    BinaryWriter nan;
    nan.WriteFloat(std::numeric_limits<float>::quiet_NaN());
    BinaryReader nr(nan.Data());
    // NaN compares unequal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(*nr.ReadFloat()));
}

TEST(BinaryRecord, EveryTruncationFailsAndStaysFailed) {
    BinaryWriter w;
    WriteSample(w);
    const Bytes& full = w.Data();
    // Runs from 0 to 31 bytes; the full record is left out because it is meant to succeed.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
        BinaryReader r(part);
        // Each term tests whether the optional holds a value, not the value itself, so an empty
        // string still counts as read. The chain stops at the first missing field.
        bool all = r.ReadInt32() && r.ReadInt64() && r.ReadUInt8() && r.ReadBool() && r.ReadFloat() &&
                   r.ReadDouble() && r.ReadString() && r.ReadString();
        EXPECT_FALSE(all) << cut;
        EXPECT_TRUE(r.Failed()) << cut;
        // Holds even where the cut falls between two fields. With 4 bytes the int32 uses up all
        // the data, yet the failed read after it keeps AtEnd false.
        EXPECT_FALSE(r.AtEnd()) << cut;
        EXPECT_LE(r.Position(), cut);
        EXPECT_FALSE(r.ReadUInt8().has_value()) << cut;  // later reads fail too
    }
}

TEST(BinaryRecord, BadLengthPrefixes) {
    struct Case { Bytes data; const char* why; };
    // Five bytes of seven bits could carry 35 bits, so the fifth may add only four: 0x0F completes
    // 0xFFFFFFFF, while 0x1F would set a bit beyond 32.
    for (const Case& c : std::vector<Case>{
             {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "4 GiB asked, nothing there"},
             {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "more than five bytes"},
             {{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "fifth byte beyond 32 bits"},
             {{0x05, 'a', 'b'}, "length beyond the data"},
             {{0x80}, "prefix cut short"},
         }) {
        BinaryReader r(c.data);
        EXPECT_FALSE(r.ReadString().has_value()) << c.why;
        EXPECT_TRUE(r.Failed()) << c.why;
    }
    // A failed read of one field does not let a caller go on past it.
    Bytes data = {0x05, 'a', 'b', 0x01};
    BinaryReader r(data);
    EXPECT_FALSE(r.ReadString());
    // The data still has bytes that would pass as a bool, so it is the remembered failure that
    // makes this read fail.
    EXPECT_FALSE(r.ReadBool());
}

TEST(BinaryRecord, TrailingBytesAreVisible) {
    Bytes data = {1, 0, 0, 0, 9};
    BinaryReader r(data);
    EXPECT_EQ(r.ReadInt32(), 1);
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.Remaining(), 1u);
    Bytes boolByte = {7};
    // A stored bool need not be 1 to be true; 7 is read as true rather than refused.
    EXPECT_EQ(BinaryReader(boolByte).ReadBool(), true);
}

}  // namespace
