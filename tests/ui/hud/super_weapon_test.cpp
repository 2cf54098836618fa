/*
 * Tests the super weapon buttons of two players: how large a gauge is for a level, when a press
 * fires, and how damage refills it. Damage and refills are broadcast to both gauges, while a press
 * or a new icon concerns one player. The fixture records the players whose weapon fired, so a
 * press without effect shows as a list that did not grow.
 */
#include "core/events.h"
#include "core/items/body_item.h"
#include "platform/scene/time.h"
#include "platform/widgets/image.h"
#include "support/arena_test.h"
#include "ui/hud/super_weapon_activate.h"

namespace {

using Constants::TypePlayer;

class SuperWeaponGauge : public ArenaTest {
protected:
    /// Both players' buttons, in the arena, whose name has no number: its gauges hold 2000.
    void EnterWithGauges() {
        Enter();
        m_hud = &Make(R"(
components: { Canvas: {} }
children:
  One: { base: Prefabs/Hud/SuperWeapon, position: [-300, 0] }
  Two: { base: Prefabs/Hud/SuperWeapon, position: [300, 0], components: { SuperWeaponActivate: { m_type_player: PLAYERTWO } } })");
        Frames(1);
        // The subscription is kept in a member because the listening has to outlast this function.
        m_subscriptions.push_back(
            events::SuperWeaponActivate.Listen([this](TypePlayer player, int) { m_fired.push_back(player); }));
    }

    // The red image covers what is still to be earned: 0 is a full gauge and 1 an empty one.
    float Missing(std::string_view gauge) const {
        return m_hud->Require<Image>(std::string(gauge) + "/Red").FillAmount();
    }
    // 1 stands for a weapon that is ready, 0.5 for one that was just spent.
    float IconAlpha(std::string_view gauge) const {
        return m_hud->Require<Image>(std::string(gauge) + "/ButtonSuperWeaponActivate").GetColor().a;
    }
    void Press(std::string_view gauge) { Tap(std::string(gauge) + "/ButtonSuperWeaponActivate"); }

    Object* m_hud = nullptr;
    std::vector<TypePlayer> m_fired;
    std::vector<Subscription> m_subscriptions;
};

TEST(SuperWeaponSize, GrowsWithTheLevelUpToSevenAndThenIsTheScenes) {
    struct Case {
        int level;
        float size;
    };
    // Two levels share a size and each pair adds 2000, so 5 gives 6000 and 7 gives 8000. From 8
    // on, and below 0, the second argument is returned.
    for (const Case c : {Case{0, 2000},
                         {1, 2000},
                         {2, 4000},
                         {3, 4000},
                         {5, 6000},
                         {7, 8000},
                         {8, 10000},
                         {9, 10000},
                         {12, 10000},
                         {-1, 10000}}) {
        EXPECT_EQ(SuperWeaponActivate::MaxDamageFor(c.level, 10000), c.size) << "level " << c.level;
    }
    // A different second argument proves that the 10000 above was the caller's size and not a
    // fixed cap.
    EXPECT_EQ(SuperWeaponActivate::MaxDamageFor(12, 25000), 25000);
}

TEST_F(SuperWeaponGauge, BeginsFullFiresOnceAndThenCountsNothingForTenSeconds) {
    EnterWithGauges();
    EXPECT_EQ(Missing("One"), 0);
    EXPECT_EQ(IconAlpha("One"), 1);

    Press("One");
    // The first press emptied the gauge, so this one must not fire.
    Press("One");
    EXPECT_EQ(m_fired, std::vector{TypePlayer::PLAYERONE});
    EXPECT_EQ(Missing("One"), 1);
    EXPECT_EQ(IconAlpha("One"), 0.5f);
    EXPECT_EQ(Missing("Two"), 0) << "the other player's stays full";

    // 5000 would fill a gauge of 2000 more than twice over, so an unchanged gauge means that the
    // damage was ignored.
    events::Dmg.Broadcast(5000);
    Time::SetScale(0);
    Wait(12);
    Time::SetScale(1);
    events::Dmg.Broadcast(5000);
    EXPECT_EQ(Missing("One"), 1) << "the cooldown stands still in a pause";

    Wait(10.1);
    // With the cooldown over, 1000 of 2000 leaves half missing, and a press at half does nothing.
    events::Dmg.Broadcast(1000);
    EXPECT_FLOAT_EQ(Missing("One"), 0.5f);
    Press("One");
    EXPECT_EQ(m_fired.size(), 1u);

    // The surplus over 2000 is dropped, and the gauge stops at full.
    events::Dmg.Broadcast(5000);
    EXPECT_EQ(Missing("One"), 0);
    Press("One");
    EXPECT_EQ(m_fired.size(), 2u);
}

TEST_F(SuperWeaponGauge, AnEnergyBlockEndsTheCooldownOfEveryGauge) {
    EnterWithGauges();
    Press("One");
    Press("Two");
    events::SuperWeaponFull.Broadcast();
    EXPECT_EQ(Missing("One"), 0);
    EXPECT_EQ(Missing("Two"), 0);
    Press("Two");
    EXPECT_EQ(m_fired, (std::vector{TypePlayer::PLAYERONE, TypePlayer::PLAYERTWO, TypePlayer::PLAYERTWO}));
}

TEST_F(SuperWeaponGauge, ShowsTheIconOfItsOwnPlayersSuperWeapon) {
    EnterWithGauges();
    const Picture* grenade = BodyItem::Find("STAN")->SuperWeaponIcon();
    const Picture* before = m_hud->Require<Image>("Two/ButtonSuperWeaponActivate").GetImage();
    // If both icons were the same, the checks below could not tell whose button had changed.
    ASSERT_NE(grenade, before);
    events::SuperWeaponIconUpdate.Broadcast(TypePlayer::PLAYERONE, grenade);
    EXPECT_EQ(m_hud->Require<Image>("One/ButtonSuperWeaponActivate").GetImage(), grenade);
    EXPECT_EQ(m_hud->Require<Image>("Two/ButtonSuperWeaponActivate").GetImage(), before);
}

}  // namespace
