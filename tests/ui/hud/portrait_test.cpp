/*
 * Checks which face picture a health bar shows for the character stored for its player, and that
 * the faces differ between characters. Pictures are compared by pointer with the one that the
 * character's item holds.
 */
#include <algorithm>

#include "core/items/body_item.h"
#include "platform/resources/catalogue.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "support/engine_test.h"

namespace {

using Portrait = EngineTest;

TEST_F(Portrait, EachHealthBarShowsTheFaceOfTheCharacterThatItsPlayerBrings) {
    struct Case {
        const char* one;
        const char* two;
        const char* face_one;
        const char* face_two;
    };
    // A null name leaves the setting unset. That, an unknown name and a path that leads out of the
    // characters' folder all fall back to STAN.
    for (const Case c : {Case{nullptr, nullptr, "STAN", "STAN"},
                         {"ROSA", "VOLTA", "ROSA", "VOLTA"},
                         {"BRICK", nullptr, "BRICK", "STAN"},
                         {"NOBODY", "../Weapons/Knife", "STAN", "STAN"}}) {
        // Each row needs a fresh start: the third stores nothing for player two and expects STAN,
        // not the VOLTA of the row before.
        Restart();
        if (c.one) Settings::SetString("CHARACTER_SELECTED", c.one);
        if (c.two) Settings::SetString("CHARACTER_SELECTED_2", c.two);
        Object& hud = Make(R"(
components: { Canvas: {} }
children:
  One: { base: Prefabs/Hud/HealthBar }
  Two:
    base: Prefabs/Hud/HealthBar
    children: { Portrait: { components: { PlayerPortrait: { m_type_player: PLAYERTWO } } } })");
        const Picture* one = hud.Require<Image>("One/Portrait").GetImage();
        const Picture* two = hud.Require<Image>("Two/Portrait").GetImage();
        EXPECT_EQ(one, BodyItem::Find(c.face_one)->Portrait()) << c.face_one;
        EXPECT_EQ(two, BodyItem::Find(c.face_two)->Portrait()) << c.face_two;
        // Two missing pictures would also compare equal above, so one must be shown to exist.
        EXPECT_NE(one, nullptr);
    }
}

TEST_F(Portrait, EveryCharacterHasAFaceOfHisOwn) {
    std::vector<const Picture*> faces;
    for (const std::string& name : Catalogue::List("Items/Body", ".yaml")) {
        const BodyItem& character = *Catalogue::Find<BodyItem>(name);
        if (character.IsHide()) continue;  // the network's own test figures
        ASSERT_NE(character.Portrait(), nullptr) << name;
        // Only the faces gathered so far are searched, which is enough to find a pair that shares
        // one.
        EXPECT_EQ(std::count(faces.begin(), faces.end(), character.Portrait()), 0) << name;
        faces.push_back(character.Portrait());
    }
}

}  // namespace
