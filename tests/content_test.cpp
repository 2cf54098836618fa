#include <fmt/core.h>

#include <set>

#include "core/services/language_game.h"
#include "platform/animation/animator.h"
#include "platform/graphics/font.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/services/settings.h"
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

TEST_F(Content, EveryLanguageHasEveryTextOfEnglishInLettersOfTheFont) {
    std::map<std::string, std::set<std::string>> languages_of_area;
    for (const std::string& name : Catalogue::List("Json/Language", ".json")) {
        if (Catalogue::PathOf(name + ".json")->find("/test_assets/") != std::string::npos) continue;
        const std::size_t slash = name.rfind('/');
        languages_of_area[name.substr(0, slash)].insert(name.substr(slash + 1));
    }
    EXPECT_FALSE(languages_of_area.empty());

    using enum SystemLanguage;
    for (const auto& [area, languages] : languages_of_area) {
        const auto read = [](const std::string& file) {
            std::optional<Settings::Values> texts = Settings::Parse(Catalogue::ReadText(file).value_or(""));
            EXPECT_TRUE(texts) << file << " is no JSON object";
            return texts.value_or(Settings::Values{});
        };
        const Settings::Values english = read(fmt::format("{}/{}.json", area, NameOf(English)));
        for (const SystemLanguage language : {English, Russian, German, Spanish, Portuguese}) {
            const std::string file = fmt::format("{}/{}.json", area, NameOf(language));
            if (!languages.contains(std::string(NameOf(language)))) {
                ADD_FAILURE() << file << " is missing";
                continue;
            }
            const Settings::Values texts = read(file);
            for (const auto& [key, text] : english) {
                EXPECT_TRUE(texts.contains(key)) << file << " has no text for \"" << key << '"';
            }
            for (const auto& [key, value] : texts) {
                std::string text = std::get_if<std::string>(&value) ? std::get<std::string>(value) : "";
                std::erase(text, '\n');
                EXPECT_TRUE(font::HasLetters(text)) << file << ", \"" << key << "\": a letter that the font lacks";
            }
        }
    }
}

}  // namespace
