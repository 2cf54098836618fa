#pragma once

#include <string>
#include <string_view>

/// What a peer names is only ever a key, checked here before the game acts on it.
namespace PeerInput {

/// The longest name that a player may show over his head, in characters.
inline constexpr std::size_t kLongestPlayerName = 24;

/// A name that may stand for one file of a catalogue folder: not empty, and no path of its own.
bool IsItemKey(std::string_view name);
/// One of the networked levels, "net_level_1" to "net_level_8".
bool IsNetworkedLevel(std::string_view scene);
/// At most `kLongestPlayerName` characters of a valid UTF-8 name; "Player" for one that is not valid or empty.
std::string PlayerName(std::string_view name);

}  // namespace PeerInput
