/*
 * Loads the game's own content and reports what a player would otherwise stumble on: files that
 * don't load, animation events that nothing hears, text keys without a translation and letters
 * that the font lacks. Scenes and prefabs are built but not played. Most checks record a failure
 * and go on, so one run can list many faults. The text tests walk built scenes for their keys, or
 * compare the language files with the English ones.
 */
#include <fmt/core.h>

#include <set>

#include "core/services/language_game.h"
#include "core/services/ui_text_language.h"
#include "level/companions/activate_bro_nps.h"
#include "level/companions/monolog_nps.h"
#include "level/texts/monolog_trriger.h"
#include "platform/animation/animator.h"
#include "platform/graphics/font.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"
#include "ui/localized_text.h"

namespace {

constexpr SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::German,
                                         SystemLanguage::Spanish, SystemLanguage::Portuguese};

// The name must be one that the catalogue lists with this extension, as the path is used without a
// check.
bool IsFixture(const std::string& name, std::string_view extension) {
    return Catalogue::PathOf(name + std::string(extension))->find("/test_assets/") != std::string::npos;
}

// A file that can't be read is parsed as empty text. When parsing fails, the failure is recorded
// and an empty table returned, so the caller can go on with its other files.
Settings::Values ReadTexts(const std::string& file) {
    std::optional<Settings::Values> texts = Settings::Parse(Catalogue::ReadText(file).value_or(""));
    EXPECT_TRUE(texts) << file << " is no JSON object";
    return texts.value_or(Settings::Values{});
}

/// A text that a scene shows by its key: the folder of the table that it is looked up in, and who asks.
struct SpokenText {
    // The strings are copies, so the entries stay valid when the scene they came from is gone.
    std::string m_table;
    std::string m_key;
    std::string m_speaker;
};

// A level's own texts are in the folder of its scene's name; a networked level shares those of the campaign's.
std::string LevelTable(const std::string& scene) {
    // "Scenes/net_level_1" gives "level_1". In a name without a slash rfind returns npos, and
    // adding 1 wraps that to 0, which keeps the whole name.
    std::string name = scene.substr(scene.rfind('/') + 1);
    if (name.starts_with("net_")) name.erase(0, 4);
    return name;
}

const char* FolderOf(LocalizedText::Table table) {
    switch (table) {
        case LocalizedText::Table::Menu: return "Menu";
        case LocalizedText::Table::SelectPlayer: return "SelectPlayer";
        // A table added to the enum lands here until it gets a case of its own.
        default: return "LevelUI";
    }
}

/// Every key that the object and those below it ask a table for, whether they are switched on yet or not.
void ListSpokenTexts(const Object& object, const std::string& level, std::vector<SpokenText>& texts) {
    const auto add = [&](std::string table, const std::string& key, std::string_view component) {
        texts.push_back({std::move(table), key, fmt::format("{} of {}", component, object.Path())});
    };
    // The casts are tried in turn, and each component is listed under the first type that fits.
    for (const auto& component : object.Components()) {
        if (const auto* widget = dynamic_cast<const UITextLanguage*>(component.get())) {
            // It translates nothing of the other tables.
            using enum LanguageManager::TypeLanguage;
            if (widget->GetType() == LEVEL_UI) add("LevelUI", widget->GetKey(), "UITextLanguage");
            if (widget->GetType() == SELECTPLAYER) add("SelectPlayer", widget->GetKey(), "UITextLanguage");
        } else if (const auto* text = dynamic_cast<const LocalizedText*>(component.get())) {
            add(FolderOf(text->GetTable()), text->GetKey(), "LocalizedText");
        } else if (const auto* speaker = dynamic_cast<const MonologNps*>(component.get())) {
            add(level, speaker->GetSpeech().m_key_language, "MonologNps");
        } else if (const auto* zone = dynamic_cast<const MonologTrriger*>(component.get())) {
            add(level, zone->GetSpeech().m_key_language, "MonologTrriger");
        } else if (const auto* friend_zone = dynamic_cast<const ActivateBroNps*>(component.get())) {
            // This one asks for two texts, the greeting and the one for the mission's end, and
            // both must be in the level's table.
            add(level, friend_zone->GetGreeting().m_key_language, "ActivateBroNps");
            add(level, friend_zone->GetKeyEndMission(), "ActivateBroNps");
        }
    }
    for (const Object* child : object.Children()) ListSpokenTexts(*child, level, texts);
}

class Content : public EngineTest {
protected:
    // Loads each asset of a folder as a T. A wrong type or an AssetError becomes a recorded
    // failure and the loop goes on, so the result holds just the assets that loaded.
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
            // A child that is switched off is skipped with everything below it, whereas
            // ListSpokenTexts goes into those as well.
            if (child->IsSwitchedOn()) ExpectEventsAreHeard(*child, file);
        }
        const Animator* animator = object.Get<Animator>();
        if (!animator) return;
        for (const Clip& clip : animator->States().All()) {
            for (const auto& event : clip.m_events.m_keys) {
                // Each event gets a fresh Cues, so Found speaks for this event alone. Only the
                // components on the animator's own object are asked; one on a parent or child
                // doesn't count.
                Cues cues(event.m_value, Cues::Mode::OnlyFind);
                for (const auto& component : object.Components()) component->ListCues(cues);
                EXPECT_TRUE(cues.Found()) << file << ": nothing on " << object.Name() << " hears " << event.m_value;
            }
        }
    }
};

TEST_F(Content, EveryTemplateLoadsAndHearsItsAnimationEvents) {
    for (const char* folder : {"Prefabs", "Scenes"}) {
        // LoadAll comes before the filter below, so rigs and fixtures must load too, though their
        // events aren't checked.
        for (const Template* source : LoadAll<Template>(folder)) {
            // A rig is only the look of something, and the tests' own scenes use rigs as dummies.
            const std::string& name = source->ResourceName();
            const bool is_fixture = Catalogue::PathOf(name + ".yaml")->find("/test_assets/") != std::string::npos;
            if (!is_fixture && !name.starts_with("Prefabs/Rigs/")) ExpectEventsAreHeard(*source->Build(), name);
        }
    }
}

TEST_F(Content, EveryItemAndAnimationLoads) {
    // The result isn't needed, because LoadAll itself records what fails.
    LoadAll<Asset>("Items");
    // An empty folder would otherwise pass without a single check.
    EXPECT_FALSE(LoadAll<Clips>("Animations").empty());
}

// Whatever a table lacks is shown in the English of the template, so a missing key shows only in another language.
TEST_F(Content, EveryTextThatAScenePutsByItsKeyIsANumberThatItsTableHoldsInEveryLanguage) {
    std::map<std::pair<std::string, std::string>, std::string> speakers;  // by table and key, the first to ask
    for (const std::string& scene : Catalogue::List("Scenes", ".yaml")) {
        if (IsFixture(scene, ".yaml")) continue;
        std::vector<SpokenText> texts;
        // Scenes are built so that texts inherited from prefabs should be found along with their
        // own.
        ListSpokenTexts(*Catalogue::Find<Template>(scene)->Build(), LevelTable(scene), texts);
        for (const SpokenText& text : texts) {
            // A key that many scenes use is kept once, with the first speaker, so a missing text
            // is reported once for each language and not once for each scene.
            speakers.try_emplace({text.m_table, text.m_key}, fmt::format("{}: {}", scene, text.m_speaker));
        }
    }
    std::set<std::string> tables;
    for (const auto& [table_and_key, speaker] : speakers) tables.insert(table_and_key.first);
    // Guards the walk itself: if it stopped finding texts of one of these tables, the checks below
    // would pass with nothing to look at.
    for (const char* table : {"LevelUI", "Menu", "SelectPlayer", "level_1", "level_4", "level_5"}) {
        EXPECT_TRUE(tables.contains(table)) << "no scene puts a text of " << table;
    }

    std::map<std::string, Settings::Values> files;
    for (const auto& [table_and_key, speaker] : speakers) {
        const auto& [table, key] = table_and_key;
        // The test for an empty key is needed, since all_of is true for an empty range.
        const bool is_number = !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
        EXPECT_TRUE(is_number) << speaker << " puts \"" << key << "\" of " << table << ", which is no number";
        for (const SystemLanguage language : kLanguages) {
            const std::string file = fmt::format("Json/Language/{}/{}.json", table, NameOf(language));
            // Each file is read and parsed only when it is first asked for; later keys of the same
            // table find it in the map.
            auto [found, is_new] = files.try_emplace(file);
            if (is_new) found->second = ReadTexts(file);
            const auto text = found->second.find(key);
            // A key whose value is a number or some other type counts as missing.
            const bool holds = text != found->second.end() && std::holds_alternative<std::string>(text->second);
            EXPECT_TRUE(holds) << speaker << " puts \"" << key << "\", for which " << file << " holds no string";
        }
    }
}

TEST_F(Content, EveryLanguageHasEveryTextOfEnglishInLettersOfTheFont) {
    std::map<std::string, std::set<std::string>> languages_of_area;
    for (const std::string& name : Catalogue::List("Json/Language", ".json")) {
        if (IsFixture(name, ".json")) continue;
        const std::size_t slash = name.rfind('/');
        // "Json/Language/Menu/German" is filed as the language German under the area
        // "Json/Language/Menu".
        languages_of_area[name.substr(0, slash)].insert(name.substr(slash + 1));
    }
    EXPECT_FALSE(languages_of_area.empty());

    using enum SystemLanguage;
    for (const auto& [area, languages] : languages_of_area) {
        const Settings::Values english = ReadTexts(fmt::format("{}/{}.json", area, NameOf(English)));
        // English is among the languages, so its own letters are checked as well.
        for (const SystemLanguage language : kLanguages) {
            const std::string file = fmt::format("{}/{}.json", area, NameOf(language));
            if (!languages.contains(std::string(NameOf(language)))) {
                ADD_FAILURE() << file << " is missing";
                // Without this the absent file would be read as an empty table and each English
                // key reported on top.
                continue;
            }
            const Settings::Values texts = ReadTexts(file);
            // Only the keys of English are demanded. A language may have more, and the loop below
            // checks the letters of those too.
            for (const auto& [key, text] : english) {
                EXPECT_TRUE(texts.contains(key)) << file << " has no text for \"" << key << '"';
            }
            for (const auto& [key, value] : texts) {
                // A value that isn't a string is passed on as an empty text, so this loop doesn't
                // complain of its type.
                std::string text = std::get_if<std::string>(&value) ? std::get<std::string>(value) : "";
                // Line breaks belong to the layout, so they are taken out before the font is asked
                // for its letters.
                std::erase(text, '\n');
                EXPECT_TRUE(font::HasLetters(text)) << file << ", \"" << key << "\": a letter that the font lacks";
            }
        }
    }
}

}  // namespace
