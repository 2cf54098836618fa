#pragma once

#include <memory>

#include "core/services/language_json.h"
#include "core/services/singleton.h"

/// Holds a table of texts for each area of the game. A table is null until its area is first loaded, and keeps the
/// language that it was loaded in.
class LanguageManager : public Singleton<LanguageManager> {
public:
    enum class TypeLanguage { MENU, SELECTPLAYER, LEVEL_UI, LEVEL, CONGRATULATION, COMICS_1 };

    const LanguageJson* Menu() const { return m_menu.get(); }
    const LanguageJson* SelectPlayer() const { return m_select_player.get(); }
    const LanguageJson* LevelUI() const { return m_level_ui.get(); }
    const LanguageJson* Level() const { return m_level.get(); }
    const LanguageJson* Congratulation() const { return m_congratulation.get(); }
    const LanguageJson* Comics_1() const { return m_comics_1.get(); }

    void LoadMenu() { m_menu = Load("Menu"); }
    void LoadSelectPlayer() { m_select_player = Load("SelectPlayer"); }
    void LoadLevelUI() { m_level_ui = Load("LevelUI"); }
    void LoadLevel(std::string_view name_levl) { m_level = Load(name_levl); }
    void LoadCongratulation() { m_congratulation = Load("Congratulation"); }
    void LoadComics_1() { m_comics_1 = Load("Comics_1"); }

    // A text of an area that is loaded now if it never was.
    static std::string MenuText(std::string_view key, std::string_view def);
    static std::string SelectPlayerText(std::string_view key, std::string_view def);
    static std::string LevelUIText(std::string_view key, std::string_view def);

private:
    using Table = std::unique_ptr<LanguageJson>;

    static Table Load(std::string_view area);
    static std::string TextOf(Table LanguageManager::*table, void (LanguageManager::*load)(), std::string_view key,
                              std::string_view def);

    std::unique_ptr<LanguageJson> m_menu;
    std::unique_ptr<LanguageJson> m_select_player;
    std::unique_ptr<LanguageJson> m_level_ui;
    std::unique_ptr<LanguageJson> m_level;
    std::unique_ptr<LanguageJson> m_congratulation;
    std::unique_ptr<LanguageJson> m_comics_1;
};
