/*
 * Runs a timed whirl: Attack starts one routine that shows the knives, keeps turning their common
 * parent, and hides them early enough for the fade to fall within the turn.
 */
#include "core/super_weapons/super_knife_manager.h"

#include "core/super_weapons/super_knife_damage.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kSpinSeconds = 15;
constexpr float kDegreesPerSecond = -600;

}  // namespace

void SuperKnifeManager::OnCreate() {
    SuperWeaponManager::OnCreate();
    m_weapons = Owner().Find("Weapons");
    for (const char* path : {"Weapons/Knife_1", "Weapons/Knife_2", "Weapons/Knife_3", "Weapons/Knife_4"}) {
        if (auto* knife = Owner().Find<SuperKnifeDamage>(path)) m_knives.emplace_back(knife);
    }
}

void SuperKnifeManager::OnEnable() {
    SuperWeaponManager::OnEnable();
    for (SuperKnifeDamage* knife : m_knives) knife->Owner().SetActive(false);
}

void SuperKnifeManager::Attack() {
    // Two spins at once would both turn the same parent, so a new attack replaces the running one.
    StopRoutines();
    if (m_weapons) Run(Spin());
}

Routine SuperKnifeManager::Spin() {
    for (SuperKnifeDamage* knife : m_knives) knife->Show();
    // The fade comes out of the 15 seconds: both turns together last kSpinSeconds.
    co_await TurnFor(kSpinSeconds - SuperKnifeDamage::kFadeSeconds);
    for (SuperKnifeDamage* knife : m_knives) knife->Hide();
    co_await TurnFor(SuperKnifeDamage::kFadeSeconds);
}

Routine SuperKnifeManager::TurnFor(float real_seconds) {
    // The length is measured on the real clock, the angle by Time::Delta.
    for (Tween time(real_seconds, Tween::Clock::Real); time.Advance(); co_await NextFrame{}) {
        m_weapons->Turn(kDegreesPerSecond * Time::Delta());
    }
}
