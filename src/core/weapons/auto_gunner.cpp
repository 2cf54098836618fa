/*
 * Lets an ally fight by himself: a routine keeps searching for a target while each frame turns the
 * gun. Without a target the mount levels the gun; with one it takes aim, and the gun is told to
 * shoot whenever the aim is ready. Without a gun neither happens.
 */
#include "core/weapons/auto_gunner.h"

#include "core/stats/damage_box.h"
#include "core/weapons/abstract_gun.h"
#include "platform/resources/fields.h"

void AutoGunner::Describe(Fields& fields) {
    TargetSearch::Describe(fields);
    m_mount.Describe(fields);
    fields("m_damage", m_damage);
    fields("m_pierce_armor", m_pierce_armor);
}

void AutoGunner::OnCreate() {
    // Copies the damage numbers once, so later changes to the fields do not reach the packet.
    m_damage_box = std::make_shared<DamageBox>(DamageBox{.m_damage = m_damage,
                                                         .m_pierce_armor = m_pierce_armor,
                                                         .m_object_damage = Constants::ObjectDamage::ENEMY,
                                                         .m_type_damage = Constants::TypeDamage::PHYSICAL,
                                                         .m_from_object = &Owner()});
    m_gun_slot = Owner().Find(m_slot_path);
    if (m_gun_slot) m_gun = m_gun_slot->GetInChildren<AbstractGun>();
}

void AutoGunner::OnEnable() {
    // A target from before the pause must not be aimed at again.
    m_enemy_target = nullptr;
    StopRoutines();
    if (m_gun) Run(KeepSearching());
}

void AutoGunner::OnFrame() {
    if (!m_gun) return;
    if (!m_enemy_target) {
        m_mount.TurnLevel(*m_gun_slot);
    } else if (m_mount.TakeAim(*m_gun_slot, Owner(), m_enemy_target->Position(), Owner().IsMirrored())) {
        // May be called on consecutive frames; a gun such as Firearm spaces the shots by its own
        // cooldown.
        m_gun->Shoot(m_damage_box);
    }
}
