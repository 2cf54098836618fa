#include "platform/graphics/atlas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/graphics/baked_sheet.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"

namespace {

constexpr int kFirstPageSide = 2048;
constexpr int kLargestSharedArea = 768 * 768;
constexpr int kShelfStep = 8;
constexpr int kFalloffSide = 64;

// A picture's key is its serial number, and the other keys lie above those.
constexpr std::uint64_t kWhiteKey = 1ULL << 61;
constexpr std::uint64_t kLetterKeys = 1ULL << 63;

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer) : m_renderer(renderer), m_page_size(kFirstPageSide) {}

const Region& Atlas::Of(const Picture& picture) {
    const std::uint64_t key = picture.Serial();
    if (const Region* found = Find(key)) return *found;
    return Add(key, picture.PixelSize(), picture.ReadPixels());
}

const Region& Atlas::OfLetter(char32_t letter, int pixel_size, int outline) {
    const std::uint64_t key = kLetterKeys | std::uint64_t(outline) << 48 | std::uint64_t(pixel_size) << 32 | letter;
    if (const Region* found = Find(key)) return *found;

    const GlyphImage image = font::Rasterise(letter, pixel_size, outline);
    Region& region = Add(key, {image.m_width, image.m_height}, image.m_pixels);
    const Vec2 low = Vec2(image.m_left, image.m_top - image.m_height) + Vec2(kPictureBorder);
    const Vec2 high = Vec2(image.m_left + image.m_width, image.m_top) - Vec2(kPictureBorder);
    region.m_extent = {low / Vec2(pixel_size), high / Vec2(pixel_size)};
    return region;
}

const Region& Atlas::White() {
    if (const Region* found = Find(kWhiteKey)) return *found;
    constexpr int kSide = 1 + 2 * kPictureBorder;
    return Add(kWhiteKey, {kSide, kSide}, std::vector<std::uint32_t>(std::size_t{kSide} * kSide, ~0U));
}

const Region& Atlas::Falloff() {
    if (m_falloff_texture) return m_falloff;
    constexpr float kCentre = (kFalloffSide - 1) / 2.0f;
    constexpr float kRadius = kCentre - kPictureBorder;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kFalloffSide; ++y) {
        for (int x = 0; x < kFalloffSide; ++x) {
            const float brightness = 1 - glm::smoothstep(0.1f, 1.0f, glm::length(Vec2(x, y) - kCentre) / kRadius);
            pixels.push_back(static_cast<std::uint32_t>(brightness * 255) * 0x01010101U);
        }
    }
    m_falloff_texture = MakeLighteningTexture(m_renderer, {kFalloffSide, kFalloffSide});
    SDL_UpdateTexture(m_falloff_texture.get(), nullptr, pixels.data(), kFalloffSide * sizeof(std::uint32_t));
    ++m_generation;
    m_falloff = {.m_texture = m_falloff_texture.get(), .m_top_left = {0, 0}, .m_bottom_right = {1, 1}};
    return m_falloff;
}

void Atlas::Consolidate() {
    if (m_pages.size() <= 1) return;
    int& shorter = m_page_size.y <= m_page_size.x ? m_page_size.y : m_page_size.x;
    shorter = std::min(shorter + kFirstPageSide / 2, kLargestTextureSide);
    m_pages.clear();
    Clear();
}

void Atlas::Clear() {
    ++m_generation;
    m_regions.clear();
    m_found.fill({});
    m_shelves.clear();
    m_backdrops.clear();
}

const Region* Atlas::Find(std::uint64_t key) {
    constexpr std::uint64_t kSpread = 0x9e37'79b9'7f4a'7c15;
    Found& found = m_found[key * kSpread >> 56];
    if (found.m_region && found.m_key == key) return found.m_region;
    const auto place = m_regions.find(key);
    if (place == m_regions.end()) return nullptr;
    found = {key, &place->second};
    return found.m_region;
}

Region& Atlas::Add(std::uint64_t key, glm::ivec2 size, std::span<const std::uint32_t> pixels) {
    const bool is_backdrop = size.x * size.y > kLargestSharedArea || std::max(size.x, size.y) > kFirstPageSide;
    if (is_backdrop) m_backdrops.push_back(MakeTexture(m_renderer, size));
    const glm::ivec2 place = is_backdrop ? glm::ivec2(0) : Reserve(size);
    SDL_Texture* texture = (is_backdrop ? m_backdrops : m_pages).back().get();

    const SDL_Rect area{place.x, place.y, size.x, size.y};
    SDL_UpdateTexture(texture, &area, pixels.data(), size.x * static_cast<int>(sizeof(std::uint32_t)));
    ++m_generation;
    const Vec2 whole = is_backdrop ? size : m_page_size;
    return m_regions[key] = {
               texture, Vec2(place + kPictureBorder) / whole, Vec2(place + size - kPictureBorder) / whole, {}};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = shelf.m_height >= size.y && shelf.m_used + size.x <= m_page_size.x;
        const bool is_snug = shelf.m_height <= size.y + size.y / 2 + kShelfStep;
        if (fits && is_snug && (!best || shelf.m_height < best->m_height)) best = &shelf;
    }
    if (!best) {
        Shelf shelf{.m_top = m_shelves.empty() ? 0 : m_shelves.back().m_top + m_shelves.back().m_height,
                    .m_height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep};
        if (m_pages.empty() || shelf.m_top + shelf.m_height > m_page_size.y) {
            m_pages.push_back(MakeTexture(m_renderer, m_page_size));
            m_shelves.clear();
            shelf.m_top = 0;
        }
        best = &m_shelves.emplace_back(shelf);
    }
    best->m_used += size.x;
    return {best->m_used - size.x, best->m_top};
}
