/*
 * Two writers share one image: the Reload routine while the weapon reloads, and OnFrame, which
 * shows the magazine the rest of the time. The manager's IsReload decides whose turn it is, and
 * m_is_reload remembers whether the bar is still painted as reloading.
 */
#include "ui/hud/reload_bar_manager.h"

#include "core/events.h"
#include "core/weapons/weapon_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

namespace {

constexpr Color kReloading{1, 0, 0, 1};
constexpr Color kLoaded{1, 1, 1, 1};

}  // namespace

void AbstractReloadBar::OnCreate() { m_reload = &Owner().Require<Image>("ImageReload"); }

void AbstractReloadBar::OnEnable() {
    WhileEnabled(events::ReloadWeapons.Listen(
        [this](float time, Constants::TypePlayer type_player) { ReloadWeapons(time, type_player); }));
}

// While the weapon manager reloads, the bar is the animation's.
void AbstractReloadBar::OnFrame() {
    const AbstractWeaponManager* manager = Manager();
    // Writing the magazine's fill here during a reload would overwrite the animation's progress.
    if (!manager || manager->IsReload()) return;
    if (m_is_reload) {
        // The reload is over but the animation is not. A stopped routine never reaches its own
        // Paint(false), so the colour is put back here.
        StopRoutine(m_coroutine);
        Paint(false);
    }
    m_reload->SetFillAmount(MagazineFill());
}

void AbstractReloadBar::ReloadWeapons(float time, Constants::TypePlayer type_player) {
    if (Hears(type_player)) m_coroutine = Run(Reload(time));
}

Routine AbstractReloadBar::Reload(float time) {
    Paint(true);
    // For a reload of 2 s, 0.5 s gone fills a quarter. A time of zero skips the loop and leaves
    // the bar as loaded.
    for (float elapsed = 0; elapsed < time; co_await NextFrame{}) {
        elapsed += Time::Delta();
        m_reload->SetFillAmount(FillOf(elapsed, time));
    }
    Paint(false);
}

void AbstractReloadBar::Paint(bool is_reload) {
    m_reload->SetColor(is_reload ? kReloading : kLoaded);
    m_is_reload = is_reload;
}

void ReloadBarManager::Describe(Fields& fields) { fields("m_type_player", m_type_player); }

void ReloadBarManager::OnStart() {
    Run(WaitForPlayer([this] {
        m_weapon_manager = m_type_player == Constants::TypePlayer::PLAYERONE ? WeaponManager::m_weapon_mg_one
                                                                             : WeaponManager::m_weapon_mg_two;
        return m_weapon_manager != nullptr;
    }));
}

const AbstractWeaponManager* ReloadBarManager::Manager() const { return m_weapon_manager; }

float ReloadBarManager::MagazineFill() const {
    // OnFrame asks for the fill after Manager() has proved non-null, and this line relies on that.
    // A count of 12 with a base of 30 gives 0.4.
    const StatValue* magazine = m_weapon_manager->GetCurrMagazine();
    return magazine ? FillOf(magazine->CurrValue(), magazine->BaseValue()) : 0;
}
