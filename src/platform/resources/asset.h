#pragma once

#include <string>

class Fields;
class Node;

/// Something that the catalogue loads once from a YAML file and shares for the rest of the run.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Its key in the catalogue: the file's path without the extension.
    const std::string& ResourceName() const { return m_resource_name; }

    /// Lists the fields that its file may set.
    virtual void Describe(Fields&) {}

protected:
    /// Unless overridden, fills what `Describe` lists, on top of the file that `base` names.
    virtual void Load(const Node& document);
    /// Once everything that it refers to is loaded too. Throws `AssetError`.
    virtual void Check() const {}

private:
    friend class Catalogue;

    std::string m_resource_name;
};
