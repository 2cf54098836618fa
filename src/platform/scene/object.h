#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/names.h"
#include "platform/scene/component.h"
#include "platform/scene/pose.h"

/// A named thing in the scene's tree, with a place in the world and the components that make it what it is.
class Object final : public Tracked {
public:
    /// What stays the same when an object changes its parent.
    enum class Keep { WorldPose, LocalPose };

    explicit Object(std::string name) : m_name(std::move(name)) {}
    ~Object();

    const std::string& Name() const { return m_name; }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    /// The number of its physics layer.
    int Layer() const { return m_layer; }
    /// A collider takes its layer when it is enabled.
    void SetLayer(int layer) { m_layer = layer; }
    /// The template that it was made from, if it is the top of one.
    const Template* Origin() const { return m_origin; }

    /// Switched on, and so are all its parents.
    bool IsActive() const { return m_active; }
    bool IsSwitchedOn() const { return m_switched_on; }
    void SetActive(bool on);
    /// Counts the times it became active, which tells one use of a pooled object from the next.
    std::uint32_t Life() const { return m_life; }

    /// Ends it and its children at the end of the frame.
    void Destroy();
    /// Moves it to the top of the scene, where it outlives every scene load.
    void KeepAcrossScenes();

    /// Null at the top of the scene.
    Object* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    /// The topmost of its parents, or itself.
    Object& Top();
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that may add, move or despawn children.
    std::span<Object* const> Children() const { return m_children; }
    /// Follows a path of names, active or not: "Sprites/Arm", "../Door", ".", or "/Canvas" from `Top`.
    Object* Find(std::string_view path);
    /// Adds an empty, active child.
    Object& AddChild(std::string name);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Its first component that is a `T`.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The `T` of the object at a path.
    template <class T>
    T* Find(std::string_view path) {
        const Object* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }

    // The same for what a template must have: these throw `AssetError` when it is missing.
    Object& Require(std::string_view path);

    template <class T>
    T& Require(std::string_view path) {
        T* found = Require(path).Get<T>();
        if (!found) FailMissing(path, TypeName<T>());
        return *found;
    }

    /// The first `T` on this object or below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// Adds a component, which is created and enabled at once if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Vec2 LocalPosition() const { return m_position; }
    float LocalAngle() const { return m_angle; }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalAngle(float angle);
    void SetLocalScale(Vec2 scale);

    const Pose& WorldPose() const { return m_pose_is_stale ? RefreshPose() : m_pose; }
    Vec2 Position() const { return WorldPose().m_position; }
    float Angle() const { return WorldPose().m_angle; }
    Vec2 Scale() const { return WorldPose().m_scale; }
    /// The direction of `Angle`. Mirroring does not turn it: a mirrored gun points against it.
    Vec2 Forward() const { return WorldPose().m_axis; }
    bool IsMirrored() const { return Scale().x < 0; }
    /// Its distance behind the floor's plane. It is carried along, and changes nothing that is drawn.
    float Z() const { return m_z + (m_parent ? m_parent->Z() : 0); }

    void SetPosition(Vec2 position);
    void SetAngle(float angle);
    void Turn(float angle) { SetAngle(Angle() + angle); }

    /// Moves it during a physics step, so that it is drawn gliding there until the next.
    void MoveInStep(Vec2 position);
    /// Where it is seen in this frame: between its last two steps, if it or a parent moved in one.
    Vec2 DrawnPosition() const;
    /// `WorldPose` at that position.
    Pose DrawnPose() const;

private:
    friend class Blueprint;
    friend class Component;
    friend class Pool;
    friend class Template;
    friend class World;

    [[noreturn]] void FailMissing(std::string_view path, std::string_view what) const;

    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release(const Object& child);

    /// Brings `m_active` in line with the switches, here and below, and makes the calls that are then due.
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Object*>& changed);

    void AnnounceReparenting();

    const Pose& ParentPose() const;
    const Pose& RefreshPose() const;
    void InvalidatePose();

    /// The world's hidden root for an object at the top of the scene; null for that root, and in a tree that is
    /// still being built.
    Object* m_parent = nullptr;
    /// Owned. Plain pointers, so that taking one out of a crowded parent moves memory and nothing else: a canvas may
    /// hold thousands of texts, which come and go oldest first.
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_position{};
    Vec2 m_scale{1, 1};
    float m_angle = 0;
    float m_z = 0;
    mutable Pose m_pose;
    mutable bool m_pose_is_stale = true;
    bool m_is_watched = false;
    Vec2 m_step_motion{};
    std::uint64_t m_moved_in_step = 0;

    bool m_switched_on = true;
    bool m_active = false;
    bool m_outlives_scene = false;
    bool m_is_pooled = false;
    bool m_is_shelved = false;
    std::uint32_t m_life = 0;
    int m_layer = 0;
    const Template* m_origin = nullptr;
    std::string m_name;
    std::string m_tag;
};
