#pragma once

#include <array>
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
    Rect m_extent{};           ///< of a letter around its pen, as fractions of the type size
    std::int64_t m_area = 0;   ///< in pixels, on a page
    std::int64_t m_drawn = 0;  ///< the frame in which it was last asked for
};

/// Packs pictures and letters onto one texture as they are first drawn, so that a scene pays only for what it shows,
/// and shows nearly all of it in one batch. Backdrops get a texture of their own. The driver may hold a whole texture
/// in our memory from the moment it is made, so the texture starts small and grows only as far as the pictures that
/// are being drawn need: when it overflows, it starts afresh, larger only if those no longer fit.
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

    /// Call between frames: when the texture has overflowed onto another, starts afresh on one large enough for what
    /// was drawn in the last seconds, with room to spare.
    void Consolidate();
    /// Call between frames: forgets everything.
    void Clear();
    /// Counts the changes to what its textures hold, so that a frame drawn from the same quads looks the same only
    /// while it stays.
    std::uint64_t Generation() const { return m_generation; }

    /// The size of the page that follows one that overflowed while pictures of so many pixels were being drawn: as
    /// large as it was, or by steps larger until they fit with room to spare, as far as textures go. One that
    /// overflowed soon after it started grows a step at least, since starting afresh costs a frame or two.
    static glm::ivec2 Grown(glm::ivec2 page_size, std::int64_t drawn_area, bool is_soon);

private:
    struct Packer;

    /// The region under the key, noted as drawn; null for none.
    Region* Find(std::uint64_t key);
    Region& Add(std::uint64_t key, glm::ivec2 size, std::span<const std::uint32_t> pixels);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage(glm::ivec2 size);
    /// Makes the driver drop its hold on the last texture drawn, which it keeps even after the texture is destroyed.
    void LetGoOfDestroyed();

    SDL_Renderer* m_renderer;
    Texture m_falloff_texture;
    Region m_falloff;
    glm::ivec2 m_page_size;        ///< of the first page since the last start
    std::vector<Texture> m_pages;  ///< the last is being filled
    glm::ivec2 m_filling_size{};
    std::unique_ptr<Packer> m_packer;
    std::int64_t m_frame = 0;
    std::int64_t m_started = 0;  ///< the frame of the last start
    std::vector<Texture> m_backdrops;
    std::unordered_map<std::uint64_t, Region> m_regions;
    std::uint64_t m_generation = 0;

    /// The regions last found, in front of the map: a busy frame looks thousands up, most of them the same few.
    struct Found {
        std::uint64_t m_key = 0;
        Region* m_region = nullptr;
    };
    std::array<Found, 256> m_found{};
};
