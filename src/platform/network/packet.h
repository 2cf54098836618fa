#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

/// The bytes of one message, little-endian, as the network layer puts them on the wire.
class PacketWriter {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) { Raw(value, 2); }
    void U32(std::uint32_t value) { Raw(value, 4); }
    void U64(std::uint64_t value) { Raw(value, 8); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void I64(std::int64_t value) { U64(static_cast<std::uint64_t>(value)); }
    void F32(float value);
    void Bool(bool value) { U8(value ? 1 : 0); }
    /// A length and the bytes; a longer text than a reader takes is cut at a character's edge.
    void String(std::string_view text);
    void Bytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    const std::vector<std::uint8_t>& Data() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    void Raw(std::uint64_t value, int size);

    std::vector<std::uint8_t> m_bytes;
};

/// Reads what a peer sent. Every read checks the length and the range first; after one fails, every read fails and
/// yields zeros, so the caller tests `Failed` once, before acting on anything.
class PacketReader {
public:
    /// The longest text that it takes, in bytes.
    static constexpr std::size_t kLongestString = 1024;

    explicit PacketReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Raw(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Raw(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Raw(4)); }
    std::uint64_t U64() { return Raw(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    /// Fails on a value that is not a finite number.
    float F32();
    /// Fails on anything but 0 and 1.
    bool Bool();
    /// Fails on a text that is longer than `kLongestString` or is not UTF-8.
    std::string String();
    /// A whole number that must lie in [lowest, highest].
    std::int32_t I32In(std::int32_t lowest, std::int32_t highest);

    /// Marks the packet as broken, for a value that the caller finds out of range.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }
    /// Every byte has been read, and nothing failed.
    bool IsComplete() const { return !m_failed && m_at == m_bytes.size(); }
    std::size_t Left() const { return m_failed ? 0 : m_bytes.size() - m_at; }

private:
    std::uint64_t Raw(std::size_t size);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

/// Whether a text is well-formed UTF-8, without overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view text);
/// At most so many characters of a text that is valid UTF-8.
std::string FirstCharacters(std::string_view text, std::size_t count);

// The encodings of the types that synchronised fields, commands and remote calls carry.
inline void Write(PacketWriter& out, bool value) { out.Bool(value); }
inline void Write(PacketWriter& out, std::int32_t value) { out.I32(value); }
inline void Write(PacketWriter& out, std::uint32_t value) { out.U32(value); }
inline void Write(PacketWriter& out, std::int64_t value) { out.I64(value); }
inline void Write(PacketWriter& out, float value) { out.F32(value); }
inline void Write(PacketWriter& out, std::string_view value) { out.String(value); }
inline void Write(PacketWriter& out, const std::string& value) { out.String(value); }
inline void Write(PacketWriter& out, Vec2 value) {
    out.F32(value.x);
    out.F32(value.y);
}

inline void Read(PacketReader& in, bool& value) { value = in.Bool(); }
inline void Read(PacketReader& in, std::int32_t& value) { value = in.I32(); }
inline void Read(PacketReader& in, std::uint32_t& value) { value = in.U32(); }
inline void Read(PacketReader& in, std::int64_t& value) { value = in.I64(); }
inline void Read(PacketReader& in, float& value) { value = in.F32(); }
inline void Read(PacketReader& in, std::string& value) { value = in.String(); }
inline void Read(PacketReader& in, Vec2& value) {
    value.x = in.F32();
    value.y = in.F32();
}
