#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/network/net_component.h"

/// A networked component that records what reaches it, for the scripts and tests that check the network.
class Probe : public NetComponent {
public:
    SyncVar<int> m_count{this, 0, [this](int old, int now) { m_hooks.emplace_back(old, now); }};
    SyncVar<std::string> m_label{this, ""};
    Command<int> m_add{this, "CmdAdd", [this](int amount) { m_count = m_count.Get() + amount; }};
    Command<> m_poke{this, "CmdPoke", [this] { ++m_pokes; }, Command<>::Anyone::Yes};
    Rpc<std::string> m_say{this, "RpcSay", [this](const std::string& text) {
                               m_heard.push_back(text);
                               m_count_at_calls.push_back(m_count.Get());
                           }};

    std::vector<std::pair<int, int>> m_hooks;
    std::vector<std::string> m_heard;
    /// What `m_count` held when each call ran.
    std::vector<int> m_count_at_calls;
    int m_pokes = 0;
    int m_started_on_server = 0;
    int m_started_on_client = 0;
    int m_started_as_local_player = 0;

private:
    void OnStartServer() override { ++m_started_on_server; }
    void OnStartClient() override { ++m_started_on_client; }
    void OnStartLocalPlayer() override { ++m_started_as_local_player; }
};
