/*
 * Checks what an ammo box gives to one player or two. Each test arms the players with chosen
 * weapons and empty pools, then uses BoxUnder to lay a box and move a player onto it. The outcome
 * is read in three places: the texts shown, the reserves in the pools, and whether the box is
 * still active. The fixture listens for texts from its construction on, so a test that goes
 * through several boxes clears them in between.
 */
#include "level/pickups/ammo_box.h"

#include "core/weapons/weapon_manager.h"
#include "support/two_rooms_test.h"

namespace {

using Constants::TypePlayer;

/// The players stand at (12, 8) and (13.2, 8); a box lies out of their reach until one of them walks onto it.
class AmmoBoxes : public TwoRoomsTest {
protected:
    // Four units from player one's starting place, so that a box does nothing until a test moves
    // someone there.
    static constexpr Vec2 kBox{12, 4};

    AmmoBoxes() {
        // The text arrives as a view, so it is copied into a string that can be kept after the
        // call.
        m_subscriptions.push_back(
            events::TxGL.Listen([this](Vec2, std::string_view text) { m_texts.emplace_back(text); }));
    }

    void EnterWith(bool two_players) {
        Constants::IS_TWO_PLAYER = two_players;
        Enter();
    }

    static WeaponManager& Weapons(TypePlayer player) {
        return *(player == TypePlayer::PLAYERONE ? WeaponManager::GetWeaponMG_ONE() : WeaponManager::GetWeaponMG_TWO());
    }

    /// Arms a player with these weapons, by slot, and empties his pools.
    static void Arm(TypePlayer player, const std::array<std::string_view, 3>& names) {
        // An empty name puts nullptr into the slot, so nothing from an earlier arming remains. The
        // pools are emptied last, so that Reserve later shows just what the box gave.
        WeaponManager& weapons = Weapons(player);
        for (int slot = 0; slot < 3; ++slot) {
            weapons.AddWeapons(slot, names[slot].empty() ? nullptr : WeaponItem::Find(names[slot]), false);
        }
        for (const StatType pool : {StatType::AMMO_PISTOL, StatType::AMMO_RIFLE, StatType::AMMO_SMG}) {
            weapons.GetStat(pool)->SetCurrValue(0);
        }
    }

    static float Reserve(TypePlayer player, StatType pool) { return Weapons(player).GetStat(pool)->CurrValue(); }

    // The box lies free for two frames before the player is put on it, so the touch begins while
    // the box is already in place. The reference returned lets a test see whether the box was used
    // up.
    Object& BoxUnder(TypePlayer player) {
        Object& box = Place("Prefabs/Bonus/AmmoBox", kBox);
        Frames(2);
        Weapons(player).Owner().SetPosition(kBox);
        Frames(3);
        return box;
    }

    std::vector<std::string> m_texts;
};

TEST_F(AmmoBoxes, FillEveryFirearmSlotAndSayWhatEachGot) {
    struct Case {
        std::array<std::string_view, 3> slots;
        std::string text;
        float pistol, rifle;
    };
    // The box serves slots, not pools: two pistols add 100 twice to the same pool and show two
    // lines, and Mulcher and ARG-15 together bring 240 rifle rounds. A knife or an empty slot adds
    // neither rounds nor a line.
    for (const Case& c : {Case{{"Bulldog", "", "ARG-15"}, "PISTOL + 100\nRIFLE + 120\n", 100, 120},
                          Case{{"Bulldog", "Ps_7", "Knife"}, "PISTOL + 100\nPISTOL + 100\n", 200, 0},
                          Case{{"Mulcher", "Knife", "ARG-15"}, "RIFLE + 120\nRIFLE + 120\n", 0, 240}}) {
        SCOPED_TRACE(c.text);
        EnterWith(false);
        Arm(TypePlayer::PLAYERONE, c.slots);
        const Object& box = BoxUnder(TypePlayer::PLAYERONE);
        EXPECT_EQ(m_texts, std::vector{c.text});
        EXPECT_EQ(Reserve(TypePlayer::PLAYERONE, StatType::AMMO_PISTOL), c.pistol);
        EXPECT_EQ(Reserve(TypePlayer::PLAYERONE, StatType::AMMO_RIFLE), c.rifle);
        EXPECT_FALSE(box.IsActive());
        m_texts.clear();
    }
}

TEST_F(AmmoBoxes, NeverFillBeyondAPoolsCapacity) {
    EnterWith(false);
    Arm(TypePlayer::PLAYERONE, {"ARG-15", "Triad", "Mulcher"});
    // Room is left for 150 rounds, while ARG-15 and Mulcher alone would bring 240, so the pool has
    // to stop at its maximum.
    Weapons(TypePlayer::PLAYERONE).GetStat(StatType::AMMO_RIFLE)->SetCurrValue(Constants::MAX_AMMO_RIFLE - 150);
    BoxUnder(TypePlayer::PLAYERONE);
    EXPECT_EQ(Reserve(TypePlayer::PLAYERONE, StatType::AMMO_RIFLE), Constants::MAX_AMMO_RIFLE);
}

TEST_F(AmmoBoxes, WaitForAPlayerWhoCarriesAFirearm) {
    EnterWith(false);
    Arm(TypePlayer::PLAYERONE, {"Knife", "", ""});
    const Object& box = BoxUnder(TypePlayer::PLAYERONE);
    EXPECT_TRUE(m_texts.empty());
    EXPECT_TRUE(box.IsActive());

    Arm(TypePlayer::PLAYERONE, {"Knife", "Hornet", ""});
    // The player steps off and on again, so that the second try is a new touch and does not rest
    // on the one that was refused.
    Weapons(TypePlayer::PLAYERONE).Owner().SetPosition({12, 8});
    Frames(3);
    Weapons(TypePlayer::PLAYERONE).Owner().SetPosition(kBox);
    Frames(3);
    EXPECT_EQ(m_texts, std::vector<std::string>{"SMG + 120\n"});
    EXPECT_EQ(Reserve(TypePlayer::PLAYERONE, StatType::AMMO_SMG), 120);
    EXPECT_FALSE(box.IsActive());
}

TEST_F(AmmoBoxes, ServeBothPlayersWhoeverTouchesItUnlessPlayerOneCannotUseIt) {
    EnterWith(true);
    Arm(TypePlayer::PLAYERONE, {"Bulldog", "", ""});
    Arm(TypePlayer::PLAYERTWO, {"ARG-15", "", ""});
    // Player two does the touching, yet player one's text comes first and both are served.
    const Object& shared = BoxUnder(TypePlayer::PLAYERTWO);
    EXPECT_EQ(m_texts, (std::vector<std::string>{"PISTOL + 100\n", "RIFLE + 120\n"}));
    EXPECT_EQ(Reserve(TypePlayer::PLAYERONE, StatType::AMMO_PISTOL), 100);
    EXPECT_EQ(Reserve(TypePlayer::PLAYERTWO, StatType::AMMO_RIFLE), 120);
    EXPECT_FALSE(shared.IsActive());

    m_texts.clear();
    Arm(TypePlayer::PLAYERONE, {"Knife", "", ""});
    Arm(TypePlayer::PLAYERTWO, {"ARG-15", "", ""});
    // Player two still stands at the box's place from the first half. He is moved away so that the
    // next box is not laid under his feet.
    Weapons(TypePlayer::PLAYERTWO).Owner().SetPosition({16, 8});
    const Object& refused = BoxUnder(TypePlayer::PLAYERTWO);
    // With only a knife in player one's hands the box serves nobody, even though player two has a
    // rifle and is the one who touches it; it stays for later.
    EXPECT_TRUE(m_texts.empty());
    EXPECT_EQ(Reserve(TypePlayer::PLAYERTWO, StatType::AMMO_RIFLE), 0);
    EXPECT_TRUE(refused.IsActive());
}

}  // namespace
