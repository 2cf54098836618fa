#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/resources/node.h"

class Component;
class Object;
struct Source;

/// An object and its children as a file describes them, with every `base` and override already applied.
class Blueprint {
public:
    /// Applies a description: its `base` if it has one, then its own keys.
    void Apply(const Node& node);

    /// Builds a tree whose fields are filled and whose components are not created yet.
    std::unique_ptr<Object> Build(std::string name) const;
    /// The same as a child of an object that is not active yet, for a component's `OnLoaded`. The child's own
    /// position counts from `position`.
    Object& BuildInto(Object& parent, std::string name, Vec2 position) const;

    Vec2 Scale() const { return m_scale; }

private:
    struct Part {
        std::string_view m_class_name;
        std::unique_ptr<Component> (*m_make)();
        std::shared_ptr<const Node> m_fields;
    };

    /// A component that is built, and waits for its fields until every object that they may name exists.
    struct Unfilled {
        Component* m_component;
        const Node* m_fields;
    };

    void ApplyPosition(const Node& node);
    void ApplyComponent(const Node& node);
    void ApplyChild(const Node& node, std::string_view path);

    std::unique_ptr<Object> BuildTree(std::string name, std::vector<Unfilled>& unfilled) const;
    static void Fill(const std::vector<Unfilled>& unfilled);

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_active = true;
    Vec2 m_position{};
    float m_z = 0;
    float m_angle = 0;
    Vec2 m_scale{1, 1};
    std::vector<Part> m_parts;
    std::vector<Blueprint> m_children;
};

/// A template written out in a field.
void Read(const Source& source, Blueprint& blueprint);
