/*
 * Draws each frame by recording it first and passing it to SDL only when it differs from the one
 * on show. `Draw` goes through the cameras from oldest to newest and then the overlay; for each
 * camera the lit layers come first, then the light map over them, then the unlit layers. Painters
 * fill one shared batch, which must be flushed before any step that has to come after its quads.
 */
#include "platform/graphics/renderer.h"

#include <SDL.h>

#include "platform/graphics/ambient_light.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/thread_clock.h"
#include "platform/scene/world.h"

namespace {

/// Light is soft, so a small map stretched over the view is as good as a large one.
constexpr glm::ivec2 kLightMapSize{192, 128};

/// The ambient light sinks to this fraction, this many views away from the middle.
constexpr float kVignetteFloor = 0.4f;
// In units of the view's pose, where the middle is 0 and the edges are at 1.
constexpr float kVignetteReach = 2.5f;

/// The lamp that brings the vignette's floor back up to the ambient light.
float VignetteLift(float ambient) { return ambient * (1 - kVignetteFloor) / (1 - ambient * kVignetteFloor); }

std::array<std::uint8_t, 3> Bytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

SDL_Rect FromTopLeft(const Rect& area) {
    // On a screen 1080 high, an area from y 540 to 1080 starts at row 0.
    const glm::ivec2 corner{area.min.x, Screen::Size().y - area.max.y};
    const glm::ivec2 size = area.Size();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device)
    : m_device(device), m_atlas(device), m_batch(m_frame), m_light_map(MakeMultiplyingTarget(device, kLightMapSize)) {}

void Renderer::Draw() {
    const double start = ThreadMilliseconds();
    m_times = {};
    m_frame.Restart();
    // Stores the new scene count and compares the old one with it in one go. The atlas is cleared
    // before any painter asks it for a region.
    if (std::exchange(m_scene, World::SceneCount()) != World::SceneCount()) m_atlas.Clear();
    m_atlas.Consolidate();
    m_batch.ResetCounts();
    m_light_maps_drawn = 0;

    m_cameras.assign(Camera::All().begin(), Camera::All().end());
    // The list of cameras has no order of its own, and later views cover earlier ones.
    std::ranges::sort(m_cameras, {}, &Camera::Arrival);
    if (m_cameras.empty()) m_frame.Clear(Bytes(kBlack));
    for (const Camera* camera : m_cameras) DrawView(*camera);
    DrawOverlay();

    // A still picture: the one on show stays, and neither SDL nor the driver hears of this frame.
    m_is_repeat = !m_must_draw.exchange(false) && m_atlas.Generation() == m_shown_generation && m_frame == m_shown;
    if (!m_is_repeat) {
        m_times.m_queue = m_frame.Play(m_device, m_times.m_submit);
        // Left in SDL's queue, the frame would be handed over when the next one changes the target or presents.
        const double submitted = ThreadMilliseconds();
        SDL_RenderFlush(m_device);
        m_times.m_submit += ThreadMilliseconds() - submitted;
        // The batch refers to `m_frame` itself, so the contents are swapped and the reference
        // still holds.
        std::swap(m_frame, m_shown);
        m_shown_generation = m_atlas.Generation();
    }
    m_times.m_total = ThreadMilliseconds() - start;
}

void Renderer::DrawView(const Camera& camera) {
    Painter painter(m_atlas, m_batch, camera.View(), camera.PixelViewport().Size());
    const double gathered = ThreadMilliseconds();
    const std::span entries = m_list.Gather(painter.View());
    m_times.m_gather += ThreadMilliseconds() - gathered;
    // Entries come sorted by layer, so this is the first one above the walls. If there is none
    // below it, no light map is needed.
    const auto unlit = std::ranges::upper_bound(entries, DrawLayer::Walls, {}, &DrawList::Entry::Layer);
    const bool is_dark = unlit != entries.begin() && AmbientLight::Current() != kWhite;
    if (is_dark) PaintLightMap(camera);

    const SDL_Rect viewport = FromTopLeft(camera.PixelViewport());
    m_frame.SetViewport(&viewport);
    // A clear covers the whole target and would wipe out earlier views, so the later cameras fill
    // just their viewport.
    if (&camera == m_cameras.front()) {
        m_frame.Clear(Bytes(camera.Background()));
    } else {
        m_frame.Fill(Bytes(camera.Background()));
    }

    DrawEntries({entries.begin(), unlit}, painter);
    if (is_dark) {
        m_frame.Copy(m_light_map.get());
        ++m_light_maps_drawn;
    }
    DrawEntries({unlit, entries.end()}, painter);
}

void Renderer::DrawEntries(std::span<const DrawList::Entry> entries, Painter& painter) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index + kLookAhead < entries.size()) Prefetch(*entries[index + kLookAhead].m_drawable);
        // The owner is reached through the drawable, so it is fetched at half the distance, when
        // the drawable has had time to arrive.
        if (index + kLookAhead / 2 < entries.size()) PrefetchOwner(*entries[index + kLookAhead / 2].m_drawable);
        const Drawable& drawable = *entries[index].m_drawable;
        painter.Reset();
        painter.SetColor(drawable.ShownColor(), drawable.Blending());
        drawable.Draw(painter);
    }
    // Without this, quads still waiting in the batch would end up after the light map's copy.
    m_batch.Flush();
}

void Renderer::PaintLightMap(const Camera& camera) {
    const Color ambient = AmbientLight::Current();
    m_frame.SetTarget(m_light_map.get());
    m_frame.Clear(Bytes(ambient * kVignetteFloor));

    Painter painter(m_atlas, m_batch, camera.View(), kLightMapSize);
    painter.SetPose(camera.View());
    painter.SetColor({VignetteLift(ambient.r), VignetteLift(ambient.g), VignetteLift(ambient.b)});
    painter.Glow(Rect{}.Grown(kVignetteReach));
    // Lights give their places in the world, so the camera's pose must go before they draw.
    painter.Reset();
    for (const Light* light : Light::All()) light->Draw(painter);

    m_batch.Flush();
    m_frame.SetTarget(nullptr);
}

void Renderer::DrawOverlay() {
    m_frame.SetViewport(nullptr);
    const Vec2 half = Screen::Size() * 0.5f;
    // This pose takes (-1, -1) to (0, 0) and (1, 1) to the screen's size, so overlay units are
    // pixels with y up.
    Painter painter(m_atlas, m_batch, {.m_position = half, .m_scale = half}, Screen::Size());
    Screen::Overlay().Raise(painter);
    m_batch.Flush();
}
