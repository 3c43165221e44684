/*
 * Decodes in one forward pass. LeadOf gives a sequence's length and the range allowed for its
 * second byte; DecodeUtf8 checks the following bytes against it and gathers their payload bits.
 */
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

struct Lead {
    int length;                   // bytes in the sequence, 0 when the byte cannot start one
    unsigned char low, high;      // allowed range of the second byte
};

// The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
Lead LeadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        Lead lead = LeadOf(b);
        if (lead.length == 1) {
            out.push_back(b);
            ++i;
            continue;
        }
        if (lead.length == 0) {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for length 3 the mask is 0xFF >> 4 = 0x0F, so 0xE2 gives
        // 2.
        char32_t cp = b & (0xFF >> (lead.length + 1));
        size_t j = i + 1;
        bool ok = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            if (j >= text.size()) { ok = false; break; }
            auto c = static_cast<unsigned char>(text[j]);
            unsigned char lo = k == 1 ? lead.low : 0x80, hi = k == 1 ? lead.high : 0xBF;
            if (c < lo || c > hi) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : ReplacementCharacter);
        // After a failure j is at the offending byte, which is read again as a lead: E2 82 41
        // gives U+FFFD and then 'A'.
        i = j;
    }
    return out;
}

}  // namespace engine
