/*
 * Checks how an atlas page grows and when it starts afresh. Atlas::Grown is tried on its own with
 * plain numbers, while AtlasPages draws real gallery pictures through an atlas on a hidden window
 * and reads the page's size back from its texture. A simulated frame is one Consolidate followed
 * by an Of for each picture, so changes to the page show only over several calls of Draw.
 */
#include "platform/graphics/atlas.h"

#include <SDL2/SDL.h>

#include "platform/graphics/baked_sheet.h"
#include "platform/graphics/gallery.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/window.h"
#include "support/engine_test.h"

namespace {

/// An atlas of its own, on a renderer of its own, beside the game's pictures.
class AtlasPages : public EngineTest {
protected:
    // Members are built in the order of their declaration and destroyed in reverse, so the atlas
    // goes before its renderer and the renderer before its window. Reordering the fields would
    // break that.
    AtlasPages()
        : m_device(SDL_CreateWindow("atlas", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow),
          m_renderer(SDL_CreateRenderer(m_device.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer),
          m_atlas(m_renderer.get()) {}

    /// Distinct pictures of middling size, covering at least so many pixels together.
    std::vector<const Picture*> Pictures(std::int64_t area) {
        std::vector<const Picture*> chosen;
        // m_next carries on from the last call, so two calls never share a place in the list.
        // Pictures of unsuitable size are passed over without lowering the area, and if the names
        // run out the result covers less than was asked for.
        for (; area > 0 && m_next < m_names.size(); ++m_next) {
            const Picture* picture = Picture::Find(m_names[m_next]);
            const glm::ivec2 size = picture->PixelSize();
            if (size.x * size.y < 100'000 || size.x * size.y > 500'000 || glm::any(glm::greaterThan(size, {900, 900})))
                continue;
            chosen.push_back(picture);
            area -= std::int64_t{size.x} * size.y;
        }
        return chosen;
    }

    /// One frame that draws these pictures.
    void Draw(const std::vector<const Picture*>& pictures) {
        m_atlas.Consolidate();
        for (const Picture* picture : pictures) m_atlas.Of(*picture);
    }

    glm::ivec2 PageOf(const Picture& picture) {
        glm::ivec2 size{};
        SDL_QueryTexture(m_atlas.Of(picture).m_texture, nullptr, nullptr, &size.x, &size.y);
        return size;
    }

    Window m_window{{.m_size = {64, 64}, .m_offscreen = true}};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_device;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer;
    Atlas m_atlas;
    std::vector<std::string> m_names = Gallery::List();
    std::size_t m_next = 0;
};

}  // namespace

TEST(Atlas, GrowsAPageAsFarAsThePicturesBeingDrawnNeed) {
    constexpr int kLargest = kLargestTextureSide;
    struct Case {
        glm::ivec2 page;
        std::int64_t drawn;
        bool is_soon;
        glm::ivec2 grown;
    };
    // A page of 2048 x 1024 with little drawn stays as it is unless is_soon is set. In the fifth
    // case 12,288,000 pixels are drawn against the page's 4,194,304, so it goes to 4096 x 4096,
    // which holds 16,777,216. A side at kLargest grows no further, even for 2^40 pixels, a number
    // that needs the 64-bit type.
    for (const Case& c : {Case{{2048, 1024}, 1, false, {2048, 1024}},
                          {{2048, 1024}, 1, true, {2048, 2048}},
                          {{2048, 1024}, std::int64_t{2048} * 1024, false, {2048, 2048}},
                          {{2048, 1024}, std::int64_t{2048} * 2048, true, {2048, 3072}},
                          {{2048, 2048}, std::int64_t{6000} * 2048, false, {4096, 4096}},
                          {{3072, kLargest}, std::int64_t{3072} * kLargest, false, {kLargest, kLargest}},
                          {{kLargest, kLargest}, std::int64_t{1} << 40, true, {kLargest, kLargest}}}) {
        EXPECT_EQ(Atlas::Grown(c.page, c.drawn, c.is_soon), c.grown)
            << c.page.x << "x" << c.page.y << " " << c.drawn << (c.is_soon ? " soon" : "");
    }
}

TEST_F(AtlasPages, StartAfreshWithoutWhatIsNoLongerDrawn) {
    ASSERT_TRUE(m_renderer);
    // The sets share no picture. The test counts on either one fitting the first page alone, while
    // both, at least 2.4 million pixels together, do not.
    const std::vector<const Picture*> first = Pictures(1'400'000);
    const std::vector<const Picture*> then = Pictures(1'000'000);
    ASSERT_FALSE(then.empty());
    const glm::ivec2 start = PageOf(*first.front());

    // Long after the first pictures were last drawn, the others overflow the page, which starts afresh as it was.
    for (int frame = 0; frame < 700; ++frame) Draw(frame < 10 ? first : std::vector<const Picture*>{});
    // More than one frame is needed, as the overflow happens while drawing and Consolidate runs
    // only at the start of a frame.
    for (int frame = 0; frame < 3; ++frame) Draw(then);
    EXPECT_EQ(PageOf(*then.back()), start);

    // Drawn together, they need a larger one.
    for (int frame = 0; frame < 700; ++frame) Draw({});
    for (int frame = 0; frame < 3; ++frame) {
        Draw(first);
        Draw(then);
    }
    const glm::ivec2 grown = PageOf(*then.back());
    EXPECT_GT(grown.x * grown.y, start.x * start.y);
    // The first pictures must report the same size as the others, so neither set was left behind
    // on a page of the old size.
    EXPECT_EQ(PageOf(*first.front()), grown);
}
