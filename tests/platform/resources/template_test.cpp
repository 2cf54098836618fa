/*
 * Writes small YAML templates to a temporary folder, restarts the engine so that it finds them,
 * and checks the objects or the errors that come out. Sample supplies the fields that the YAML
 * sets, and Case.yaml is written anew for each case beside a fixed Base.yaml.
 */
#include <gmock/gmock.h>

#include "platform/resources/fields.h"
#include "support/engine_test.h"

/// Has one field of each kind.
class Sample : public Component {
public:
    enum class Gait { WALK, FastRun };

    void Describe(Fields& fields) override {
        fields("speed", m_speed);
        fields("count", m_count);
        fields("gait", m_gait);
        fields("color", m_color);
        fields("friend", m_friend);
        fields("spawns", m_spawns);
    }

    float m_speed = 1;
    int m_count = 1;
    Gait m_gait = Gait::WALK;
    Color m_color;
    Handle<Sample> m_friend;
    const Template* m_spawns = nullptr;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        m_registry.Add<Sample>();
        m_options.m_extra_asset_folders.push_back(m_assets.Path());
        // Base names Case in spawns while the first test builds Case on Base. Such a reference may
        // go in a circle, unlike a base, which fails with "contains itself".
        m_assets.Write("Base.yaml", R"(
components: { Sample: { speed: 2, count: 3, spawns: Case } }
children:
  Hat: {}
  Arm: { children: { Hand: { components: { Sample: {} } } } })");
    }

    Object& PlaceCase(std::string_view yaml) {
        m_assets.Write("Case.yaml", yaml);
        Restart();
        return Place("Case");
    }

    TemporaryFolder m_assets;
};

TEST_F(TemplateTest, OverridesItsBaseFieldByFieldAndFindsReferences) {
    // speed becomes 5, count stays 3 from Base, and Hat is dropped. The key Arm/Hand reaches a
    // grandchild that Base made, and the / in its friend leads back to the top object.
    Object& object = PlaceCase(R"(
base: Base
components: { Sample: { speed: 5, gait: fast_run, friend: Arm/Hand } }
children:
  Hat: remove
  Arm/Hand: { components: { Sample: { friend: /, color: "#ff000000" } } })");
    const Sample& top = *object.Get<Sample>();
    EXPECT_EQ(top.m_speed, 5);
    EXPECT_EQ(top.m_count, 3);
    // The YAML spelling fast_run finds the enumerator FastRun.
    EXPECT_EQ(top.m_gait, Sample::Gait::FastRun);
    EXPECT_EQ(top.m_spawns, object.Origin());
    EXPECT_EQ(top.m_friend->m_friend.Get(), &top);
    EXPECT_EQ(top.m_friend->m_color, (Color{1, 0, 0, 0}));
    EXPECT_FALSE(object.Find("Hat"));
}

TEST_F(TemplateTest, AMistakeIsReportedWithFileAndLine) {
    struct Case {
        const char* second_line;
        const char* problem;
    };
    for (const Case c : {Case{"components: { Nonsense: {} }", "unknown component"},
                         {"components: { Sample: { sped: 1 } }", "unknown field"},
                         {"components: { Sample: { speed: 1, speed: 2 } }", "duplicate key"},
                         {"components: { Sample: { count: 1.5 } }", "a whole number"},
                         {"components: { Sample: { speed: [1] } }", "a single value"},
                         {"components: { Sample: { gait: SWIM } }", "one of WALK FastRun"},
                         {"components: { Sample: { friend: Nobody } }", "there is no object"},
                         {"components: { Sample: { spawns: ../Base } }", "there is no Template"},
                         {"children: { Inner: { base: Case } }", "contains itself"},
                         {"children: { Arm/Hand: {} }", "there is no child"},
                         {"layer: Nowhere", "unknown layer"},
                         {"position: [1, 2", ""}}) {
        EXPECT_THAT([&] { PlaceCase(std::string("tag: First\n") + c.second_line); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("Case.yaml:2: "), testing::HasSubstr(c.problem))))
            << c.second_line;
    }
}
