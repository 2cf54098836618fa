/*
 * Checks the shop's translations twice: in the language tables themselves and on the screen of a
 * shop opened in Russian. The English table serves as the list of keys that the other four must
 * cover.
 */
#include <fmt/core.h>

#include "core/services/language_json.h"
#include "platform/resources/catalogue.h"
#include "ui/shop/shop_test.h"

namespace {

using ShopTexts = ShopTest;

TEST_F(ShopTexts, EveryLanguageHasEveryTextOfTheShop) {
    const std::optional<std::string> english = Catalogue::ReadText("Json/Language/SelectPlayer/English.json");
    ASSERT_TRUE(english);
    const std::optional<Settings::Values> keys = Settings::Parse(*english);
    ASSERT_TRUE(keys);
    for (const char* language : {"Russian", "German", "Spanish", "Portuguese"}) {
        LanguageJson table;
        ASSERT_TRUE(table.Load(fmt::format("Json/Language/SelectPlayer/{}", language))) << language;
        // An empty text counts as missing, and the message names the language and the key.
        for (const auto& [key, text] : *keys) EXPECT_NE(table.Get(key), "") << language << " lacks " << key;
    }
}

TEST_F(ShopTexts, TheShopSpeaksTheStoredLanguage) {
    // Stored before Enter, so that the scene finds the language when it loads.
    Settings::SetString("Languages", "Russian");
    Enter();
    EXPECT_EQ(TextAt("PanelShopPlayer_1/Panel/Title"), "ПЕРСОНАЖИ");
    EXPECT_EQ(TextAt("PanelShopPlayer_1/Panel/ButtonSelectCharacter/Text"), "Выбран");
    EXPECT_EQ(TextAt("PanelShopPlayer_1/Panel/PanelStats/Health/Name"), "Здоровье");
}

}  // namespace
