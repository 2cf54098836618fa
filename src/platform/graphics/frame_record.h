#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;

/// One corner of a quad, in the form that SDL takes.
struct Vertex {
    Vec2 m_pixel;  ///< from the top left
    std::array<std::uint8_t, 4> m_color;
    Vec2 m_texture;
};

/// What a frame asks of SDL, written down before any of it is handed over: a frame that would ask exactly what the
/// last one did is the same picture, and need not be drawn again.
class FrameRecord {
public:
    void Restart();

    /// Null for the window.
    void SetTarget(SDL_Texture* target) { m_steps.push_back({.m_kind = Kind::Target, .m_texture = target}); }
    /// The whole target for none.
    void SetViewport(const SDL_Rect* area);
    /// The whole target, whatever the viewport.
    void Clear(std::array<std::uint8_t, 3> color) { m_steps.push_back({.m_kind = Kind::Clear, .m_color = color}); }
    /// The viewport.
    void Fill(std::array<std::uint8_t, 3> color) { m_steps.push_back({.m_kind = Kind::Fill, .m_color = color}); }
    /// A texture stretched over the viewport.
    void Copy(SDL_Texture* texture) { m_steps.push_back({.m_kind = Kind::Copy, .m_texture = texture}); }
    /// Quads, their corners going round each.
    void Quads(SDL_Texture* texture, std::span<const Vertex> corners);

    bool operator==(const FrameRecord& other) const;

    /// The corners of all its quads, in the order they are drawn.
    std::span<const Vertex> Corners() const { return m_corners; }

    /// Hands it all to SDL. Returns the CPU, in milliseconds, that went on copying the quads into SDL's queue, and
    /// adds to `switching` what went on changing targets, which makes SDL run its queue into OpenGL.
    double Play(SDL_Renderer* device, double& switching);

private:
    enum class Kind : std::uint8_t { Target, Viewport, WholeViewport, Clear, Fill, Copy, Quads };
    struct Step {
        Kind m_kind;
        SDL_Texture* m_texture = nullptr;
        SDL_Rect m_area{};
        std::array<std::uint8_t, 3> m_color{};
        std::uint32_t m_first = 0;  ///< of the corners
        std::uint32_t m_count = 0;

        bool operator==(const Step& other) const;
    };

    std::vector<Step> m_steps;
    std::vector<Vertex> m_corners;
    std::vector<int> m_indices;  ///< the same for every run of quads, so it only ever grows
};
