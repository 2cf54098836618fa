#pragma once

#include <optional>

#include "platform/animation/joint.h"
#include "platform/scene/component.h"

/// Plays cut-out clips on its object and those below it, and calls their events on its object's components.
class Animator : public Component {
public:
    /// Asking for the state that is playing, or that has ended and holds its last pose, changes nothing.
    void Play(std::string_view state);
    /// Starts a state from its beginning, whatever is playing.
    void Trigger(std::string_view state);

    /// Empty while there is none.
    std::string_view State() const { return m_clip ? std::string_view(m_clip->m_name) : std::string_view(); }
    const Clips& States() const { return *m_clips; }
    /// Where the state playing stands in `States().All()`, which is how the devices of a networked game name it.
    std::optional<std::size_t> StatePlace() const;
    /// Plays the state at that place in `States().All()` as `Play` does; a place past the end changes nothing.
    void PlayPlace(std::size_t place);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Begin(nullptr); }

    void Begin(const Clip* clip);
    /// False when one of them ended the clip.
    bool CallDueEvents();
    void Show();

    const Clips* m_clips = nullptr;
    /// Plays on while the game is paused.
    bool m_real_time = false;

    std::vector<Joint> m_joints;
    const Clip* m_clip = nullptr;
    float m_time = 0;
    std::size_t m_events_called = 0;
    /// Counts the calls of `Begin`.
    unsigned m_takes = 0;
};
