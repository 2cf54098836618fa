#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/asset.h"
#include "platform/resources/node.h"
#include "platform/sole.h"

class Registry;

/// Every resource of the game by name. A name is only ever a key into the list of files made at the start, so
/// one from a save file or a peer can't reach anything else.
class Catalogue : public Sole<Catalogue> {
public:
    /// A file in a later folder hides one of the same name in an earlier.
    Catalogue(const Registry& registry, const std::vector<std::string>& folders);

    /// The asset in the file name + ".yaml", loaded on first use. Null when there is no such file, or it holds
    /// something else; throws `AssetError` when it is broken. Its class is the file's `type`, or else `T`.
    template <class T>
    static T* Find(std::string_view name) {
        return dynamic_cast<T*>(Get().FindAsset(name, []() -> std::unique_ptr<Asset> {
            if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
            return nullptr;
        }));
    }

    /// The names of the files below a folder that have an extension (".yaml"), sorted and without it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Where a file ("Json/Language/Menu/English.json") lies on the disk; null when there is no such resource.
    static const std::string* PathOf(std::string_view file);
    static std::optional<std::string> ReadText(std::string_view file);

    /// The parsed file name + ".yaml", or null.
    static const Node* Document(std::string_view name);
    /// The document that a `base` key names, and that it does not lead back to.
    static const Node& BaseDocument(const Node& base);
    /// A document laid over its `base`, and that over its own.
    static Node WithBases(const Node& document);

    static const Registry& Classes() { return Get().m_registry; }

private:
    using Maker = std::unique_ptr<Asset> (*)();

    Asset* FindAsset(std::string_view name, Maker make_default);
    std::unique_ptr<Asset> MakeAsset(const Node& document, Maker make_default) const;

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const Registry& m_registry;
    ByName<std::string> m_paths;
    ByName<Node> m_documents;
    ByName<std::unique_ptr<Asset>> m_assets;
    /// What the outermost load in progress has brought in so far.
    std::vector<const Asset*> m_loading;
};
