#pragma once

#include "platform/resources/fields.h"

/// Fills a value from its section of `config.yaml`.
template <class T>
void ReadConfig(std::string_view section, T& value) {
    const Node* config = Catalogue::Document("config");
    if (!config) throw AssetError("config.yaml: the file is missing");
    Fields({*config}).Require(section, value);
}
