/*
 * Keeps a tree of objects in which parents own their children, and derives an object's active
 * state and world pose from its parents. Both are cached: a change marks poses stale downwards,
 * and reading one works it out again from above, while a change of activity spreads down at once
 * and only then makes the component calls. A move to another parent goes through Release and
 * Adopt, after which the active state must be refreshed.
 */
#include "platform/scene/object.h"

#include <fmt/core.h>

#include "platform/resources/node.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + m_name : m_name; }

void Object::SetActive(bool on) {
    m_switched_on = on;
    RefreshActive();
}

void Object::Destroy() { World::Get().m_doomed_objects.emplace_back(this); }

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    m_outlives_scene = true;
}

Object& Object::Top() { return Parent() ? Parent()->Top() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &World::Root();
    if (parent == m_parent) return;

    // Copied before the move, since Adopt makes the pose stale and it would then be worked out
    // under the new parent.
    const Pose pose = WorldPose();
    parent->Adopt(m_parent->Release(*this));
    if (keep == Keep::WorldPose) {
        SetLocalScale(ParentPose().Unscaled(pose.m_scale));
        SetAngle(pose.m_angle);
        SetPosition(pose.m_position);
    }
    // Goes by the old active state, so objects that the move makes inactive still hear of it.
    AnnounceReparenting();
    RefreshActive();
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // For "Sprites/Arm" the name has 7 letters and the rest starts at 8. For "Arm" the start is
    // held to 3, which leaves an empty rest and ends the search at that child.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));

    if (name.empty()) return Top().Find(rest);
    if (name == ".") return Find(rest);
    if (name == "..") return Parent() ? Parent()->Find(rest) : nullptr;
    for (const auto& child : m_children) {
        if (child->m_name == name) return child->Find(rest);
    }
    return nullptr;
}

Object& Object::Require(std::string_view path) {
    Object* found = Find(path);
    if (!found) FailMissing(path, "object");
    return *found;
}

void Object::FailMissing(std::string_view path, std::string_view what) const {
    throw AssetError(fmt::format("{}: no {} at \"{}\"", Path(), what, path));
}

Object& Object::AddChild(std::string name) {
    Object& child = Adopt(std::make_unique<Object>(std::move(name)));
    child.RefreshActive();
    return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_owner = this;
    attached.Create();
    attached.Refresh();
    return attached;
}

Object::~Object() {
    // In the order that members would go: its components first.
    m_components.clear();
    for (Object* child : m_children) delete child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->m_parent = this;
    child->InvalidatePose();
    m_children.push_back(child.get());
    return *child.release();
}

std::unique_ptr<Object> Object::Release(const Object& child) {
    // From the back: what comes and goes all the time, shots and sparks from the pool, was adopted last, and the top
    // of a busy scene holds thousands.
    const auto place = std::find(m_children.rbegin(), m_children.rend(), &child);
    std::unique_ptr<Object> released(*place);
    // The base of a reverse iterator lies one element further on. In A, B, C, finding B gives a
    // base at C, and the next iterator's base is B itself.
    m_children.erase(std::next(place).base());
    return released;
}

void Object::RefreshActive() {
    // Without a parent this is false, so a tree still being built stays inactive and gets no
    // calls.
    const bool active = m_switched_on && m_parent && m_parent->m_active;
    if (active == m_active) return;

    // The calls below may begin batches of their own, which stack on top of this one.
    std::vector<Object*>& batches = World::Get().m_batches;
    const std::size_t begin = batches.size();
    SpreadActive(active, batches);
    const std::size_t end = batches.size();

    const auto for_each_component = [&](void (Component::*call)()) {
        // Indexed afresh each time, since nested batches may move the vector's memory and a call
        // may add components.
        for (std::size_t i = begin; i < end; ++i) {
            const auto& components = batches[i]->m_components;
            for (std::size_t k = 0; k < components.size(); ++k) (components[k].get()->*call)();
        }
    };
    // One full pass creates before another enables, so an OnEnable finds the components of the
    // rest of the batch created. When switching off, routines stop before OnDisable is called.
    for_each_component(active ? &Component::Create : &Component::StopRoutines);
    for_each_component(&Component::Refresh);
    batches.resize(begin);
}

void Object::SpreadActive(bool active, std::vector<Object*>& changed) {
    m_active = active;
    if (active) ++m_life;
    changed.push_back(this);
    for (const auto& child : m_children) {
        if (child->m_switched_on) child->SpreadActive(active, changed);
    }
}

void Object::SetLocalPosition(Vec2 position) {
    // A plain move drops the object's own glide, so that it is not drawn on its way to the new
    // place.
    m_step_motion = {};
    if (std::exchange(m_position, position) != position) InvalidatePose();
}

void Object::SetLocalAngle(float angle) {
    if (std::exchange(m_angle, angle) != angle) InvalidatePose();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_scale, scale) != scale) InvalidatePose();
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(ParentPose().ToLocal(position)); }

void Object::SetAngle(float angle) {
    const Pose& parent = ParentPose();
    // The inverse of the sum in RefreshPose. Under a mirrored parent at angle 30, a wanted 50 is a
    // turn of 20 and a local angle of -20, which gives 30 + -20 * -1 = 50 again.
    SetLocalAngle(TurnBetween(parent.m_angle, angle) * parent.Handedness());
}

void Object::MoveInStep(Vec2 position) {
    const Vec2 motion = position - Position();
    SetPosition(position);
    // Set after SetPosition, which clears it.
    m_step_motion = motion;
    m_moved_in_step = Time::StepCount();
}

Vec2 Object::DrawnPosition() const {
    Vec2 motion{};
    for (const Object* object = this; object; object = object->m_parent) {
        if (object->m_moved_in_step == Time::StepCount()) motion += object->m_step_motion;
    }
    // After a step from x 0 to 10, with StepFraction at 0.25, this gives 10 - 10 * 0.75 = 2.5.
    // Motion noted in an earlier step was not added above.
    return motion == Vec2{} ? Position() : Position() - motion * (1 - Time::StepFraction());
}

Pose Object::DrawnPose() const {
    Pose pose = WorldPose();
    pose.m_position = DrawnPosition();
    return pose;
}

void Object::AnnounceReparenting() {
    if (!m_active) return;
    for (const auto& component : m_components) component->OnReparented();
    for (const auto& child : m_children) child->AnnounceReparenting();
}

const Pose& Object::ParentPose() const {
    static constexpr Pose kOrigin;
    return m_parent ? m_parent->WorldPose() : kOrigin;
}

// Asking for the parent's pose first refreshes any stale ones above, so a fresh pose never sits
// below a stale one. InvalidatePose relies on that when it stops early.
const Pose& Object::RefreshPose() const {
    const Pose& parent = ParentPose();
    const float angle = parent.m_angle + m_angle * parent.Handedness();
    if (angle != m_pose.m_angle) m_pose.m_axis = DirectionOf(angle);
    m_pose.m_angle = angle;
    m_pose.m_position = parent.ToWorld(m_position);
    m_pose.m_scale = parent.m_scale * m_scale;
    m_pose_is_stale = false;
    return m_pose;
}

// Everything below a stale pose is stale already.
void Object::InvalidatePose() {
    if (std::exchange(m_pose_is_stale, true)) return;
    if (m_is_watched) {
        for (const auto& component : m_components) component->OnMoved();
    }
    for (const auto& child : m_children) child->InvalidatePose();
}
