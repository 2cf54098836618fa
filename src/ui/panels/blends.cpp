/*
 * Moves objects and fades images frame by frame, writing a value before each wait until the tween
 * ends.
 */
#include "ui/panels/blends.h"

#include "platform/scene/object.h"
#include "platform/widgets/image.h"

namespace {

constexpr float kDimSeconds = 0.5f;

}  // namespace

Routine BlendPosition(Handle<Object> object, Vec2 from, Vec2 to, Tween tween) {
    for (; tween.Advance(); co_await NextFrame{}) object->SetLocalPosition(tween.Between(from, to));
}

Routine BlendAlpha(Handle<Image> image, float from, float to, Tween tween) {
    // `DimOut` leaves the image itself disabled and `DimIn` switches on just its object, so the
    // blend has to enable it.
    image->SetEnabled(true);
    for (; tween.Advance(); co_await NextFrame{}) image->SetAlpha(tween.Between(from, to));
}

Routine DimIn(Handle<Image> image, float alpha, Tween::Clock clock) {
    image->Owner().SetActive(true);
    co_await BlendAlpha(image, 0, alpha, Tween(kDimSeconds, clock));
}

Routine DimOut(Handle<Image> image, float alpha, Tween::Clock clock) {
    co_await BlendAlpha(image, alpha, 0, Tween(kDimSeconds, clock));
    // Switched off after the blend, or the image would vanish without fading.
    image->SetEnabled(false);
    image->Owner().SetActive(false);
}
