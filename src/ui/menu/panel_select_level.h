#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class LevelPage;

/// Holds the pages of a series of levels, its children, and leafs through them.
class LevelChoice : public Component {
public:
    using CallbackString = Callback<std::string>;

    Event<> OnClickBack;
    /// The scene of the chosen level.
    Event<std::string> OnLoadLevel;

    /// Brings in the first page.
    void ShowPanel();
    /// Sends the page that is shown away, and leads back.
    void HidePanel();

    void PrevWorld(int curr_world);
    void NextWorld(int curr_world);
    void ToMenu(int curr_world);
    void LoadLevel(std::string_view level);

protected:
    explicit LevelChoice(std::string_view scene_prefix) : m_scene_prefix(scene_prefix) {}

private:
    void OnCreate() override;

    void ShowPage(std::size_t index);

    std::string_view m_scene_prefix;
    std::vector<Handle<LevelPage>> m_worlds;
};

/// The levels for one device, alone or two at a time.
class PanelSelectLevel : public LevelChoice {
public:
    PanelSelectLevel() : LevelChoice("level_") {}
};

/// The levels for the local network.
class PanelSelectLevelLocalMultiplayer : public LevelChoice {
public:
    PanelSelectLevelLocalMultiplayer() : LevelChoice("net_level_") {}
};
