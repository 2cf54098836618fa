#pragma once

#include "platform/scene/tween.h"
#include "ui/panels/abstract_panel.h"

class FadeImage;
class Image;

/// A panel whose content slides in to where its template puts it, and out again, often over a dimmed screen:
///
///     PanelCredit() : SlidingPanel({.m_start_position{0, 4000}, .m_hide_position{0, -4000}, .m_dimmer = "Fade"}) {}
///
/// The two positions are the defaults of its fields `m_start_position` and `m_hide_position`, which a template
/// may set. A panel that overrides `Describe`, `OnCreate` or `OnStart` calls this one's too.
class SlidingPanel : public AbstractPanel {
public:
    struct Slide {
        Vec2 m_start_position{};
        Vec2 m_hide_position{};
        float m_time_move = 1;
        /// The child whose image dims the screen, if any. One that has a `FadeImage` is left to that.
        std::string_view m_dimmer{};
        float m_dim_alpha = 0.7f;
        Tween::Clock m_dim_clock = Tween::Clock::Real;
        /// With "." the panel slides its own object, which its holder switches on.
        std::string_view m_content = "Panel";
    };

    /// Most panels of a level come in from the right and go back there.
    static constexpr Slide FromTheRight() { return {{5000, 0}, {5000, 0}, 0.5f, "ImageFade"}; }

    void Describe(Fields& fields) override;

    /// From the first frame of the show to the last of the hide.
    bool isActivePanel() const override;

protected:
    explicit SlidingPanel(const Slide& slide, Manner manner = {});

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Enter() override;
    Routine Leave() override;
    void Conceal() override;

    Slide m_slide;
    Vec2 m_curr_position{};
    Handle<Object> m_panel;
    Handle<Image> m_img_fade;
    Handle<FadeImage> m_fade_image;
};
