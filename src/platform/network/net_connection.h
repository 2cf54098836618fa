#pragma once

#include <cstdint>

#include "platform/network/transport.h"
#include "platform/scene/handle.h"

class Object;

/// The host's side of one client: a peer that was let in, or the host's own client half.
class NetConnection {
public:
    NetConnection(std::uint32_t id, Transport::PeerId peer, bool is_local)
        : m_id(id), m_peer(peer), m_is_local(is_local) {}
    NetConnection(const NetConnection&) = delete;

    /// Counts up from 0, which is the host's own client half.
    std::uint32_t Id() const { return m_id; }
    bool IsLocal() const { return m_is_local; }
    /// It has asked for the objects, and has them.
    bool IsReady() const { return m_is_ready; }
    /// The object that the host made its player; null until then.
    Object* Player() const { return m_player; }

private:
    friend class NetServer;

    std::uint32_t m_id;
    Transport::PeerId m_peer;
    bool m_is_local;
    bool m_is_ready = false;
    Handle<Object> m_player;
};
