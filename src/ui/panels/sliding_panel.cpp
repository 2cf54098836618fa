/*
 * Slides content from its start position to its place in the scene, and later out to its hide
 * position. The background darkens meanwhile, either through a `FadeImage` that runs its own fade
 * or through a plain image that this panel dims.
 */
#include "ui/panels/sliding_panel.h"

#include "platform/resources/fields.h"
#include "platform/scene/object.h"
#include "platform/widgets/image.h"
#include "ui/panels/blends.h"
#include "ui/panels/fade_image.h"

SlidingPanel::SlidingPanel(const Slide& slide, Manner manner)
    : AbstractPanel(slide.m_time_move, manner), m_slide(slide) {}

void SlidingPanel::Describe(Fields& fields) {
    fields("m_start_position", m_slide.m_start_position);
    fields("m_hide_position", m_slide.m_hide_position);
}

bool SlidingPanel::isActivePanel() const { return m_panel && m_panel->IsSwitchedOn(); }

void SlidingPanel::OnCreate() {
    m_panel = &Owner().Require(m_slide.m_content);
    // Read before any slide moves the content, as this is where `Enter` ends and `Leave` begins.
    m_curr_position = m_panel->LocalPosition();
    // With "." as content the panel is its own object, and concealing it would switch this
    // component off too.
    if (m_panel != &Owner()) Conceal();

    if (m_slide.m_dimmer.empty()) return;
    m_fade_image = Owner().Find<FadeImage>(m_slide.m_dimmer);
    if (m_fade_image) return;
    m_img_fade = &Owner().Require<Image>(m_slide.m_dimmer);
    m_img_fade->Owner().SetActive(false);
}

void SlidingPanel::OnStart() {
    if (m_fade_image) m_fade_image->FadeFromBlack();
}

Routine SlidingPanel::Enter() {
    if (m_fade_image) m_fade_image->SetFade(true);
    // Run beside the slide and not awaited, so the slide alone decides when the panel has arrived.
    if (m_img_fade) Run(DimIn(m_img_fade, m_slide.m_dim_alpha, m_slide.m_dim_clock));
    m_panel->SetActive(true);
    co_await MovePanel(m_slide.m_start_position, m_curr_position, m_panel);
}

Routine SlidingPanel::Leave() {
    if (m_fade_image) m_fade_image->SetFade(false);
    if (m_img_fade) Run(DimOut(m_img_fade, m_slide.m_dim_alpha, m_slide.m_dim_clock));
    co_await MovePanel(m_curr_position, m_slide.m_hide_position, m_panel);
}

void SlidingPanel::Conceal() { m_panel->SetActive(false); }
