/*
 * Puts a modifier on one stat of each player at the start and takes it off at the end, whether by
 * time or by Stop. The subclasses only supply the modifier, its value and kind, and the stat that
 * it goes on.
 */
#include "level/buffs/stat_buff.h"

#include "core/player/player_stat.h"
#include "platform/resources/fields.h"

// Taking the modifier off first means that a restart never stacks it.
void StatBuff::Activate(int number) {
    m_number = number;
    m_is_completed = false;
    m_curr_time = m_time_of_action;
    StatModifier& modifier = Modifier();
    // On a first start there is nothing to take off, so RemoveModifier is also called for a
    // modifier that the stat doesn't hold.
    for (PlayerStat* player : Players()) Target(*player).RemoveModifier(modifier);
    modifier.m_value = Value();
    modifier.m_stat_mod_type = ModType();
    for (PlayerStat* player : Players()) Target(*player).AddModifier(modifier);
}

void StatBuff::Process(float delta_time) {
    m_curr_time -= delta_time;
    // The check keeps later ticks from completing it again.
    if (m_curr_time <= 0 && !m_is_completed) Complete();
}

void StatBuff::Stop() { Complete(); }

void StatBuff::Complete() {
    m_curr_time = 0;
    m_is_completed = true;
    for (PlayerStat* player : Players()) Target(*player).RemoveModifier(Modifier());
}

void ArmorBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    fields("m_value", m_value);
    // Activate overwrites the value and kind in this modifier, so the amount that counts is
    // m_value.
    fields("m_armor_modifer", m_armor_modifer);
}

StatValue& ArmorBuff::Target(PlayerStat& player) const { return player.m_armor; }

void DamageBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    fields("m_value", m_value);
    fields("m_damage_modifer", m_damage_modifer);
}

StatValue& DamageBuff::Target(PlayerStat& player) const { return player.m_damage; }

void SpeedBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    fields("m_value", m_value);
    fields("m_speed_modifer", m_speed_modifer);
}

StatValue& SpeedBuff::Target(PlayerStat& player) const { return player.m_speed; }
