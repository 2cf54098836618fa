/*
 * Only a living companion takes hits, and a fatal one leaves remains before FinishDeath is given
 * OnDestroyNPS.
 */
#include "level/companions/nps_stats.h"

void NPS_Stats::SlotOnDamage(const DamageBox& packet) {
    if (!packet.HurtsPlayers() || IsDead()) return;
    ShowAndTakeDamage(DamageOf(packet, m_armor), packet);
    if (Survives(packet)) return;
    LeaveRemains(!IsBlow(packet));
    FinishDeath(OnDestroyNPS);
}

void NPS_Stats::Describe(Fields& fields) {
    CreatureStat::Describe(fields);
    DescribeArmor(fields);
}
