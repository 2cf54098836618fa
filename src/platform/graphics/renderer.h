#pragma once

#include <atomic>

#include "platform/graphics/atlas.h"
#include "platform/graphics/batch.h"
#include "platform/graphics/draw_list.h"

class Camera;

/// Where the CPU of this thread went in the last frame, in milliseconds.
struct DrawTimes {
    double m_total = 0;
    /// Finding what the cameras see, and sorting it.
    double m_gather = 0;
    /// Handing batches and state to SDL, which copies them into its queue.
    double m_queue = 0;
    /// SDL running its queue into OpenGL, and the driver taking it in.
    double m_submit = 0;

    /// The drawables, widgets and painter.
    double Building() const { return m_total - m_gather - m_queue - m_submit; }
};

/// Draws one frame: for each camera the lit layers, the light map and the rest, and then the overlay.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);

    void Draw();
    /// Whether the last frame was the same picture as the one before, and so left as it was shown.
    bool IsRepeat() const { return m_is_repeat; }
    /// The next frame is drawn even if it is the same picture: the window's may have been lost.
    void MustDraw() { m_must_draw = true; }
    /// In the last frame.
    int DrawCalls() const { return m_batch.Calls() + m_light_maps_drawn; }
    const DrawTimes& Times() const { return m_times; }
    /// What the picture on show was drawn with.
    const FrameRecord& Shown() const { return m_shown; }

private:
    void DrawView(const Camera& camera);
    void DrawEntries(std::span<const DrawList::Entry> entries, Painter& painter);
    void PaintLightMap(const Camera& camera);
    void DrawOverlay();

    SDL_Renderer* m_device;
    Atlas m_atlas;
    FrameRecord m_frame;
    FrameRecord m_shown;
    std::uint64_t m_shown_generation = 0;
    std::atomic<bool> m_must_draw = true;
    bool m_is_repeat = false;
    Batch m_batch;
    DrawList m_list;
    Texture m_light_map;
    std::vector<const Camera*> m_cameras;
    int m_scene = 0;
    int m_light_maps_drawn = 0;
    DrawTimes m_times;
};
