#include "platform/graphics/batch.h"

#include <SDL.h>

#include "platform/graphics/thread_clock.h"

void Batch::Flush() {
    if (m_vertices.empty()) return;
    const int vertices = static_cast<int>(m_vertices.size());
    for (int first = static_cast<int>(m_indices.size()) / 6 * 4; first < vertices; first += 4) {
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = m_vertices.front();
    const double start = ThreadMilliseconds();
    SDL_RenderGeometryRaw(m_renderer, m_texture, &first.m_pixel.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.m_color), kStride, &first.m_texture.x, kStride,
                          vertices, m_indices.data(), vertices / 4 * 6, sizeof(int));
    m_queue_time += ThreadMilliseconds() - start;
    m_vertices.clear();
    ++m_calls;
}
