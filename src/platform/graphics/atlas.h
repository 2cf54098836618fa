#pragma once

#include <cstdint>
#include <memory>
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
/// and shows nearly all of it in one batch. Backdrops get a texture of their own. The driver may hold a whole texture
/// in our memory from the moment it is made, so the texture starts small and grows only as far as the pictures need.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);
    Atlas(const Atlas&) = delete;
    ~Atlas();

    const Region& Of(const Picture& picture);
    const Region& OfLetter(char32_t letter, int pixel_size, int outline);
    const Region& White();
    /// A white disc that fades towards its rim.
    const Region& Falloff();

    /// Call between frames: when the texture has overflowed onto a second one, starts afresh on one large enough for
    /// all that was packed since the last start, with room to spare.
    void Consolidate();
    /// Call between frames: forgets everything.
    void Clear();

    /// The size of the page that follows one that overflowed, when so many pixels were packed on the pages since the
    /// last start: at least a step larger, and large enough for them with room to spare, as far as textures go.
    static glm::ivec2 Grown(glm::ivec2 page_size, std::int64_t packed_area);

private:
    struct Packer;

    Region& Add(std::uint64_t key, glm::ivec2 size, std::span<const std::uint32_t> pixels);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();
    /// Makes the driver drop its hold on the last texture drawn, which it keeps even after the texture is destroyed.
    void LetGoOfDestroyed();

    SDL_Renderer* m_renderer;
    Texture m_falloff_texture;
    Region m_falloff;
    glm::ivec2 m_page_size;
    std::vector<Texture> m_pages;  ///< the last is being filled
    std::unique_ptr<Packer> m_packer;
    std::int64_t m_packed_area = 0;  ///< since the last start, over all pages
    std::vector<Texture> m_backdrops;
    std::unordered_map<std::uint64_t, Region> m_regions;
};
