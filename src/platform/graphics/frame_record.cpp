/*
 * Records what a frame draws as a list of steps, then replays them into SDL in the same order.
 * Quads become a step that names a run within one shared list of corners, so two frames can be
 * compared as plain data before anything is drawn. After `Restart`, a record is filled, compared
 * with the one on show, and played if they differ.
 */
#include "platform/graphics/frame_record.h"

#include <SDL.h>

#include <cstring>

#include "platform/graphics/thread_clock.h"

void FrameRecord::Restart() {
    m_steps.clear();
    m_corners.clear();
}

// The rectangle is copied into the step, so the caller's need not outlive the call.
void FrameRecord::SetViewport(const SDL_Rect* area) {
    m_steps.push_back(area ? Step{.m_kind = Kind::Viewport, .m_area = *area} : Step{.m_kind = Kind::WholeViewport});
}

void FrameRecord::Quads(SDL_Texture* texture, std::span<const Vertex> corners) {
    if (corners.empty()) return;
    // The start is taken before the corners go in: with 8 already held, a run of 4 gets first 8
    // and count 4. It is an index because a pointer would dangle once the list grows.
    m_steps.push_back({.m_kind = Kind::Quads,
                       .m_texture = texture,
                       .m_first = static_cast<std::uint32_t>(m_corners.size()),
                       .m_count = static_cast<std::uint32_t>(corners.size())});
    m_corners.insert(m_corners.end(), corners.begin(), corners.end());
}

// Compares every field whatever the kind, since those that a kind leaves unused hold their
// defaults and so agree.
bool FrameRecord::Step::operator==(const Step& other) const {
    return m_kind == other.m_kind && m_texture == other.m_texture && m_area.x == other.m_area.x &&
           m_area.y == other.m_area.y && m_area.w == other.m_area.w && m_area.h == other.m_area.h &&
           m_color == other.m_color && m_first == other.m_first && m_count == other.m_count;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    // Padding between the fields would hold arbitrary bytes, and `memcmp` could then tell equal
    // corners apart.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4, "corners are compared byte for byte");
    return m_steps == other.m_steps && m_corners.size() == other.m_corners.size() &&
           (m_corners.empty() ||
            std::memcmp(m_corners.data(), other.m_corners.data(), m_corners.size() * sizeof(Vertex)) == 0);
}

double FrameRecord::Play(SDL_Renderer* device, double& switching) {
    double queueing = 0;
    for (const Step& step : m_steps) {
        switch (step.m_kind) {
            case Kind::Target: {
                const double start = ThreadMilliseconds();
                SDL_SetRenderTarget(device, step.m_texture);
                switching += ThreadMilliseconds() - start;
                break;
            }
            case Kind::Viewport: SDL_RenderSetViewport(device, &step.m_area); break;
            case Kind::WholeViewport: SDL_RenderSetViewport(device, nullptr); break;
            case Kind::Clear:
            case Kind::Fill:
                SDL_SetRenderDrawColor(device, step.m_color[0], step.m_color[1], step.m_color[2], SDL_ALPHA_OPAQUE);
                if (step.m_kind == Kind::Clear) {
                    SDL_RenderClear(device);
                } else {
                    SDL_RenderFillRect(device, nullptr);
                }
                break;
            case Kind::Copy: SDL_RenderCopy(device, step.m_texture, nullptr, nullptr); break;
            case Kind::Quads: {
                const int count = static_cast<int>(step.m_count);
                // Six indices serve four corners, so 12 indices already cover 8 corners and the
                // next quad starts at 8, adding 8, 9, 10, 8, 10, 11. The count must be a multiple
                // of four.
                for (int first = static_cast<int>(m_indices.size()) / 6 * 4; first < count; first += 4) {
                    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
                }
                constexpr int kStride = sizeof(Vertex);
                const Vertex& first = m_corners[step.m_first];
                const double start = ThreadMilliseconds();
                // SDL counts indices from the pointers it is given, so each run starts again at
                // index 0 and all can share one list.
                SDL_RenderGeometryRaw(device, step.m_texture, &first.m_pixel.x, kStride,
                                      reinterpret_cast<const SDL_Color*>(&first.m_color), kStride, &first.m_texture.x,
                                      kStride, count, m_indices.data(), count / 4 * 6, sizeof(int));
                queueing += ThreadMilliseconds() - start;
                break;
            }
        }
    }
    return queueing;
}
