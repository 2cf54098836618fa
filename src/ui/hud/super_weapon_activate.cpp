/*
 * Damage events fill the gauge up to m_max_damage, and a press on the full gauge broadcasts the
 * shot, empties it and starts the cooldown. OnFrame runs the cooldown down, and Damage ignores
 * hits until it has ended. SuperWeaponFull skips both the filling and the cooldown. Whatever
 * changes m_curr_damage calls UpdateDisplay afterwards, since OnFrame does not redraw.
 */
#include "ui/hud/super_weapon_activate.h"

#include <algorithm>

#include "core/events.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

namespace {

/// Seconds after a shot in which damage is not counted.
constexpr float kCooldown = 10;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

// 2000 points more every second level.
float SuperWeaponActivate::MaxDamageFor(int level, float set_size) {
    constexpr int kLastSized = 7;
    constexpr float kPointsPerPair = 2000;
    if (level < 0 || level > kLastSized) return set_size;
    // Whole division pairs the levels: 0 and 1 give 2000, 2 and 3 give 4000, 6 and 7 give 8000.
    // Level 8 has already returned set_size.
    const int pairs_below = level / 2;
    return static_cast<float>(pairs_below + 1) * kPointsPerPair;
}

void SuperWeaponActivate::Describe(Fields& fields) {
    fields("m_max_damage", m_max_damage);
    fields("m_type_player", m_type_player);
}

void SuperWeaponActivate::Damage(float damage) {
    // Damage during the cooldown is dropped, not saved up for later.
    if (m_cooldown > 0) return;
    // The cap makes a full gauge exactly equal to m_max_damage, which Fire and UpdateDisplay
    // compare against.
    m_curr_damage = std::min(m_max_damage, m_curr_damage + damage);
    UpdateDisplay();
}

void SuperWeaponActivate::SuperWeaponFull() {
    m_cooldown = 0;
    m_curr_damage = m_max_damage;
    UpdateDisplay();
}

void SuperWeaponActivate::SuperWeaponIconUpdate(Constants::TypePlayer type_player, const Picture* icon) {
    // The icon event names its player, unlike the damage event, so a gauge can pass over the other
    // player's picture.
    if (type_player == m_type_player) m_image_weapon->SetImage(icon);
}

void SuperWeaponActivate::OnCreate() {
    m_button_super_weapon_activate = &Owner().Require<Button>("ButtonSuperWeaponActivate");
    m_image_weapon = &Owner().Require<Image>("ButtonSuperWeaponActivate");
    m_image_red = &Owner().Require<Image>("Red");
    WhileAlive(m_button_super_weapon_activate->Clicked.Listen([this] { Fire(); }));
}

void SuperWeaponActivate::OnEnable() {
    WhileEnabled(events::Dmg.Listen([this](float damage) { Damage(damage); }));
    WhileEnabled(events::SuperWeaponFull.Listen([this] { SuperWeaponFull(); }));
    WhileEnabled(events::SuperWeaponIconUpdate.Listen(
        [this](Constants::TypePlayer type_player, const Picture* icon) { SuperWeaponIconUpdate(type_player, icon); }));
}

// Every level begins with a full gauge.
void SuperWeaponActivate::OnStart() {
    m_number_curr_scene = NumberIn(World::SceneName());
    // The configured size goes in as the fallback and is replaced by the result, so this comes
    // before the gauge is filled to it.
    m_max_damage = MaxDamageFor(m_number_curr_scene, m_max_damage);
    m_curr_damage = m_max_damage;
    UpdateDisplay();
}

void SuperWeaponActivate::OnFrame() {
    // The last step may end a little below zero, which the tests for more than zero treat as
    // finished.
    if (m_cooldown > 0) m_cooldown -= Time::Delta();
}

void SuperWeaponActivate::Fire() {
    if (m_curr_damage < m_max_damage) return;
    events::SuperWeaponActivate.Broadcast(m_type_player, m_number_curr_scene);
    m_curr_damage = 0;
    m_cooldown = kCooldown;
    UpdateDisplay();
}

void SuperWeaponActivate::UpdateDisplay() {
    // The red image covers the part still missing: 500 of 2000 points leave it 0.75 full.
    m_image_red->SetFillAmount(1 - FillOf(m_curr_damage, m_max_damage));
    m_image_weapon->SetAlpha(m_curr_damage >= m_max_damage ? 1 : kDimmedAlpha);
}
