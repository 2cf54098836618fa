#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "platform/sole.h"

/// The loaded scene: it owns every object, calls their components, and ends them when the frame is over.
class World : public Sole<World> {
public:
    World();

    /// Loads "Scenes/" + name at the end of the frame. An unknown name is logged, and changes nothing.
    static void LoadScene(std::string_view name);
    static const std::string& SceneName() { return Get().m_scene_name; }
    /// Counts the scenes loaded, which tells a restart from the scene before it.
    static int SceneCount() { return Get().m_scene_count; }

    /// The hidden parent of the objects at the top of the scene.
    static Object& Root() { return Get().m_root; }

    /// A new copy of a template, created and enabled before this returns. Position and angle are the world's.
    static Object& Instantiate(const Template& source, Vec2 position, float angle = 0, Object* parent = nullptr);
    /// The same, in the template's own pose relative to the parent.
    static Object& Instantiate(const Template& source, Object* parent = nullptr);

    /// Brings a tree to life that was built outside the world.
    static Object& Add(std::unique_ptr<Object> tree, Object* parent = nullptr);

    /// The first active object with the tag.
    static Object* FindByTag(std::string_view tag);

    /// Every `T` on an active object. It walks the whole tree, so it is not for every frame.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const Object* object : ActiveObjects()) {
            if (T* found = object->Get<T>()) all.push_back(found);
        }
        return all;
    }

    /// Parents before their children.
    static std::vector<Object*> ActiveObjects();

    /// Starts the components that are new, then makes one round of calls.
    void Run(Phase phase);
    /// Destroys what is doomed, and loads the scene that was asked for.
    void EndFrame();
    /// Destroys everything, the services last.
    void End();

private:
    friend class Component;
    friend class Object;

    /// The live components that want one phase's call. One that leaves is a gap until the round is over.
    struct Callees {
        std::vector<Component*> m_list;
        bool m_has_gaps = false;
    };

    void List(Component& component);
    void List(Component& component, Phase phase);
    void Unlist(Component& component);
    void Unlist(Component& component, Phase phase);
    void CloseGaps(Phase phase);
    void StartNewComponents();

    void DestroyDoomed();
    void DestroyScene();
    static void DestroyComponentsOf(Object& object);

    Object m_root{""};
    std::array<Callees, kPhaseCount> m_callees;
    std::vector<Handle<Component>> m_unstarted;
    /// The objects that are being switched on or off.
    std::vector<Object*> m_batches;
    std::vector<Handle<Object>> m_doomed_objects;
    std::vector<Handle<Component>> m_doomed_components;

    std::string m_scene_name;
    int m_scene_count = 0;
    std::optional<std::string> m_next_scene;
};
