#pragma once

#include "platform/graphics/atlas.h"
#include "platform/graphics/batch.h"
#include "platform/graphics/draw_list.h"

class Camera;

/// Draws one frame: for each camera the lit layers, the light map and the rest, and then the overlay.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);

    void Draw();
    /// In the last frame.
    int DrawCalls() const { return m_batch.Calls() + m_light_maps_drawn; }

private:
    void DrawView(const Camera& camera);
    void DrawEntries(std::span<const DrawList::Entry> entries, Painter& painter);
    void PaintLightMap(const Camera& camera);
    void DrawOverlay();
    void Clear(Color color);

    SDL_Renderer* m_device;
    Atlas m_atlas;
    Batch m_batch;
    DrawList m_list;
    Texture m_light_map;
    std::vector<const Camera*> m_cameras;
    int m_scene = 0;
    int m_light_maps_drawn = 0;
};
