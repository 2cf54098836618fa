/*
 * Simulates and draws short-lived particles kept in one vector. Play switches throwing on and
 * books the burst in m_due; OnFrame then ages and moves the living particles before it throws what
 * is due, so a new one is first drawn at age 0. Random values are drawn once, in Throw, and pose
 * and colour follow from age over lifetime. Local particles stay in the owner's space and pass
 * through its pose at each drawing, while the others are in world space from birth. Stop ends only
 * the throwing, and the frame phase is paused once the last particle is gone.
 */
#include "platform/animation/particle_emitter.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

// A range with equal ends takes nothing from Random, so it does not shift the numbers that others
// draw.
float Range::Draw() const { return m_min == m_max ? m_min : Random::Real(m_min, m_max); }

void Read(const Source& source, Range& range) {
    Vec2 pair;
    Read(source, pair);
    range = {pair.x, pair.y};
}

void ParticleEmitter::Play() {
    // While it is throwing, a second call leaves the elapsed time and the burst alone.
    if (std::exchange(m_is_throwing, true)) return;
    // OnFrame pauses this phase when it finds nothing to do, so without this a second Play would
    // throw nothing.
    Resume(Phase::Frame);
    m_elapsed = 0;
    m_due = static_cast<float>(m_burst);
}

Rect ParticleEmitter::Bounds() const {
    // With no particles this is a box of no size at the owner's position, and that point is part
    // of the result in any case.
    Rect bounds = Rect::Around(Owner().Position(), {});
    for (const Particle& particle : m_particles) {
        const float reach = ReachOf(particle);
        const Vec2 centre = m_local ? Owner().WorldPose().ToWorld(particle.m_position) : particle.m_position;
        bounds = {glm::min(bounds.min, centre - reach), glm::max(bounds.max, centre + reach)};
    }
    return bounds;
}

void ParticleEmitter::Draw(Painter& painter) const {
    for (const Particle& particle : m_particles) {
        // Those of a wide spray that lie off the view are left before their pose and colour are worked out.
        if (!m_local && !Rect::Around(particle.m_position, Vec2(2 * ReachOf(particle))).Overlaps(painter.View())) {
            continue;
        }
        painter.SetPose(PoseOf(particle));
        painter.SetColor(ShownColor() * ColorAt(particle.m_age / particle.m_lifetime), Blending());
        painter.Draw(*particle.m_image);
    }
}

void ParticleEmitter::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("images", m_images);
    fields("burst", m_burst);
    fields("rate", m_rate);
    fields("duration", m_duration);
    fields("loop", m_loop);
    fields("autoplay", m_autoplay);
    fields("lifetime", m_lifetime);
    fields("speed", m_speed);
    fields("direction", m_direction);
    fields("spread", m_spread);
    fields("radius", m_radius);
    fields("gravity", m_gravity);
    fields("drag", m_drag);
    fields("size", m_size);
    fields("grow", m_grow);
    fields("angle", m_angle);
    fields("spin", m_spin);
    fields("align", m_align);
    fields("colors", m_colors);
    fields("local", m_local);
    // Throw picks from this list and drawing follows the pointer without a check.
    if (m_images.empty() || std::ranges::count(m_images, nullptr) > 0) fields.Fail("an emitter needs images");
    // Both ends are looked at, since a range may be written the wrong way round. Drawing divides
    // by the lifetime.
    if (std::min(m_lifetime.m_min, m_lifetime.m_max) <= 0) fields.Fail("a lifetime must be above 0");
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (m_autoplay) Play();
}

void ParticleEmitter::OnFrame() {
    if (!IsPlaying()) {
        Pause(Phase::Frame);
        return;
    }
    Move(Time::Delta());
    if (m_is_throwing) ThrowWhatIsDue(Time::Delta());
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Stop();
    // Stop leaves particles in the air; without this they would hang there and go on when the
    // emitter is enabled again.
    m_particles.clear();
}

void ParticleEmitter::Move(float seconds) {
    if (m_particles.empty()) return;
    // Drag is the share of speed lost in a second, whatever the frame rate: 0.75 keeps 0.25 after
    // one second and 0.5 after half a second.
    const float kept_speed = std::pow(Clamp01(1 - m_drag), seconds);
    for (Particle& particle : m_particles) {
        particle.m_age += seconds;
        particle.m_velocity = (particle.m_velocity + m_gravity * seconds) * kept_speed;
        particle.m_position += particle.m_velocity * seconds;
        particle.m_angle += particle.m_spin * seconds;
    }
    // Whoever survives has an age below its lifetime, which keeps the fraction that ColorAt
    // indexes with below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.m_age >= particle.m_lifetime; });
}

void ParticleEmitter::ThrowWhatIsDue(float seconds) {
    m_elapsed += seconds;
    // A rate of 30 adds 0.5 in a sixtieth of a second, so one is thrown every other frame. The
    // debt is cut to the room left: with 250 alive at most 6 are due, and what exceeds that is
    // dropped, not saved up.
    m_due = std::min(m_due + m_rate * seconds, static_cast<float>(kMostParticles - m_particles.size()));
    for (; m_due >= 1; m_due -= 1) Throw();
    // Asked after throwing, so even a duration of 0 lets the burst out.
    if (!m_loop && m_elapsed >= m_duration) Stop();
}

void ParticleEmitter::Throw() {
    // A particle in the world takes the owner's place, turn and scale now and does not follow it
    // later.
    const Pose from = m_local ? Pose{} : Owner().WorldPose();
    const Vec2 heading = DirectionOf(m_direction + Random::Real(-m_spread, m_spread));
    // The size takes the owner's horizontal scale without its sign, so a mirrored owner does not
    // throw particles of negative size.
    m_particles.push_back({
        .m_position = from.ToWorld(Random::InDisc() * m_radius),
        .m_velocity = Rotated(heading * from.m_scale, from.m_axis) * m_speed.Draw(),
        .m_angle = m_angle.Draw(),
        .m_spin = m_spin.Draw(),
        .m_size = m_size.Draw() * std::abs(Owner().Scale().x),
        .m_age = 0,
        .m_lifetime = m_lifetime.Draw(),
        .m_image = Random::Pick(m_images),
    });
}

Pose ParticleEmitter::PoseOf(const Particle& particle) const {
    Vec2 position = particle.m_position;
    Vec2 velocity = particle.m_velocity;
    if (m_local) {
        const Pose& owner = Owner().WorldPose();
        position = Owner().DrawnPosition() + Rotated(position * owner.m_scale, owner.m_axis);
        velocity = Rotated(velocity * owner.m_scale, owner.m_axis);
    }
    // Growth runs from 1 at birth towards m_grow at the end: with 3, a particle is twice its size
    // at half its life.
    const float size = particle.m_size * Lerp(1.0f, m_grow, particle.m_age / particle.m_lifetime);
    const float angle = m_align ? AngleOf(velocity) : particle.m_angle;
    return {position, Vec2(size), angle, DirectionOf(angle)};
}

float ParticleEmitter::ReachOf(const Particle& particle) const {
    // The farther side on each axis counts: a box from (-1, -2) to (3, 1) gives (3, 2), a reach of
    // about 3.6. The largest size of its whole life is used, so the reach does not change with
    // age.
    const Rect box = particle.m_image->WorldBox();
    return Length(glm::max(-box.min, box.max)) * particle.m_size * std::max(m_grow, 1.0f);
}

Color ParticleEmitter::ColorAt(float age_fraction) const {
    if (m_colors.empty()) return kWhite;
    const std::size_t last = m_colors.size() - 1;
    // The colours are spread evenly over the life. With three of them, an age of 0.75 gives place
    // 1.5, halfway between the second and the third.
    const float place = age_fraction * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(m_colors[index], m_colors[std::min(index + 1, last)], place - static_cast<float>(index));
}
