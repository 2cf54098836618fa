#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/network/packet.h"

/// A message of the game's own, from a client to the host: a struct with a name, which identifies its type on the
/// wire, and its fields in order.
///
///     struct Hello {
///         static constexpr std::string_view kName = "Hello";
///         std::string m_text;
///         void Write(PacketWriter& out) const { out.String(m_text); }
///         void Read(PacketReader& in) { m_text = in.String(); }
///     };
template <class M>
concept NetMessage = std::default_initializable<M> &&
    requires(M message, const M& sent, PacketWriter& out, PacketReader& in) {
    { M::kName } -> std::convertible_to<std::string_view>;
    sent.Write(out);
    message.Read(in);
};

/// The number that a message type's name stands for on the wire.
constexpr std::uint32_t MessageTypeId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return hash;
}
