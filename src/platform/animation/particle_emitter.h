#pragma once

#include <span>

#include "platform/graphics/drawable.h"

/// Two numbers to draw between; in a file, one will do for both.
struct Range {
    float m_min = 0;
    float m_max = 0;

    float Draw() const;
};

/// Throws, moves and draws sparks, smoke and gore.
class ParticleEmitter : public Drawable {
public:
    struct Particle {
        /// In the world, or relative to the object if the emitter is local.
        Vec2 m_position;
        Vec2 m_velocity;
        float m_angle;
        float m_spin;
        float m_size;
        float m_age;
        float m_lifetime;
        const Picture* m_image;
    };

    static constexpr std::size_t kMostParticles = 256;

    ParticleEmitter() : Drawable(DrawLayer::Effects) {}

    /// Starts throwing, unless it is at it already.
    void Play();
    /// Throws no more; what is in the air lives on.
    void Stop() { m_is_throwing = false; }
    bool IsPlaying() const { return m_is_throwing || !m_particles.empty(); }

    std::span<const Particle> Particles() const { return m_particles; }
    bool IsLocal() const { return m_local; }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Move(float seconds);
    void ThrowWhatIsDue(float seconds);
    void Throw();
    Pose PoseOf(const Particle& particle) const;
    /// How far it may reach from its middle, however it is turned.
    float ReachOf(const Particle& particle) const;
    Color ColorAt(float age_fraction) const;

    std::vector<const Picture*> m_images;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    bool m_loop = false;
    bool m_autoplay = true;
    Range m_lifetime{1, 1};
    Range m_speed;
    float m_direction = 0;
    float m_spread = 180;
    float m_radius = 0;
    Vec2 m_gravity{};
    float m_drag = 0;
    Range m_size{1, 1};
    float m_grow = 1;
    Range m_angle;
    Range m_spin;
    bool m_align = false;
    std::vector<Color> m_colors;
    bool m_local = false;

    std::vector<Particle> m_particles;
    bool m_is_throwing = false;
    float m_elapsed = 0;
    /// Particles that are due and not thrown yet. The burst waits here for the first frame, since whoever
    /// spawns an effect may still turn it.
    float m_due = 0;
};
