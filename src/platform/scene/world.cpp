/*
 * Drives the objects under one root through the phases of a frame and through scene changes.
 * Components wait in m_unstarted until StartNewComponents lists them for their phases and calls
 * OnStart; Run then calls those listed for one phase. Destruction and scene loads are put off to
 * EndFrame, so a round of calls doesn't lose objects under its feet. Component calls may add,
 * unlist or doom others, which is why the loops here go by index, leave gaps or repeat until
 * nothing is left.
 */
#include "platform/scene/world.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"

namespace {

constexpr std::array kPhases{Phase::Step, Phase::Frame, Phase::LateFrame};
/// How many calls ahead the next components are fetched.
constexpr std::size_t kLookAhead = 6;

std::size_t IndexOf(Phase phase) { return static_cast<std::size_t>(phase); }

void CollectActive(const Object& parent, std::vector<Object*>& objects) {
    for (const auto& child : parent.Children()) {
        // An inactive object hides its whole subtree, even children that are active themselves.
        if (!child->IsActive()) continue;
        objects.push_back(child);
        CollectActive(*child, objects);
    }
}

}  // namespace

World::World() { m_root.m_active = true; }

// Holds one name: a second call before the end of the frame replaces the first.
void World::LoadScene(std::string_view name) { Get().m_next_scene = name; }

Object& World::Instantiate(const Template& source, Vec2 position, float angle, Object* parent) {
    Object& object = (parent ? *parent : Root()).Adopt(source.Build());
    object.SetPosition(position);
    object.SetAngle(angle);
    // Comes after the pose is set, so that components woken here find the object in its place.
    object.RefreshActive();
    return object;
}

Object& World::Instantiate(const Template& source, Object* parent) { return Add(source.Build(), parent); }

Object& World::Add(std::unique_ptr<Object> tree, Object* parent) {
    Object& object = (parent ? *parent : Root()).Adopt(std::move(tree));
    object.RefreshActive();
    return object;
}

Object* World::FindByTag(std::string_view tag) {
    for (Object* object : ActiveObjects()) {
        if (object->HasTag(tag)) return object;
    }
    return nullptr;
}

std::vector<Object*> World::ActiveObjects() {
    std::vector<Object*> objects;
    CollectActive(Root(), objects);
    return objects;
}

void World::Run(Phase phase) {
    StartNewComponents();
    const std::vector<Component*>& list = m_callees[IndexOf(phase)].m_list;
    // The count is fixed before the round: a component listed during it is appended, and waits for
    // the next round. The index stays good even if the list is reallocated.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Thousands of components lie all over the heap: ask for one a few calls ahead while this one runs.
        if (i + kLookAhead < count) __builtin_prefetch(list[i + kLookAhead]);
        Component* component = list[i];
        if (!component) continue;
        switch (phase) {
            case Phase::Step: component->OnStep(); break;
            case Phase::Frame: component->OnFrame(); break;
            case Phase::LateFrame: component->OnLateFrame(); break;
        }
    }
    CloseGaps(phase);
}

void World::EndFrame() {
    DestroyDoomed();
    if (!m_next_scene) return;

    // The request is cleared before loading, so a LoadScene called while the old scene ends or the
    // new one starts is kept for the next EndFrame.
    const std::string name = *std::exchange(m_next_scene, std::nullopt);
    const Template* scene = Catalogue::Find<Template>("Scenes/" + name);
    if (!scene) {
        Log::Error(fmt::format("There is no scene \"{}\"", name));
        return;
    }
    DestroyScene();
    m_scene_name = name;
    ++m_scene_count;
    Instantiate(*scene);
    // So that the first picture of a scene is one that its components have set up.
    StartNewComponents();
}

void World::End() {
    DestroyScene();
    // With the flag gone, the second DestroyScene takes the services too, after the scene objects
    // that may still use them.
    for (const auto& service : m_root.m_children) service->m_outlives_scene = false;
    DestroyScene();
}

void World::List(Component& component) {
    // An unstarted component gets no phase calls yet; StartNewComponents calls this again once
    // m_started is set.
    if (!component.m_started) {
        m_unstarted.emplace_back(&component);
        return;
    }
    for (const Phase phase : kPhases) List(component, phase);
}

void World::List(Component& component, Phase phase) {
    int& place = component.m_places[IndexOf(phase)];
    // A component that already has a place isn't added twice, which would call it twice in a
    // round.
    if (place != Component::kNotListed) return;
    std::vector<Component*>& list = m_callees[IndexOf(phase)].m_list;
    place = static_cast<int>(list.size());
    list.push_back(&component);
}

void World::Unlist(Component& component) {
    for (const Phase phase : kPhases) Unlist(component, phase);
}

void World::Unlist(Component& component, Phase phase) {
    int& place = component.m_places[IndexOf(phase)];
    if (place < 0) return;
    Callees& callees = m_callees[IndexOf(phase)];
    // The entry is nulled rather than erased, because Run may be walking this list and other
    // components hold their indexes into it.
    callees.m_list[std::exchange(place, Component::kNotListed)] = nullptr;
    callees.m_has_gaps = true;
}

void World::CloseGaps(Phase phase) {
    Callees& callees = m_callees[IndexOf(phase)];
    if (!std::exchange(callees.m_has_gaps, false)) return;
    std::erase(callees.m_list, nullptr);
    // Erasing shifts the entries, so each stored place is renumbered: in A, null, B, the place of
    // B goes from 2 to 1. Otherwise Unlist would null the wrong entry.
    for (int place = 0; Component * component : callees.m_list) component->m_places[IndexOf(phase)] = place++;
}

void World::StartNewComponents() {
    // OnStart may add components, which are appended here and started in this same pass.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i];
        // The order of the tests matters: a component that isn't live is dropped with m_started
        // still false, so it can be started later. One queued twice is started once.
        if (!component || !component->m_live || std::exchange(component->m_started, true)) continue;
        List(*component);
        component->OnStart();
    }
    m_unstarted.clear();
}

// Everything is disabled before anything is destroyed, and destroyed before anything is freed, so that a
// component on its way out can still use its neighbours. Those calls may doom more.
void World::DestroyDoomed() {
    // Each list is taken whole and left empty, so whatever these calls doom lands in a fresh list
    // for the next turn of the loop.
    while (!m_doomed_components.empty() || !m_doomed_objects.empty()) {
        for (Component* component : std::exchange(m_doomed_components, {})) {
            if (!component) continue;
            component->Destroy();
            std::erase_if(component->Owner().m_components, [&](const auto& any) { return any.get() == component; });
        }
        const std::vector<Handle<Object>> doomed = std::exchange(m_doomed_objects, {});
        for (Object* object : doomed) {
            if (object) object->SetActive(false);
        }
        for (Object* object : doomed) {
            if (object) DestroyComponentsOf(*object);
        }
        for (Object* object : doomed) {
            // The null test covers a doomed child that went with its doomed parent.
            if (object) object->m_parent->Release(*object);
        }
    }
}

void World::DestroyScene() {
    const auto belongs_to_scene = [](const auto& object) { return !object->m_outlives_scene; };
    // Repeats because components may create new scene objects while they are being destroyed.
    while (std::ranges::any_of(m_root.m_children, belongs_to_scene)) {
        for (const auto& object : m_root.m_children) {
            if (belongs_to_scene(object)) object->Destroy();
        }
        DestroyDoomed();
    }
    Pool::Get().Clear();
}

void World::DestroyComponentsOf(Object& object) {
    // Indexes rather than iterators, since Destroy may change the lists. An object's own
    // components go before those of its children.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) object.m_components[i]->Destroy();
    for (std::size_t i = 0; i < object.m_children.size(); ++i) DestroyComponentsOf(*object.m_children[i]);
}
