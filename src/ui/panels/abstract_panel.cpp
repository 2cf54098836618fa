#include "ui/panels/abstract_panel.h"

#include "platform/scene/object.h"
#include "platform/widgets/button.h"
#include "ui/panels/blends.h"

void AbstractPanel::ShowPanel(Callback<> /*callback*/) {
    if (m_manner.m_stops_time) Time::SetScale(0);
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

Routine AbstractPanel::MovePanel(Vec2 pos_start, Vec2 pos_move, Handle<Object> panel) const {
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
    if (callback) callback();
    if (m_manner.m_stops_time) Time::SetScale(1);
}
