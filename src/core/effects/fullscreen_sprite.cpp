#include "core/effects/fullscreen_sprite.h"

#include <fmt/core.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/log.h"
#include "platform/scene/object.h"

namespace {

// The scale that fills a screen of this shape.
constexpr float kReferenceAspect = 1.779f;
constexpr float kReferenceScale = 3;

}  // namespace

void FullscreenSprite::OnCreate() {
    const Vec2 screen = Screen::Size();
    // The cameras of its own scene are enabled only after this.
    const Camera* camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : screen.x / screen.y;
    Owner().SetLocalScale(Vec2{aspect * kReferenceScale / kReferenceAspect});
    Log::Info(fmt::format("aspect = {}", aspect));
    Log::Info(fmt::format("ratio = {}", screen.y / screen.x));
}
