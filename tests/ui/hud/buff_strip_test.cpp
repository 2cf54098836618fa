/*
 * Checks the strip of buff icons against the player's real BuffManager. The strip learns of the
 * manager through an event and gives its slots to the buffs in the order they were added. The
 * tests read each slot's icon, and the fill of its Green child for the share of time left. One has
 * the strip ready before the buffs start, the other makes it afterwards.
 */
#include "core/events.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "platform/resources/catalogue.h"
#include "platform/widgets/image.h"
#include "support/arena_test.h"

namespace {

class BuffStrip : public ArenaTest {
protected:
    /// Stan in the arena, and a strip of two slots that his manager has found.
    void EnterWithStrip() {
        Enter();
        MakeStrip();
        Wait(1.1);
    }

    /// The strip of two slots, on a canvas of its own.
    void MakeStrip() {
        // Taking away slots 2 to 6 leaves 0 and 1, so a third buff has no place.
        m_strip = &Make(R"(
components: { Canvas: {} }
children:
  Buffs:
    base: Prefabs/Hud/Buffs
    children: { Panel/Slot2: remove, Panel/Slot3: remove, Panel/Slot4: remove, Panel/Slot5: remove, Panel/Slot6: remove })");
    }

    static BuffManager& Manager() { return *Stats().Owner().Get<BuffManager>(); }
    static Buff& Find(std::string_view name) { return *Catalogue::Find<Buff>(name); }
    Image& Icon(int slot) const { return m_strip->Require<Image>("Buffs/Panel/Slot" + std::to_string(slot)); }
    Image& Green(int slot) const {
        return m_strip->Require<Image>("Buffs/Panel/Slot" + std::to_string(slot) + "/Green");
    }

    // Null until MakeStrip has run; the slot accessors need it.
    Object* m_strip = nullptr;
};

TEST_F(BuffStrip, ShowsEachBuffInItsSlotWithTheTimeLeftAndFadesItOutAtTheEnd) {
    EnterWithStrip();
    Buff& speed = Find("Buffs/Speed");    // 8 s
    Buff& money = Find("Buffs/Money2x");  // 30 s
    EXPECT_FALSE(Icon(0).IsEnabled());

    Manager().AddBuff(&speed);
    Manager().AddBuff(&money);
    Wait(4);
    EXPECT_EQ(Icon(0).GetImage(), speed.Icon());
    EXPECT_EQ(Icon(1).GetImage(), money.Icon());
    // After 4 s, 4 of 8 s are left of the speed buff and 26 of 30 s of the money buff.
    EXPECT_NEAR(Green(0).FillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(Green(1).FillAmount(), 26.0f / 30, 0.01f);

    Manager().AddBuff(&speed);
    Frames(1);
    EXPECT_NEAR(Green(0).FillAmount(), 1, 0.01f) << "a restart fills its bar again";

    // Just past the end of the restarted 8 s: the green bar goes at once, while the icon stays to
    // fade.
    Wait(8.05);
    EXPECT_FALSE(Green(0).IsEnabled());
    EXPECT_TRUE(Icon(0).IsEnabled());
    // About 0.3 s after the end the icon is part way through its fade, and 0.3 s later it is gone.
    Wait(0.25);
    EXPECT_GT(Icon(0).GetColor().a, 0.1f);
    EXPECT_LT(Icon(0).GetColor().a, 0.9f);
    Wait(0.3);
    EXPECT_FALSE(Icon(0).IsEnabled());
    // Opacity is back at full once the icon is off, so the slot's next buff does not start out
    // transparent.
    EXPECT_EQ(Icon(0).GetColor().a, 1);
    EXPECT_TRUE(Icon(1).IsEnabled());
}

TEST_F(BuffStrip, TakesUpTheBuffsThatRanBeforeItsManagerWasHeardAndLeavesOutThoseBeyondItsSlots) {
    Enter();
    Manager().AddBuff(&Find("Buffs/Speed"));
    Manager().AddBuff(&Find("Buffs/Money2x"));
    Manager().AddBuff(&Find("Buffs/Armour"));
    MakeStrip();
    Frames(1);
    // The buffs are running, but the strip has not yet been told of their manager, so it shows
    // nothing.
    EXPECT_FALSE(Icon(0).IsEnabled());
    events::BuffManager.Broadcast(&Manager());
    EXPECT_EQ(Icon(0).GetImage(), Find("Buffs/Speed").Icon());
    EXPECT_EQ(Icon(1).GetImage(), Find("Buffs/Money2x").Icon());
    // The third buff must neither add a slot nor push out the first two.
    EXPECT_EQ(m_strip->Require("Buffs/Panel").Children().size(), 2u);
}

}  // namespace
