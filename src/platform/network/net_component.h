#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/network/packet.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

class NetIdentity;

/// A component whose object has a network identity: it may hold synchronised fields, commands and remote calls,
/// declared as members and numbered in the order of declaration.
///
///     SyncVar<std::string> m_name{this, ".", [this](auto old, auto now) { SyncVarUpdateName(old, now); }};
///     Command<int> m_add_health{this, "AddHealth", [this](int health) { ... }};
///     Rpc<float, float> m_set_hp{this, "RpcSetHp", [this](float value, float base) { ... }};
///
/// The identity may sit on the object or on one above it.
class NetComponent : public Component {
public:
    /// The server side of its object runs on this device: the device hosts, and the object is spawned.
    bool IsServer() const;
    /// The object is spawned on this device's client, the host's own client half included.
    bool IsClient() const;
    /// This device's client owns the object.
    bool IsOwned() const;
    /// The object is the player of this device's own connection.
    bool IsLocalPlayer() const;
    /// 0 until the object is spawned.
    std::uint32_t NetId() const;
    NetIdentity* Identity() const;

    /// The server side started: on the host, once the object is spawned.
    virtual void OnStartServer() {}
    /// The client side started: on every client that the object reaches, the host's own included.
    virtual void OnStartClient() {}
    /// It became the player of this device's own connection.
    virtual void OnStartLocalPlayer() {}

    /// One synchronised field; only the layer uses these.
    class SyncField {
    public:
        explicit SyncField(NetComponent& owner);
        SyncField(const SyncField&) = delete;
        virtual ~SyncField() = default;

        virtual void Write(PacketWriter& out) const = 0;
        /// Reads a value to apply later, once the whole packet has turned out good.
        virtual void Decode(PacketReader& in) = 0;
        /// Takes the decoded value, running the hook if it differs from the one held and `hook` is set.
        virtual void Apply(bool hook) = 0;

    protected:
        /// After a write that changed the value. Returns whether the hook runs now: on the host, while its own
        /// client half runs.
        bool Changed();

    private:
        NetComponent& m_owner;
        std::uint64_t m_bit;
    };

    /// One command or remote call, by its number; only the layer uses these.
    class Remote {
    public:
        Remote(std::string_view name, bool requires_owner) : m_name(name), m_requires_owner(requires_owner) {}
        Remote(const Remote&) = delete;
        virtual ~Remote() = default;

        const std::string& Name() const { return m_name; }
        bool RequiresOwner() const { return m_requires_owner; }
        /// Decodes the arguments and runs the body; false, with nothing run, when the arguments are broken.
        virtual bool Invoke(PacketReader& in) = 0;

    private:
        std::string m_name;
        bool m_requires_owner;
    };

protected:
    /// A value that the host writes and every client follows. The hook gets the old value and the new.
    template <class T>
    class SyncVar final : public SyncField {
    public:
        SyncVar(NetComponent* owner, T initial, Callback<T, T> hook = {})
            : SyncField(*owner), m_value(std::move(initial)), m_hook(std::move(hook)) {}

        const T& Get() const { return m_value; }
        operator const T&() const { return m_value; }

        SyncVar& operator=(T value) {
            Set(std::move(value));
            return *this;
        }

        void Set(T value) {
            if (value == m_value) return;
            T old = std::exchange(m_value, std::move(value));
            if (Changed() && m_hook) m_hook(old, m_value);
        }

    private:
        void Write(PacketWriter& out) const override { ::Write(out, m_value); }
        void Decode(PacketReader& in) override { ::Read(in, m_incoming); }
        void Apply(bool hook) override {
            if (m_incoming == m_value) return;
            T old = std::exchange(m_value, m_incoming);
            if (hook && m_hook) m_hook(old, m_value);
        }

        T m_value;
        T m_incoming{};
        Callback<T, T> m_hook;
    };

    /// A call from the device that owns the object to the host, whose body runs on the host only.
    template <class... Args>
    class Command final : public Remote {
    public:
        enum class Anyone { No, Yes };

        Command(NetComponent* owner, std::string_view name, Callback<Args...> body, Anyone anyone = Anyone::No)
            : Remote(name, anyone == Anyone::No),
              m_owner(*owner),
              m_index(owner->Register(m_owner.m_commands, *this)),
              m_body(std::move(body)) {}

        void Send(Args... args) {
            PacketWriter out;
            (::Write(out, args), ...);
            m_owner.PostCommand(m_index, out);
        }

    private:
        bool Invoke(PacketReader& in) override { return InvokeWith<Args...>(in, m_body); }

        NetComponent& m_owner;
        std::uint16_t m_index;
        Callback<Args...> m_body;
    };

    /// A call from the host to every client of the object, the host's own client half included.
    template <class... Args>
    class Rpc final : public Remote {
    public:
        Rpc(NetComponent* owner, std::string_view name, Callback<Args...> body)
            : Remote(name, false),
              m_owner(*owner),
              m_index(owner->Register(m_owner.m_calls, *this)),
              m_body(std::move(body)) {}

        void Send(Args... args) {
            PacketWriter out;
            (::Write(out, args), ...);
            m_owner.PostCall(m_index, out);
        }

    private:
        bool Invoke(PacketReader& in) override { return InvokeWith<Args...>(in, m_body); }

        NetComponent& m_owner;
        std::uint16_t m_index;
        Callback<Args...> m_body;
    };

private:
    friend class NetClient;
    friend class NetIdentity;
    friend class NetServer;

    template <class... Args>
    static bool InvokeWith(PacketReader& in, const Callback<Args...>& body) {
        std::tuple<std::decay_t<Args>...> values;
        std::apply([&in](auto&... value) { (::Read(in, value), ...); }, values);
        if (!in.IsComplete()) return false;
        if (body) std::apply(body, values);
        return true;
    }

    std::uint16_t Register(std::vector<Remote*>& list, Remote& remote);
    void PostCommand(std::uint16_t index, const PacketWriter& arguments);
    void PostCall(std::uint16_t index, const PacketWriter& arguments);

    std::vector<SyncField*> m_fields;
    std::vector<Remote*> m_commands;
    std::vector<Remote*> m_calls;
    std::uint64_t m_dirty = 0;
    Handle<NetIdentity> m_identity;
};
