/*
 * Holds stateless checks for names: item keys and levels are accepted or refused, while a player
 * name is replaced or shortened.
 */
#include "net/peer_input.h"

#include <fmt/core.h>

#include "platform/network/packet.h"

namespace {

constexpr int kNetworkedLevels = 8;
constexpr std::string_view kDefaultPlayerName = "Player";

}  // namespace

bool PeerInput::IsItemKey(std::string_view name) {
    // Both slashes are refused anywhere, but dots only as a whole name: "a.b" passes and ".." does
    // not.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

bool PeerInput::IsNetworkedLevel(std::string_view scene) {
    for (int level = 1; level <= kNetworkedLevels; ++level) {
        if (scene == fmt::format("net_level_{}", level)) return true;
    }
    return false;
}

std::string PeerInput::PlayerName(std::string_view name) {
    if (name.empty() || !IsValidUtf8(name)) return std::string(kDefaultPlayerName);
    return FirstCharacters(name, kLongestPlayerName);
}
