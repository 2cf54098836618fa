/*
 * Lays descriptions over one another to make a blueprint, and builds trees of objects from it.
 * Apply takes the base's plan first, then the traits, then the node's own fields, so that the
 * later ones win; components are matched by class and children by name. Build and BuildInto make
 * the whole tree with its components still blank, and Fill then reads their fields, when all the
 * objects that a field may point to are there.
 */
#include "platform/resources/blueprint.h"

#include <fmt/core.h>

#include "platform/resources/fields.h"
#include "platform/resources/registry.h"
#include "platform/scene/layers.h"

namespace {

/// In place of a component's fields or a child's description, drops the one that the base has.
bool SaysRemove(const Node& node) { return node.Is(Node::Kind::Scalar) && node.Text() == "remove"; }

const Node& TraitNamed(const Node& name) {
    const Node* trait = Catalogue::Document(name.Text());
    if (!trait) FailMissing(name, "trait");
    // A base inside a trait would overwrite the whole blueprint, along with what earlier traits
    // had put there.
    if (trait->Find("base") || trait->Find("traits")) trait->Fail("a trait has no base, and no traits of its own");
    return *trait;
}

}  // namespace

void Blueprint::Apply(const Node& node) {
    Fields fields({node});
    const Template* base = nullptr;
    fields("base", base);
    if (base) {
        if (!base->IsLoaded()) fields.Fail(fmt::format("\"{}\" contains itself", base->ResourceName()));
        // The assignment replaces everything, the name too, so a child called "Door" would
        // otherwise take the name in its base's plan.
        std::string name = std::move(m_name);
        *this = base->Plan();
        m_name = std::move(name);
    }
    if (const Node* traits = fields.Allow("traits")) {
        for (const Node& name : traits->Items()) Apply(TraitNamed(name));
    }

    fields("tag", m_tag);
    fields("active", m_active);
    fields("angle", m_angle);
    fields("scale", m_scale);
    if (const Node* position = fields.Allow("position")) ApplyPosition(*position);
    if (const Node* layer = fields.Allow("layer")) {
        m_layer = Layers::NumberOf(layer->Text());
        if (m_layer < 0) layer->Fail(fmt::format("unknown layer \"{}\"", layer->Text()));
    }
    if (const Node* components = fields.Allow("components")) {
        for (const Node& component : components->Members()) ApplyComponent(component);
    }
    if (const Node* children = fields.Allow("children")) {
        for (const Node& child : children->Members()) ApplyChild(child, child.Key());
    }
    fields.RefuseOthers();
}

void Blueprint::ApplyPosition(const Node& node) {
    std::vector<float> numbers;
    Read({node}, numbers);
    if (numbers.size() != 2 && numbers.size() != 3) node.Fail("expected two or three numbers");
    m_position = {numbers[0], numbers[1]};
    // Two numbers set m_z to 0, even if the base had another value.
    m_z = numbers.size() == 3 ? numbers[2] : 0;
}

void Blueprint::ApplyComponent(const Node& node) {
    const auto& classes = Catalogue::Classes().Components();
    const auto known = classes.find(node.Key());
    if (known == classes.end()) node.Fail(fmt::format("unknown component \"{}\"", node.Key()));

    const auto part = std::ranges::find(m_parts, known->first, &Part::m_class_name);
    if (SaysRemove(node)) {
        if (part == m_parts.end()) node.Fail(fmt::format("there is no {} to remove", node.Key()));
        m_parts.erase(part);
    } else if (part == m_parts.end()) {
        m_parts.push_back({known->first, known->second, std::make_shared<const Node>(node)});
    } else {
        // Blueprints copied from a base share its nodes, so the fields are merged in a copy; a
        // change in place would reach the base and all that is built from it.
        Node merged = *part->m_fields;
        merged.Merge(node);
        part->m_fields = std::make_shared<const Node>(std::move(merged));
    }
}

// Follows a path such as "Arm/Hand" one name at a time: this blueprint looks for "Arm" and passes
// "Hand" on to it. Only the last name may add a child; those before it must exist already.
void Blueprint::ApplyChild(const Node& node, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    const bool is_last = name.size() == path.size();
    auto child = std::ranges::find(m_children, name, &Blueprint::m_name);
    if (child == m_children.end()) {
        if (!is_last || SaysRemove(node)) node.Fail(fmt::format("there is no child \"{}\"", name));
        child = m_children.emplace(m_children.end());
        child->m_name = name;
    }

    if (!is_last) {
        child->ApplyChild(node, path.substr(name.size() + 1));
    } else if (SaysRemove(node)) {
        m_children.erase(child);
    } else {
        child->Apply(node);
    }
}

std::unique_ptr<Object> Blueprint::Build(std::string name) const {
    std::vector<Unfilled> unfilled;
    // Paths from the top are followed under a stand-in for the world's root.
    Object root("");
    Object& object = root.Adopt(BuildTree(std::move(name), unfilled));
    Fill(unfilled);
    object.m_parent = nullptr;
    return root.Release(object);
}

Object& Blueprint::BuildInto(Object& parent, std::string name, Vec2 position) const {
    std::vector<Unfilled> unfilled;
    Object& object = parent.Adopt(BuildTree(std::move(name), unfilled));
    // Set before the fields are filled, so that OnLoaded finds the object in its final place.
    object.SetLocalPosition(position + m_position);
    Fill(unfilled);
    return object;
}

std::unique_ptr<Object> Blueprint::BuildTree(std::string name, std::vector<Unfilled>& unfilled) const {
    auto object = std::make_unique<Object>(std::move(name));
    object->m_tag = m_tag;
    object->m_layer = m_layer;
    object->m_switched_on = m_active;
    object->m_position = m_position;
    object->m_z = m_z;
    object->m_angle = m_angle;
    object->m_scale = m_scale;
    for (const Part& part : m_parts) {
        Component& component = object->Attach(part.m_make());
        component.m_class_name = part.m_class_name;
        // Points into the blueprint's own nodes, which is enough because the list is used up
        // before the build returns.
        unfilled.push_back({&component, part.m_fields.get()});
    }
    // A parent's components come before those of its children in the list, and Fill keeps to that
    // order.
    for (const Blueprint& child : m_children) object->Adopt(child.BuildTree(child.m_name, unfilled));
    return object;
}

void Blueprint::Fill(const std::vector<Unfilled>& unfilled) {
    for (const auto [component, node] : unfilled) {
        Fields fields({*node, &component->Owner()});
        fields("enabled", component->m_enabled);
        component->Describe(fields);
        fields.RefuseOthers();
    }
    // A second loop, so that each component finds the others filled when its OnLoaded runs. One
    // that builds more objects there, as FloorPlan does, starts a list of its own and leaves this
    // one alone.
    for (const Unfilled& each : unfilled) each.m_component->OnLoaded();
}

void Read(const Source& source, Blueprint& blueprint) { blueprint.Apply(source.m_node); }
