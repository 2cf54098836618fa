/*
 * Moves one clip at a time through its length and poses a joint for each of its tracks. Every
 * change of clip goes through Begin, which resets the clock and puts the old clip's joints back at
 * rest. Each late frame advances the time, calls the events that are due, handles the end of the
 * clip and then shows the pose.
 */
#include "platform/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/time.h"

void Animator::Play(std::string_view state) {
    if (state != State()) Trigger(state);
}

void Animator::Trigger(std::string_view state) {
    if (const Clip* clip = m_clips->Find(state)) {
        Begin(clip);
    } else {
        Log::Error(fmt::format("{} has no state \"{}\"", m_clips->ResourceName(), state));
    }
}

std::optional<std::size_t> Animator::StatePlace() const {
    const auto& all = m_clips->All();
    const auto playing = std::ranges::find(all, m_clip, [](const Clip& clip) { return &clip; });
    if (playing == all.end()) return std::nullopt;
    return static_cast<std::size_t>(playing - all.begin());
}

void Animator::PlayPlace(std::size_t place) {
    const auto& all = m_clips->All();
    if (place < all.size()) Play(all[place].m_name);
}

void Animator::Describe(Fields& fields) {
    fields("clips", m_clips);
    fields("real_time", m_real_time);
    if (!m_clips) fields.Fail("an animator needs clips");
}

void Animator::OnLoaded() {
    // Joints are made in the order of Targets, so a track's m_target indexes both lists.
    m_joints.reserve(m_clips->Targets().size());
    for (const auto& [path, named_at] : m_clips->Targets()) {
        Object* object = Owner().Find(path);
        if (!object) named_at->Fail(fmt::format("{} has no child \"{}\"", Owner().Path(), path));
        m_joints.emplace_back(*object);
    }
}

// The object itself is left alone until the end of the frame, since whoever spawned it may still be placing it.
void Animator::OnEnable() {
    if (!m_clip) Begin(m_clips->Default());
    if (!m_clip) return;
    for (const Track& track : m_clip->m_tracks) {
        if (m_clips->Targets()[track.m_target].m_path != ".") m_joints[track.m_target].Show(track, 0, m_clip->m_ease);
    }
}

void Animator::OnLateFrame() {
    if (!m_clip) return;
    m_time += m_real_time ? Time::RealDelta() : Time::Delta();
    // Events come before the end, so one at exactly the clip's length is still called. If an event
    // began another clip or stopped this one, the end is not tested.
    if (CallDueEvents() && m_time >= m_clip->m_length) {
        if (m_clip->m_loop) {
            // The overshoot is kept: at 2.3 seconds a loop of 2 seconds goes on from 0.3.
            m_time = std::fmod(m_time, m_clip->m_length);
            m_events_called = 0;
        } else if (m_clip->m_next) {
            Begin(m_clip->m_next);
        }
    }
    if (m_clip) Show();
}

void Animator::Begin(const Clip* clip) {
    const Clip* last = std::exchange(m_clip, clip);
    m_time = 0;
    m_events_called = 0;
    ++m_takes;
    if (!last) return;
    for (const Track& track : last->m_tracks) m_joints[track.m_target].Rest();
}

bool Animator::CallDueEvents() {
    // An event may restart the very same clip, which comparing clip pointers would miss, so the
    // count of Begin calls is compared.
    const unsigned take = m_takes;
    const auto& events = m_clip->m_events.m_keys;
    while (take == m_takes && m_events_called < events.size() && events[m_events_called].m_time <= m_time) {
        // The event is counted before it is called, so a Begin inside the call can reset the
        // counter undisturbed.
        Cues cues(events[m_events_called++].m_value, Cues::Mode::Call);
        for (std::size_t i = 0; i < Owner().Components().size(); ++i) Owner().Components()[i]->ListCues(cues);
    }
    return take == m_takes;
}

void Animator::Show() {
    const Clip& clip = *m_clip;
    for (const Track& track : clip.m_tracks) m_joints[track.m_target].Show(track, m_time, clip.m_ease);
}
