#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

class Image;

/// Asks whether adverts may be personalised, and keeps the answer for the next start of the game.
class PanelGDPR : public Component {
public:
    using Callback_v2 = Callback<>;

    /// 1 once the player has answered.
    static constexpr char kAnswered[] = "result_gdpr";
    /// 1 when the player declined personalised adverts.
    static constexpr char kDeclined[] = "result_gdpr_sdk";

    void ShowPanel();
    void HidePanel();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void Answer(bool is_declined);
    Routine MovePanel(Vec2 start, Vec2 end, Handle<Object> panel, Callback_v2 callback);

    Handle<Image> m_img_fade;
    Handle<Object> m_panel;
    Vec2 m_hide_position{2000, 0};
    Vec2 m_start_position{-2000, 0};
};
