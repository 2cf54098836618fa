#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/math.h"

class Picture;

/// Where something lies on a texture.
struct Region {
    SDL_Texture* m_texture = nullptr;
    Vec2 m_top_left{};  ///< in texture coordinates
    Vec2 m_bottom_right{};
    Rect m_extent{};  ///< of a letter around its pen, as fractions of the type size
};

/// Packs pictures and letters onto one texture as they are first drawn, so that a scene pays only for what it shows,
/// and shows nearly all of it in one batch. Backdrops get a texture of their own.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);

    const Region& Of(const Picture& picture);
    const Region& OfLetter(char32_t letter, int pixel_size, int outline);
    const Region& White();
    /// A white disc that fades towards its rim.
    const Region& Falloff();

    /// Call between frames: when the texture has overflowed onto a second one, starts afresh on a larger one.
    void Consolidate();
    /// Call between frames: forgets everything.
    void Clear();
    /// Counts the changes to what its textures hold, so that a frame drawn from the same quads looks the same only
    /// while it stays.
    std::uint64_t Generation() const { return m_generation; }

private:
    struct Shelf {
        int m_top = 0;
        int m_height = 0;
        int m_used = 0;
    };

    /// Null for what is not on it yet.
    const Region* Find(std::uint64_t key);
    Region& Add(std::uint64_t key, glm::ivec2 size, std::span<const std::uint32_t> pixels);
    glm::ivec2 Reserve(glm::ivec2 size);

    SDL_Renderer* m_renderer;
    Texture m_falloff_texture;
    Region m_falloff;
    glm::ivec2 m_page_size;
    std::vector<Texture> m_pages;  ///< the last is being filled
    std::vector<Shelf> m_shelves;
    std::vector<Texture> m_backdrops;
    std::unordered_map<std::uint64_t, Region> m_regions;
    std::uint64_t m_generation = 0;

    /// The regions last found, in front of the map: a busy frame looks thousands up, most of them the same few.
    struct Found {
        std::uint64_t m_key = 0;
        const Region* m_region = nullptr;
    };
    std::array<Found, 256> m_found{};
};
