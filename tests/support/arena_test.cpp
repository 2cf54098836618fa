/*
 * Prepares arena tests: stores weapons and ammunition in the settings, loads the scene and places
 * dummies whose damage is recorded in m_hits.
 */
#include "support/arena_test.h"

#include "platform/services/settings.h"

void ArenaTest::Enter() {
    LoadScene("arena");
    Wait(1.1);
}

void ArenaTest::EnterWithMip350(int loaded, int reserve) {
    // Stored before Enter, so that the scene loads with these values in place.
    StoreLoadout({"MIP350", "null", "Knife"});
    Settings::SetInt("pl_1MIP350magazine", loaded);
    Settings::SetInt("pl_1ammo_smg", reserve);
    Enter();
}

void ArenaTest::StoreLoadout(const std::array<std::string_view, 3>& names) {
    const StoredLoadout stored(Constants::TypePlayer::PLAYERONE);
    for (int slot = 0; const std::string_view name : names) Settings::SetString(stored.NameKey(slot++), name);
}

Object& ArenaTest::AddDummy(Vec2 position) {
    Object& dummy = Place("Prefabs/Arena/Dummy", position);
    // Kept in the fixture, since the listening ends with its Subscription.
    m_subscriptions.push_back(
        dummy.Get<TakeDamage>()->DelegateOnDamage.Listen([this](const DamageBox& hit) { m_hits.push_back(hit); }));
    return dummy;
}
