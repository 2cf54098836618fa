#pragma once

#include <string>
#include <vector>

#include "core/constants.h"
#include "ui/panels/sliding_panel.h"

class Button;

/// A page of level buttons that slides itself in and out; its holder switches it on. A level's button is shown
/// once the stored progress has reached it.
class LevelPage : public SlidingPanel {
public:
    using CallbackString = Callback<std::string>;
    using CallbackInt = Callback<int>;

    struct BtnInfo {
        int level = 0;
        Handle<Button> button;
    };

    /// The level's number, as decimal text.
    Event<std::string> OnLoadLevel;
    // These carry the page's own number.
    Event<int> OnPrevWorld;
    Event<int> OnNextworld;
    Event<int> OnHide;

    void Describe(Fields& fields) override;

    void ShowPanel(Callback<> callback = {}) override;
    /// Shows the buttons of the levels that are open, and hides the others.
    void ButtonUpdate();

protected:
    /// What tells one series of levels from another.
    struct Rules {
        std::string_view m_progress_key;
        int m_max_level = 0;
        /// Whether a page may lead on to the next.
        bool m_may_go_next = true;
    };

    explicit LevelPage(const Rules& rules);

private:
    void OnCreate() override;

    int StoredProgress() const;

    Rules m_rules;
    /// Counted from 1: page n is the n-th page of its holder.
    int m_curr_world = 1;
    std::vector<BtnInfo> m_buttons;
};

/// A page of the levels for one device.
class PanelWorld : public LevelPage {
public:
    static constexpr int MAX_LEVEL_DESIGN = 12;

    PanelWorld() : LevelPage({Constants::PROGRESSLEVEL, MAX_LEVEL_DESIGN, true}) {}
};

/// A page of the levels for the local network.
class PanelWorldLocalMultiPlayer : public LevelPage {
public:
    static constexpr int MAX_LEVEL_DESIGN = 8;

    PanelWorldLocalMultiPlayer() : LevelPage({Constants::PROGRESSMULTI, MAX_LEVEL_DESIGN, false}) {}
};
