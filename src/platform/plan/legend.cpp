#include "platform/plan/legend.h"

#include "platform/resources/fields.h"

namespace {

/// A template by its name, or one that is written out. Either way the object is named after the file, if there is one.
void ReadObject(const Node& node, LegendEntry& entry) {
    const bool is_named = node.Is(Node::Kind::Scalar);
    if (is_named) {
        const Template* named = nullptr;
        Read({node}, named);
        entry.m_object = named->Plan();
    } else {
        Read({node}, entry.m_object);
    }
    const Node* file = is_named ? &node : node.Find("base");
    if (file) entry.m_name = file->Text().substr(file->Text().rfind('/') + 1);
}

}  // namespace

void Read(const Source& source, LegendEntry& entry) {
    entry.m_source = source.m_node;
    entry.m_name = source.m_node.Key();
    Fields fields(source);
    if (entry.m_name.size() != 1) fields.Fail("a legend's key must be one ASCII character");
    fields("floor", entry.m_floor);
    fields("wall", entry.m_wall);
    if (const Node* object = fields.Allow("object")) ReadObject(*object, entry);
    fields("name", entry.m_name);
    fields("parent", entry.m_parent);
    fields("place", entry.m_place);
    fields("offset", entry.m_offset);
    fields.RefuseOthers();
}
