#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;

/// Gathers quads for as long as they share a texture, and hands each run to the graphics driver in one call.
class Batch {
public:
    struct Vertex {
        Vec2 m_pixel;  ///< from the top left
        std::array<std::uint8_t, 4> m_color;
        Vec2 m_texture;
    };

    explicit Batch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// The corners go round the quad.
    void Add(SDL_Texture* texture, const std::array<Vertex, 4>& corners) {
        if (texture != m_texture) Flush();
        m_texture = texture;
        m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    }

    void Flush();

    int Calls() const { return m_calls; }
    /// The CPU that handing the runs to SDL took, in milliseconds.
    double QueueTime() const { return m_queue_time; }
    void ResetCounts() {
        m_calls = 0;
        m_queue_time = 0;
    }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;  ///< the same for every run, so it only ever grows
    int m_calls = 0;
    double m_queue_time = 0;
};
