/*
 * Takes a hit from admission through armour and health to death, stopping early if it is refused
 * or survived.
 */
#include "level/enemies/enemy_stat.h"

void EnemyStat::SlotOnDamage(const DamageBox& packet) {
    if (!Admits(packet)) return;
    const float damage = DamageOf(packet, m_armor);
    ReportDamage(damage);
    ShowAndTakeDamage(damage, packet);
    if (Survives(packet)) return;
    // For a blow, `Survives` has already spattered the blood.
    TrowDecals(!IsBlow(packet));
    FinishDeath(OnDestroyEnemy);
}

void EnemyStat::Describe(Fields& fields) {
    AbstractEnemyStat::Describe(fields);
    DescribeArmor(fields);
}
