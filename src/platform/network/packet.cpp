/*
 * Packs the values of a message into bytes and reads them back, with the UTF-8 checks that texts
 * need. Numbers on both sides pass through `Raw`, which shifts them a byte at a time, so the
 * machine's own byte order plays no part. Reads must come in the order of the writes, since
 * nothing in the bytes says what type follows.
 */
#include "platform/network/packet.h"

#include <bit>
#include <cmath>

void PacketWriter::F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void PacketWriter::String(std::string_view text) {
    // The cut may fall inside a character, which `FirstCharacters` then drops: 1023 ASCII letters
    // and a two-byte character go out as 1023 bytes.
    const std::string cut = text.size() > PacketReader::kLongestString
                                ? FirstCharacters(text.substr(0, PacketReader::kLongestString), std::string::npos)
                                : std::string(text);
    U16(static_cast<std::uint16_t>(cut.size()));
    m_bytes.insert(m_bytes.end(), cut.begin(), cut.end());
}

void PacketWriter::Raw(std::uint64_t value, int size) {
    // Lowest byte first: 0x0102 in two bytes goes out as 02 01.
    for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t PacketReader::Raw(std::size_t size) {
    // `m_at` never passes the end, so the subtraction can't wrap. A read that fails leaves `m_at`
    // where it was.
    if (m_failed || m_bytes.size() - m_at < size) {
        m_failed = true;
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{m_bytes[m_at + i]} << (8 * i);
    m_at += size;
    return value;
}

float PacketReader::F32() {
    const float value = std::bit_cast<float>(U32());
    if (std::isfinite(value)) return value;
    m_failed = true;
    return 0;
}

bool PacketReader::Bool() {
    const std::uint8_t value = U8();
    if (value > 1) m_failed = true;
    return value == 1;
}

std::string PacketReader::String() {
    const std::size_t size = U16();
    // The length comes from the peer, so it is held against what is left before any byte is
    // touched.
    if (size > kLongestString || Left() < size) m_failed = true;
    if (m_failed) return {};
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), size);
    m_at += size;
    if (IsValidUtf8(text)) return text;
    m_failed = true;
    return {};
}

std::int32_t PacketReader::I32In(std::int32_t lowest, std::int32_t highest) {
    const std::int32_t value = I32();
    if (value < lowest || value > highest) m_failed = true;
    // A failure gives 0 even where the range leaves 0 out, so test `Failed` before using it.
    return m_failed ? 0 : value;
}

namespace {

/// The length of the character that begins with this byte, or 0 where none may begin.
int SequenceLength(unsigned char lead) {
    // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only begin overlong forms, and
    // from 0xf5 on the value would pass U+10FFFF.
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = SequenceLength(lead);
        if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return false;
        // The mask keeps the lead's payload bits: c3 a9 gives 3, then 3 << 6 | 0x29, which is
        // 0xe9.
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3f);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        const int length = SequenceLength(static_cast<unsigned char>(text[at]));
        // A byte that begins no character counts as one, so the loop moves on even through
        // malformed text.
        const std::size_t step = length == 0 ? 1 : static_cast<std::size_t>(length);
        if (at + step > text.size()) break;
        at += step;
    }
    return std::string(text.substr(0, at));
}
