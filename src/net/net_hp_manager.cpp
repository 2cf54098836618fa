/*
 * Reads the static pointer on each call instead of keeping a copy.
 */
#include "net/net_hp_manager.h"

#include "net/net_player_stat.h"

const AbstractPlayerStat* NetHpManager::Player() const { return NetPlayerStat::m_player_stat_one; }
