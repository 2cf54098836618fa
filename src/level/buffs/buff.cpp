/*
 * Holds what the timed buffs share: their loaded settings, the list of players to act on, and the
 * guard against advancing twice in a frame.
 */
#include "level/buffs/buff.h"

#include "core/player/player_stat.h"
#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

// The exchange stores the frame and returns the one before it: in frame 100 the first call gets
// true, the second false.
bool Buff::TakeTurn(std::uint64_t frame) { return std::exchange(m_turn_frame, frame) != frame; }

void Buff::Describe(Fields& fields) {
    fields("m_is_clear_if_dead", m_is_clear_if_dead);
    fields("m_name", m_name);
    fields("m_icon", m_icon);
    fields("m_time_of_action", m_time_of_action);
}

std::vector<PlayerStat*> Buff::Players() {
    std::vector<PlayerStat*> players;
    if (PlayerStat* one = PlayerStat::m_player_stat_one) players.push_back(one);
    if (PlayerStat* two = PlayerStat::m_player_stat_two; two && Constants::IS_TWO_PLAYER) players.push_back(two);
    return players;
}

// Without a name of its own, a buff goes by its file's.
void Buff::Load(const Node& document) {
    Asset::Load(document);
    if (m_name.empty()) m_name = ResourceName();
}
