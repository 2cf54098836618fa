/*
 * Reads a key by its name through `FindKey`, and fails at the node for an unknown one.
 */
#include "platform/input/key.h"

#include "platform/resources/fields.h"

void Read(const Source& source, Key& key) {
    const std::string& name = source.m_node.Text();
    const std::optional<Key> found = FindKey(name);
    if (!found) source.m_node.Fail("there is no key \"" + name + "\"");
    key = *found;
}
