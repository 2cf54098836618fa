#pragma once

#include <array>
#include <vector>

#include "platform/graphics/frame_record.h"

/// Gathers quads for as long as they share a texture, and writes each run into the frame as one call.
class Batch {
public:
    using Vertex = ::Vertex;

    explicit Batch(FrameRecord& frame) : m_frame(frame) {}

    /// The corners go round the quad.
    void Add(SDL_Texture* texture, const std::array<Vertex, 4>& corners) {
        if (texture != m_texture) Flush();
        m_texture = texture;
        m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    }

    void Flush();

    int Calls() const { return m_calls; }
    void ResetCounts() { m_calls = 0; }

private:
    FrameRecord& m_frame;
    SDL_Texture* m_texture = nullptr;
    std::vector<Vertex> m_vertices;
    int m_calls = 0;
};
