/*
 * Adds the platform's general components, such as colliders, widgets, lights and network parts, to
 * the shared registry. Unlike the other areas, this list is one alphabetical run with no blocks by
 * subject, so a new class goes in at its place in the alphabet. The includes are sorted by folder
 * instead.
 */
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
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_transform.h"
#include "platform/network/network_discovery.h"
#include "platform/network/network_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/plan/floor_plan.h"
#include "platform/plan/obstacle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/stick.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/world_canvas.h"

void RegisterPlatform(Registry& registry) {
    registry.Add<AmbientLight>();
    registry.Add<Animator>();
    registry.Add<Body>();
    // BoxCollider and CircleCollider have no includes named after them, and collider.h has no
    // registered class of its name.
    registry.Add<BoxCollider>();
    registry.Add<Button>();
    registry.Add<Camera>();
    registry.Add<Canvas>();
    registry.Add<CircleCollider>();
    registry.Add<FillBar>();
    registry.Add<FloorPlan>();
    registry.Add<GridLayout>();
    registry.Add<Image>();
    registry.Add<InputField>();
    registry.Add<Light>();
    registry.Add<NavAgent>();
    registry.Add<NavObstacle>();
    registry.Add<NetIdentity>();
    // It has no include named after it. The Net prefix does not mean RegisterNet here: the classes
    // from platform/network are added in this function.
    registry.Add<NetStartPosition>();
    registry.Add<NetTransform>();
    registry.Add<NetworkDiscovery>();
    registry.Add<NetworkManager>();
    // From platform/plan, and a different class from NavObstacle of platform/navigation.
    registry.Add<Obstacle>();
    registry.Add<OpacityGroup>();
    registry.Add<ParticleEmitter>();
    registry.Add<ScrollList>();
    registry.Add<SortGroup>();
    registry.Add<Sprite>();
    registry.Add<Stick>();
    registry.Add<Text>();
    registry.Add<TiledSprite>();
    registry.Add<Toggle>();
    // Registered in its own right, beside more specific classes from the widgets folder such as
    // Button and Text.
    registry.Add<Widget>();
    registry.Add<WorldCanvas>();
    registry.Add<WorldText>();
}
