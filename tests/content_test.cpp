#include "platform/animation/animator.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "support/engine_test.h"

namespace {

class Content : public EngineTest {
protected:
    template <class T>
    static std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> all;
        for (const std::string& name : Catalogue::List(folder, ".yaml")) {
            try {
                if (const T* asset = Catalogue::Find<T>(name)) {
                    all.push_back(asset);
                } else {
                    ADD_FAILURE() << name << " is not a " << TypeName<T>();
                }
            } catch (const AssetError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        return all;
    }

    static void ExpectEventsAreHeard(const Object& object, const std::string& file) {
        for (const auto& child : object.Children()) {
            if (child->IsSwitchedOn()) ExpectEventsAreHeard(*child, file);
        }
        const Animator* animator = object.Get<Animator>();
        if (!animator) return;
        for (const Clip& clip : animator->States().All()) {
            for (const auto& event : clip.m_events.m_keys) {
                Cues cues(event.m_value, Cues::Mode::OnlyFind);
                for (const auto& component : object.Components()) component->ListCues(cues);
                EXPECT_TRUE(cues.Found()) << file << ": nothing on " << object.Name() << " hears " << event.m_value;
            }
        }
    }
};

TEST_F(Content, EveryTemplateLoadsAndHearsItsAnimationEvents) {
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const Template* source : LoadAll<Template>(folder)) {
            // A rig is only the look of something, and the tests' own scenes use rigs as dummies.
            const std::string& name = source->ResourceName();
            const bool is_fixture = Catalogue::PathOf(name + ".yaml")->find("/test_assets/") != std::string::npos;
            if (!is_fixture && !name.starts_with("Prefabs/Rigs/")) ExpectEventsAreHeard(*source->Build(), name);
        }
    }
}

TEST_F(Content, EveryItemAndAnimationLoads) {
    LoadAll<Asset>("Items");
    EXPECT_FALSE(LoadAll<Clips>("Animations").empty());
}

}  // namespace
