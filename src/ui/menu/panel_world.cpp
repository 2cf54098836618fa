/*
 * Builds a page of level buttons from the scene. At creation, each child of the button container
 * becomes an entry whose level is the number in its name, and a press raises that number as text
 * and slides the page away. Showing the page checks the entries against the stored progress again,
 * so levels reached since the last show appear. The exit, previous and next buttons raise the
 * page's own number instead.
 */
#include "ui/menu/panel_world.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/resources/node.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"

namespace {

constexpr SlidingPanel::Slide kPageSlide{
    .m_start_position{8000, 0}, .m_hide_position{-8000, 0}, .m_time_move = 0.5f, .m_content = "."};

/// The page on which the next button never shows, whatever the progress.
constexpr int kPageWithoutNext = 2;

}  // namespace

LevelPage::LevelPage(const Rules& rules) : SlidingPanel(kPageSlide), m_rules(rules) {}

void LevelPage::Describe(Fields& fields) {
    SlidingPanel::Describe(fields);
    fields("m_curr_world", m_curr_world);
}

void LevelPage::ShowPanel(Callback<> callback) {
    // The offers of the levels ahead want a video ready.
    ADS_manager::Instance();
    ButtonUpdate();
    SlidingPanel::ShowPanel(std::move(callback));
}

void LevelPage::ButtonUpdate() {
    // A save that says less than 1 is broken, and the first level is always open.
    const int progress = std::clamp(StoredProgress(), 1, m_rules.m_max_level);
    for (const BtnInfo& info : m_buttons) {
        // With a maximum of 12, a stored 0 opens level 1 alone, and a stored 15 counts as 12.
        const bool is_open = info.level <= progress;
        info.button->SetInteractable(is_open);
        info.button->Owner().SetActive(is_open);
    }
}

void LevelPage::OnCreate() {
    SlidingPanel::OnCreate();
    Object& owner = Owner();

    int highest_level = 0;
    if (Object* buttons = owner.Find("PanelLevelButtons")) {
        for (const auto& child : buttons->Children()) {
            const int level = NumberIn(child->Name());
            if (level == 0) throw AssetError(child->Path() + ": a level's button is named after its level");
            const BtnInfo& info = m_buttons.emplace_back(BtnInfo{level, &child->Require<Button>(".")});
            // The listener copies the number and not the entry: a later `emplace_back` may move
            // the entries, which leaves `info` dangling.
            WhileAlive(info.button->Clicked.Listen([this, level] {
                OnLoadLevel.Raise(std::to_string(level));
                HidePanel();
            }));
            highest_level = std::max(highest_level, level);
        }
    }

    // A page may lack any of these buttons, and then gets null back. The event is captured by
    // reference, which holds because the events passed in are members of this page.
    const auto wire = [this, &owner](std::string_view path, const Event<int>& event) -> Object* {
        Button* button = owner.Find<Button>(path);
        if (!button) return nullptr;
        WhileAlive(button->Clicked.Listen([this, &event] {
            event.Raise(m_curr_world);
            HidePanel();
        }));
        return &button->Owner();
    };
    wire("ButtonExit", OnHide);
    wire("ButtonPrev", OnPrevWorld);
    if (Object* next = wire("ButtonNext", OnNextworld)) {
        // Decided once, at creation. If the page's highest button is level 6, a stored progress of
        // 7 lets the next button show and 6 hides it.
        const bool is_ahead = m_rules.m_may_go_next && highest_level < Settings::GetInt(m_rules.m_progress_key, 1);
        next->SetActive(is_ahead && m_curr_world != kPageWithoutNext);
    }
}

int LevelPage::StoredProgress() const { return Settings::GetInt(m_rules.m_progress_key, 1); }
