/*
 * Maps class names to functions that create the class. Add sorts a class into assets or components
 * by its base, and the catalogue looks up a file's `type` among the assets.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/names.h"

class Asset;
class Component;

/// The classes that asset files may name: components in templates, and data assets by their `type`.
class Registry {
public:
    // Keys are views, so the text that TypeName returns must outlive the registry.
    template <class Base>
    using Classes = std::map<std::string_view, std::unique_ptr<Base> (*)()>;

    template <class T>
    void Add() {
        if constexpr (std::is_base_of_v<Asset, T>) {
            m_assets[TypeName<T>()] = &Make<Asset, T>;
        } else {
            m_components[TypeName<T>()] = &Make<Component, T>;
        }
    }

    const Classes<Asset>& Assets() const { return m_assets; }
    const Classes<Component>& Components() const { return m_components; }

private:
    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::unique_ptr<Base>(new T());
    }

    Classes<Asset> m_assets;
    Classes<Component> m_components;
};
