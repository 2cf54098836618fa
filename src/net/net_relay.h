#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/network/net_component.h"

class NetServer;
class NetworkManager;

/// The remote calls and commands of a networked twin. A twin shares its rules with a single-device class, and so is
/// a plain component; it adds one of these to its object when it is loaded, and declares its calls through it, in
/// the same order on every device.
class NetRelay final : public NetComponent {
public:
    template <class... Args>
    using Call = Rpc<Args...>;
    template <class... Args>
    using Request = Command<Args...>;
    template <class T>
    using Field = SyncVar<T>;

    /// A new relay on the twin's object, for `OnLoaded`.
    static NetRelay& For(Component& twin);

    template <class... Args>
    Call<Args...>& AddRpc(std::string_view name, std::type_identity_t<Callback<Args...>> body) {
        return Keep(std::make_unique<Call<Args...>>(this, name, std::move(body)));
    }
    /// A command that any device may send; its body checks what it must.
    template <class... Args>
    Request<Args...>& AddCommand(std::string_view name, std::type_identity_t<Callback<Args...>> body) {
        return Keep(std::make_unique<Request<Args...>>(this, name, std::move(body), Request<Args...>::Anyone::Yes));
    }

    /// A value that the host writes and every client follows, with its hook.
    template <class T>
    Field<T>& AddSyncVar(T initial, std::type_identity_t<Callback<T, T>> hook = {}) {
        auto field = std::make_unique<Field<T>>(this, std::move(initial), std::move(hook));
        Field<T>& kept = *field;
        m_synced.push_back(std::move(field));
        return kept;
    }

    /// What a call of that name from another device reaches here: a command on the host, a remote call on a client.
    Remote* Find(std::string_view name) const;

    /// Runs on every client that the object reaches, the host's own included, once its values have arrived.
    void WhenStartedOnClient(Callback<> started) { m_started_on_client = std::move(started); }

private:
    void OnStartClient() override {
        if (m_started_on_client) m_started_on_client();
    }

    template <class T>
    T& Keep(std::unique_ptr<T> remote) {
        T& kept = *remote;
        m_remotes.push_back(std::move(remote));
        return kept;
    }

    std::vector<std::unique_ptr<Remote>> m_remotes;
    std::vector<std::unique_ptr<SyncField>> m_synced;
    Callback<> m_started_on_client;
};

namespace NetHost {

/// The host's server, when this device hosts and the object is spawned on it.
NetServer* ServerOf(const Object& object);
/// This device runs the rules of that object.
inline bool Decides(const Object& object) { return ServerOf(object) != nullptr; }
/// The manager of the device whose scene holds the object, or else the one that runs: for plain components that act
/// on the host only, which look it up when they are created.
NetworkManager* ManagerOf(Object& object);
/// Its server, when that device hosts.
NetServer* Active(const NetworkManager* manager);
/// Spawns an object on every device; false when the manager's device does not host.
bool SpawnEverywhere(Object& object, const NetworkManager* manager);
/// Spawns an object on every device beside the spawned one that sends it out, such as a gun on a boss; false when
/// this device does not decide about that one.
bool SpawnFrom(Object& object, const Object& spawner);
/// Removes a spawned object from every device; false when this device does not decide about it.
bool DestroyEverywhere(Object& object);

}  // namespace NetHost
