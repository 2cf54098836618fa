#include "platform/graphics/atlas.h"

#include <SDL.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/graphics/baked_sheet.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"

namespace {

/// Enough for the studio's sting, so that the first picture pays for no more texture than it shows.
constexpr glm::ivec2 kFirstPageSize{2048, 1024};
/// A page grows by this much on its shorter side at a time.
constexpr int kPageStep = 1024;
/// A page that follows one that overflowed holds this much more than what was being drawn, for the waste between
/// pictures and for what is still to come.
constexpr double kRoomToSpare = 1.3;
/// What was drawn within so many frames counts as being drawn.
constexpr std::int64_t kRecentFrames = 180;
/// An overflow within so many frames of the last start is soon.
constexpr std::int64_t kSoonFrames = 600;
/// A page that takes the overflow of one frame until the next starts afresh.
constexpr glm::ivec2 kOverflowPageSize{1024, 1024};
constexpr int kLargestSharedArea = 768 * 768;
constexpr int kFalloffSide = 64;

// A picture's key is its serial number, and the other keys lie above those.
constexpr std::uint64_t kWhiteKey = 1ULL << 61;
constexpr std::uint64_t kLetterKeys = 1ULL << 63;

}  // namespace

/// Fills a page from the bottom up along a skyline, each picture where it leaves the least room unused.
struct Atlas::Packer {
    explicit Packer(glm::ivec2 size) : m_nodes(static_cast<std::size_t>(size.x)) {
        stbrp_init_target(&m_context, size.x, size.y, m_nodes.data(), static_cast<int>(m_nodes.size()));
        stbrp_setup_heuristic(&m_context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    }

    std::optional<glm::ivec2> Place(glm::ivec2 size) {
        stbrp_rect rect{.id = 0, .w = size.x, .h = size.y, .x = 0, .y = 0, .was_packed = 0};
        if (stbrp_pack_rects(&m_context, &rect, 1) == 0) return std::nullopt;
        return glm::ivec2(rect.x, rect.y);
    }

    stbrp_context m_context{};
    std::vector<stbrp_node> m_nodes;
};

Atlas::Atlas(SDL_Renderer* renderer) : m_renderer(renderer), m_page_size(kFirstPageSize) {}

Atlas::~Atlas() = default;

Region* Atlas::Find(std::uint64_t key) {
    constexpr std::uint64_t kSpread = 0x9e37'79b9'7f4a'7c15;
    Found& found = m_found[key * kSpread >> 56];
    Region* region = found.m_key == key ? found.m_region : nullptr;
    if (!region) {
        const auto place = m_regions.find(key);
        if (place == m_regions.end()) return nullptr;
        region = &place->second;
        found = {key, region};
    }
    region->m_drawn = m_frame;
    return region;
}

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

glm::ivec2 Atlas::Grown(glm::ivec2 page_size, std::int64_t drawn_area, bool is_soon) {
    const double area = static_cast<double>(page_size.x) * page_size.y;
    const double needed = std::max(static_cast<double>(drawn_area) * kRoomToSpare, is_soon ? area + 1 : 0);
    while (static_cast<double>(page_size.x) * page_size.y < needed &&
           glm::any(glm::lessThan(page_size, glm::ivec2(kLargestTextureSide)))) {
        int& shorter = page_size.y <= page_size.x ? page_size.y : page_size.x;
        shorter = std::min(shorter + kPageStep, kLargestTextureSide);
    }
    return page_size;
}

void Atlas::Consolidate() {
    ++m_frame;
    if (m_pages.size() <= 1) return;
    std::int64_t drawn_area = 0;
    for (const auto& [key, region] : m_regions) {
        if (m_frame - region.m_drawn <= kRecentFrames) drawn_area += region.m_area;
    }
    m_page_size = Grown(m_page_size, drawn_area, m_frame - std::exchange(m_started, m_frame) < kSoonFrames);
    m_pages.clear();
    LetGoOfDestroyed();
    Clear();
}

void Atlas::Clear() {
    ++m_generation;
    m_regions.clear();
    m_found.fill({});
    m_backdrops.clear();
    if (!m_pages.empty()) m_packer = std::make_unique<Packer>(m_filling_size);
}

Region& Atlas::Add(std::uint64_t key, glm::ivec2 size, std::span<const std::uint32_t> pixels) {
    const bool is_backdrop = size.x * size.y > kLargestSharedArea || glm::any(glm::greaterThan(size, m_page_size));
    if (is_backdrop) m_backdrops.push_back(MakeTexture(m_renderer, size));
    const glm::ivec2 place = is_backdrop ? glm::ivec2(0) : Reserve(size);
    SDL_Texture* texture = (is_backdrop ? m_backdrops : m_pages).back().get();

    const SDL_Rect area{place.x, place.y, size.x, size.y};
    SDL_UpdateTexture(texture, &area, pixels.data(), size.x * static_cast<int>(sizeof(std::uint32_t)));
    ++m_generation;
    const Vec2 whole = is_backdrop ? size : m_filling_size;
    return m_regions[key] = {.m_texture = texture,
                             .m_top_left = Vec2(place + kPictureBorder) / whole,
                             .m_bottom_right = Vec2(place + size - kPictureBorder) / whole,
                             .m_area = is_backdrop ? 0 : std::int64_t{size.x} * size.y,
                             .m_drawn = m_frame};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    if (m_pages.empty()) StartPage(m_page_size);
    if (const std::optional<glm::ivec2> place = m_packer->Place(size)) return *place;
    StartPage(glm::min(m_page_size, glm::max(kOverflowPageSize, size)));
    return *m_packer->Place(size);
}

void Atlas::StartPage(glm::ivec2 size) {
    m_pages.push_back(MakeTexture(m_renderer, size));
    m_filling_size = size;
    m_packer = std::make_unique<Packer>(size);
}

void Atlas::LetGoOfDestroyed() {
    // Drawing nothing visible with another texture is what makes it let go.
    const Region& other = Falloff();
    SDL_SetTextureColorMod(other.m_texture, 0, 0, 0);
    SDL_SetTextureAlphaMod(other.m_texture, 0);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderCopy(m_renderer, other.m_texture, nullptr, &pixel);
    SDL_RenderFlush(m_renderer);
    SDL_SetTextureColorMod(other.m_texture, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE);
    SDL_SetTextureAlphaMod(other.m_texture, SDL_ALPHA_OPAQUE);
}
