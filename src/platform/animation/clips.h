#pragma once

#include <string>
#include <string_view>

#include "platform/animation/curve.h"
#include "platform/color.h"
#include "platform/resources/asset.h"

class Picture;

/// What one clip does to one object, relative to that object's pose at rest.
struct Track {
    /// An index into `Clips::Targets`.
    std::size_t m_target = 0;
    Curve<Vec2> m_position;
    Curve<float> m_angle;
    Curve<Vec2> m_scale;
    Curve<Color> m_color;
    Curve<const Picture*> m_image;
    Curve<bool> m_active;
};

/// One state of an animator.
struct Clip {
    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    Ease m_ease = Ease::Smooth;
    const Clip* m_next = nullptr;
    std::vector<Track> m_tracks;
    Curve<std::string> m_events;
};

/// The states in one file of `Animations/`, with those that it inherits.
class Clips final : public Asset {
public:
    /// An object that some clip moves.
    struct Target {
        std::string m_path;
        const Node* m_named_at;
    };

    const std::vector<Clip>& All() const { return m_clips; }
    const std::vector<Target>& Targets() const { return m_targets; }
    const Clip* Default() const { return m_default; }
    const Clip* Find(std::string_view name) const;

private:
    void Load(const Node& document) override;
    void LoadClip(const Node& node, Clip& clip);
    Track LoadTrack(const Node& node);
    const Clip& Named(const Node& name) const;

    std::vector<Clip> m_clips;
    std::vector<Target> m_targets;
    const Clip* m_default = nullptr;
};
