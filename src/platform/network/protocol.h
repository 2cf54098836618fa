#pragma once

#include <cstdint>

/// What a message of the network layer is; the first byte of every packet. Only this folder's sources include it.
enum class MessageKind : std::uint8_t {
    // Client to server.
    Ready = 1,
    Message,
    Command,
    ClientMotion,
    // Server to client.
    Spawn = 16,
    Despawn,
    Fields,
    Call,
    Motion,
};
