#pragma once

#include <memory>
#include <vector>

#include "platform/network/net_component.h"

class Animator;

/// Carries what its object's `NetTransform` does not to the other devices: how a few of its parts are turned and
/// what a few of its animators play, such as a boss's arm guns and tentacles. The host writes them a few times a
/// second, when they change; the others turn their parts smoothly after what they hear.
class NetPose final : public NetComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnFrame() override;

    void Send();
    void Follow() const;
    void PlayHeard(std::size_t animator, std::int32_t state) const;

    std::vector<Handle<Object>> m_turned;
    std::vector<Handle<Animator>> m_animators;
    /// Samples a second, at most.
    float m_send_rate = 15;

    // A part's local angle in tenths of a degree, and an animator's state by its place in the list; -1 for none.
    std::vector<std::unique_ptr<SyncVar<std::int32_t>>> m_angles;
    std::vector<std::unique_ptr<SyncVar<std::int32_t>>> m_states;
    double m_next_send = 0;
};
