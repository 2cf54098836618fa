#include "app/components.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_emitter.h"
#include "platform/graphics/ambient_light.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/fill_bar.h"
#include "platform/graphics/light.h"
#include "platform/graphics/sort_group.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/tiled_sprite.h"
#include "platform/graphics/world_text.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

void RegisterPlatform(Registry& registry) {
    registry.Add<AmbientLight>();
    registry.Add<Animator>();
    registry.Add<Body>();
    registry.Add<BoxCollider>();
    registry.Add<Camera>();
    registry.Add<CircleCollider>();
    registry.Add<FillBar>();
    registry.Add<Light>();
    registry.Add<ParticleEmitter>();
    registry.Add<SortGroup>();
    registry.Add<Sprite>();
    registry.Add<TiledSprite>();
    registry.Add<WorldText>();
}
