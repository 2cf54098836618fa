/*
 * Checks that a path made of child names leads back to the same object when siblings share a name.
 * Step writes a child's part of the path, and Find follows such parts down from a root.
 */
#include "platform/network/scene_path.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"

namespace {

TEST(ScenePath, TellsApartSiblingsOfOneNameByTheirOrderAndFindsEachAgain) {
    Object scene("scene");
    Object& level = scene.AddChild("Level");
    Object& first = level.AddChild("Barrel");
    level.AddChild("Mine");
    Object& second = level.AddChild("Barrel");
    Object& third = level.AddChild("Barrel");
    Object& lid = third.AddChild("Lid");

    EXPECT_EQ(ScenePath::Step(level, first), "Barrel");
    // The number counts earlier siblings of the same name only, so the "Mine" in between does not
    // matter.
    EXPECT_EQ(ScenePath::Step(level, second), "Barrel#1");
    EXPECT_EQ(ScenePath::Step(level, third), "Barrel#2");
    EXPECT_EQ(ScenePath::Find(scene, "Level/Barrel"), &first);
    EXPECT_EQ(ScenePath::Find(scene, "Level/Barrel#1"), &second);
    EXPECT_EQ(ScenePath::Find(scene, "Level/Barrel#2/Lid"), &lid);
    // "#0" is refused because the first sibling is written without a number, which leaves one
    // spelling for each object.
    for (const char* wrong : {"Level/Barrel#3", "Level/Barrel#0", "Level/Barrel#", "Level/Barrel#1x", "Level/Barrel#-1",
                              "Level/Crate", "Level/Barrel#99999999999"}) {
        EXPECT_EQ(ScenePath::Find(scene, wrong), nullptr) << wrong;
    }
}

}  // namespace
