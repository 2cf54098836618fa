/*
 * Checks when the player can be hurt, how he dies and revives, and which characters count as
 * player one or two. Damage comes from script lines or from direct calls, and its effects are read
 * from his stats and from two global events whose arguments the fixture records. Timing matters
 * throughout, since he cannot be hurt for a while after he appears or revives.
 */
#include <gmock/gmock.h>

#include "core/events.h"
#include "core/items/body_item.h"
#include "platform/animation/animator.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "support/arena_test.h"

namespace {

using Constants::ObjectDamage;
using Constants::TypePlayer;
using testing::ElementsAre;

class PlayerDamage : public ArenaTest {
protected:
    std::vector<std::pair<float, std::string>> m_texts;
    std::vector<TypePlayer> m_deaths;
    // Members are destroyed in reverse order, so both subscriptions end before the vectors that
    // their handlers write to. Keep them declared after the vectors.
    Subscription m_on_text =
        events::TxR.Listen([this](Vec2 at, std::string_view text) { m_texts.emplace_back(at.y, text); });
    Subscription m_on_death = events::DestroyPlayer.Listen([this](TypePlayer who) { m_deaths.push_back(who); });
};

TEST_F(PlayerDamage, SparesHimAtFirstAndFromHisOwnSide) {
    LoadScene("arena");
    // The hit at 0.4 falls within the protection at the start. By 0.6 it has run out, so the next
    // hit is ignored because of its ENEMY mark alone.
    Play("wait 0.4\n hurt Stan 10\n wait 0.2");
    Player().Get<TakeDamage>()->Damage({.m_damage = 10, .m_object_damage = ObjectDamage::ENEMY});
    EXPECT_EQ(Stats().m_health.CurrValue(), 100);

    Stats().m_armor.SetBaseValue(4);
    Player().Get<TakeDamage>()->Damage(
        {.m_damage = 10, .m_object_damage = ObjectDamage::PLAYER, .m_is_critical_damage = true});
    EXPECT_EQ(Stats().m_health.CurrValue(), 94);
    // Armour 4 turns 10 damage into 6, shown at height 2, with the critical mark half a unit
    // above. The two ignored hits left no text.
    EXPECT_THAT(m_texts, ElementsAre(std::pair{2.0f, "6"}, std::pair{2.5f, "CRIT"}));
}

TEST_F(PlayerDamage, KillsOnceAndHeLiesStillUntilHisOwnRevival) {
    Enter();
    // The second hit lands on a dead player and must not report another death. RestartLife 1 is
    // not meant for him, so he stays down although the walking axis is held.
    Play("hurt Stan 100\n hurt Stan 5\n axis Horizontal 1\n send RestartLife 1\n wait 1");
    EXPECT_THAT(m_deaths, ElementsAre(TypePlayer::PLAYERONE));
    EXPECT_EQ(Player().Get<Animator>()->State(), "Dead");
    EXPECT_EQ(Player().Position().x, 0);

    // Protection after a revival lasts about 4 seconds: a hit at 3.9 is ignored and one at 4.1
    // counts.
    Play("send RestartLife 0\n wait 3.9\n hurt Stan 10");
    EXPECT_EQ(Stats().m_health.CurrValue(), 100);
    EXPECT_GT(Player().Position().x, 1);
    Play("wait 0.2\n hurt Stan 10");
    EXPECT_EQ(Stats().m_health.CurrValue(), 90);
}

TEST_F(PlayerDamage, ACompanionJustDisappears) {
    const Object& companion = Make("components: { TakeDamage: {}, PlayerStat: { m_type_player: NPS, m_health: 5 } }");
    Play("wait 0.6\n hurt Made 5");
    EXPECT_FALSE(companion.IsActive());
    EXPECT_TRUE(m_deaths.empty());
    // An NPS stat does not register as player one, and its end raises no player death.
    EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), nullptr);
}

TEST_F(PlayerDamage, EveryCharacterHasABodyForEachPlayer) {
    for (const std::string& name : Catalogue::List(BodyItem::kFolder, ".yaml")) {
        const BodyItem& character = *Catalogue::Find<BodyItem>(name);
        Object& one = World::Instantiate(*character.GetBodyPrefab());
        Object& two = World::Instantiate(*character.GetBodyPrefab_2());
        Frames(1);
        EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), one.Get<PlayerStat>()) << name;
        EXPECT_EQ(PlayerStat::GetPlayerStat_TWO(), two.Get<PlayerStat>()) << name;
        // There is one current stat for each player, so both bodies go before the next character's
        // are made.
        one.Destroy();
        two.Destroy();
    }
}

}  // namespace
