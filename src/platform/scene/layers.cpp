/*
 * Reads the layer names on construction and finds a name's number as its index there; of
 * duplicates, the first counts.
 */
#include "platform/scene/layers.h"

#include <algorithm>

#include "platform/resources/config.h"

Layers::Layers() { ReadConfig("layers", m_names); }

int Layers::NumberOf(std::string_view name) {
    const std::vector<std::string>& names = Get().m_names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
