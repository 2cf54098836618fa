#pragma once

#include <bitset>
#include <optional>
#include <span>

#include "platform/color.h"
#include "platform/names.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/object.h"

/// A value in an asset file, and the object from which paths in it are followed.
struct Source {
    const Node& m_node;
    Object* m_owner = nullptr;

    Source At(const Node& node) const { return {node, m_owner}; }
};

/// Fills the fields that a component, an asset or a plain struct lists:
///
///     void Describe(Fields& fields) override { fields("m_speed", m_speed); }
///
/// A field may be of any type that has a `Read`, here or beside the type. One that the file leaves out keeps its
/// value.
class Fields {
public:
    explicit Fields(const Source& source) : m_source(source) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const Node* node = Allow(name)) Read(m_source.At(*node), value);
    }

    template <class T>
    void Require(std::string_view name, T& value) {
        if (!m_source.m_node.Find(name)) Fail("missing field \"" + std::string(name) + "\"");
        (*this)(name, value);
    }

    /// Finds a component that this one can't work without, on the same object.
    template <class T>
    void Sibling(Handle<T>& component) {
        component = m_source.m_owner->Get<T>();
        if (!component) Fail("this needs a " + std::string(TypeName<T>()) + " on its object");
    }

    /// Accepts a key that the caller reads by itself; null when the file leaves it out.
    const Node* Allow(std::string_view name);
    /// Throws for the first key that nobody asked for.
    void RefuseOthers() const;
    /// Throws `AssetError` for the place where these fields stand.
    [[noreturn]] void Fail(std::string_view problem) const { m_source.m_node.Fail(problem); }

private:
    static constexpr std::size_t kMostKeys = 128;

    Source m_source;
    std::bitset<kMostKeys> m_known;
};

void Read(const Source& source, bool& value);
void Read(const Source& source, int& value);
void Read(const Source& source, float& value);
void Read(const Source& source, std::string& value);
/// `[x, y]`, or one number for both.
void Read(const Source& source, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Source& source, Color& value);

/// Case and underscores do not count, so `floor_glow` names `FloorGlow`.
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);
Object& ReadReference(const Source& source);
[[noreturn]] void FailMissing(const Node& node, std::string_view type);

template <class E>
    requires std::is_enum_v<E>
void Read(const Source& source, E& value) {
    value = static_cast<E>(ReadEnumerator(source.m_node, kEnumeratorNames<E>));
}

/// A struct that lists its fields.
template <class T>
    requires requires(T value, Fields fields) { value.Describe(fields); }
void Read(const Source& source, T& value) {
    Fields fields(source);
    value.Describe(fields);
    fields.RefuseOthers();
}

/// A template or another asset, by its name in the catalogue; `null` for none.
template <std::derived_from<Asset> T>
void Read(const Source& source, T*& value) {
    value = nullptr;
    if (source.m_node.Is(Node::Kind::Empty)) return;
    value = Catalogue::Find<std::remove_const_t<T>>(source.m_node.Text());
    if (!value) FailMissing(source.m_node, TypeName<std::remove_const_t<T>>());
}

/// An object of the same scene or template, or its component, by a path as `Object::Find` takes it.
template <class T>
void Read(const Source& source, Handle<T>& value) {
    if (source.m_node.Is(Node::Kind::Empty)) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        value = &ReadReference(source);
    } else {
        value = ReadReference(source).Get<T>();
        if (!value) FailMissing(source.m_node, TypeName<T>());
    }
}

template <class T>
void Read(const Source& source, std::vector<T>& values) {
    values.clear();
    for (const Node& item : source.m_node.Items()) Read(source.At(item), values.emplace_back());
}

template <class T, class Order>
void Read(const Source& source, std::map<std::string, T, Order>& values) {
    for (const Node& member : source.m_node.Members()) Read(source.At(member), values[member.Key()]);
}

template <class T>
void Read(const Source& source, std::optional<T>& value) {
    Read(source, value ? *value : value.emplace());
}

template <class T>
void Read(const Source& source, std::shared_ptr<T>& value) {
    if (!value) value = std::make_shared<T>();
    Read(source, *value);
}
