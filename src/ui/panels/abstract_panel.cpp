/*
 * Runs the course that panels share. A show or a hide stops the panel's routines and starts one
 * that marks the motion, waits for the derived class's `Enter` or `Leave`, and clears the mark.
 * Panels that stop game time each keep a flag, and time restarts when no flag is left.
 */
#include "ui/panels/abstract_panel.h"

#include "platform/scene/world.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/panels/blends.h"

// The panels that keep the callback take it by value, as their routines must.
void AbstractPanel::ShowPanel(Callback<> /*callback*/) {  // NOLINT(performance-unnecessary-value-param)
    m_holds_time = m_manner.m_stops_time;
    if (m_holds_time) Time::SetScale(0);
    StopRoutines();
    Run(Showing());
}

void AbstractPanel::HidePanel(Callback<> callback) {
    StopRoutines();
    Run(Hiding(std::move(callback)));
}

Button& AbstractPanel::OnClick(std::string_view path, Callback<> action) {
    Button& button = Owner().Require<Button>(path);
    WhileAlive(button.Clicked.Listen([this, action = std::move(action)] {
        if (!m_manner.m_deaf_when_leaving || !IsLeaving()) action();
    }));
    return button;
}

void AbstractPanel::SetText(std::string_view path, std::string_view text) { Owner().Require<Text>(path).SetText(text); }

Routine AbstractPanel::MovePanel(Vec2 pos_start, Vec2 pos_move, Handle<Object> panel) const {
    // Game time may stand at scale 0 while a panel moves, so the slide needs the real clock.
    return BlendPosition(panel, pos_start, pos_move, Tween(m_time_move, Tween::Clock::Real));
}

Routine AbstractPanel::Showing() {
    m_motion = Motion::Entering;
    co_await Enter();
    m_motion = Motion::None;
}

Routine AbstractPanel::Hiding(Callback<> callback) {
    m_motion = Motion::Leaving;
    co_await Leave();
    m_motion = Motion::None;
    Conceal();
    // Dropped before the callback, so that a callback which resumes time isn't held back by this
    // panel.
    m_holds_time = false;
    if (callback) callback();
    // Comes after the callback: if that opened another panel that stops time, its flag keeps time
    // stopped.
    if (m_manner.m_stops_time) ResumeTime();
}

void AbstractPanel::ResumeTime() {
    if (std::ranges::none_of(World::FindAll<AbstractPanel>(), &AbstractPanel::m_holds_time)) Time::SetScale(1);
}
