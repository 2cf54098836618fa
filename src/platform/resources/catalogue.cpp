/*
 * Maps names to files, parsed documents and live assets. The constructor scans the folders once,
 * and later lookups go through that list of paths. FindAsset takes a parsed document, lets
 * MakeAsset pick the class, then loads and checks the result. Documents and assets stay cached in
 * maps whose entries do not move, so the pointers handed out survive later insertions.
 */
#include "platform/resources/catalogue.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/resources/registry.h"

Catalogue::Catalogue(const Registry& registry, const std::vector<std::string>& folders) : m_registry(registry) {
    for (const std::string& folder : folders) {
        std::error_code missing_folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing_folder)) {
            // Keys are relative to their folder, so assigning the same key again lets the later
            // folder win.
            if (entry.is_regular_file()) m_paths[entry.path().lexically_relative(folder)] = entry.path();
        }
    }
}

std::vector<std::string> Catalogue::List(std::string_view folder, std::string_view extension) {
    // The slash keeps "Menu" from also matching "MenuOld/a.yaml". The map is sorted, so all keys
    // with this prefix stand together and the loop can stop at the first that lacks it.
    const std::string prefix = std::string(folder) + "/";
    const ByName<std::string>& paths = Get().m_paths;
    std::vector<std::string> names;
    for (auto entry = paths.lower_bound(prefix); entry != paths.end() && entry->first.starts_with(prefix); ++entry) {
        const std::string& file = entry->first;
        if (file.ends_with(extension)) names.push_back(file.substr(0, file.size() - extension.size()));
    }
    return names;
}

const std::string* Catalogue::PathOf(std::string_view file) {
    const auto found = Get().m_paths.find(file);
    return found == Get().m_paths.end() ? nullptr : &found->second;
}

std::optional<std::string> Catalogue::ReadText(std::string_view file) {
    const std::string* path = PathOf(file);
    return path ? ReadFile(*path) : std::nullopt;
}

const Node* Catalogue::Document(std::string_view name) {
    ByName<Node>& documents = Get().m_documents;
    if (const auto parsed = documents.find(name); parsed != documents.end()) return &parsed->second;

    const std::string file = std::string(name) + ".yaml";
    const std::optional<std::string> text = ReadText(file);
    return text ? &documents.emplace(name, Node::Parse(*text, file)).first->second : nullptr;
}

// Walks the whole chain before returning its first document, so callers can recurse over bases
// without a check of their own. A file that names itself never runs out of links and fails at the
// 33rd; a chain of 32 passes.
const Node& Catalogue::BaseDocument(const Node& base) {
    constexpr int kLongestChain = 32;
    const Node* link = &base;
    for (int length = 0; link; ++length) {
        const Node* document = Document(link->Text());
        if (!document) link->Fail(fmt::format("there is no \"{}\"", link->Text()));
        if (length == kLongestChain) base.Fail("the bases go round in a circle");
        link = document->Find("base");
    }
    return *Document(base.Text());
}

Node Catalogue::WithBases(const Node& document) {
    const Node* base = document.Find("base");
    if (!base) return document;
    Node merged = WithBases(BaseDocument(*base));
    merged.Merge(document);
    return merged;
}

// An asset is listed before it is loaded, and checked only when all that it brought in is loaded, so assets may
// refer to each other in circles.
Asset* Catalogue::FindAsset(std::string_view name, Maker make_default) {
    // This also returns an asset whose Load is still running, which is what ends a circle of
    // references.
    if (const auto loaded = m_assets.find(name); loaded != m_assets.end()) return loaded->second.get();

    const Node* document = Document(name);
    std::unique_ptr<Asset> made = document ? MakeAsset(*document, make_default) : nullptr;
    if (!made) return nullptr;
    Asset& asset = *m_assets.emplace(name, std::move(made)).first->second;
    asset.m_resource_name = name;

    const bool is_outermost = m_loading.empty();
    m_loading.push_back(&asset);
    if (!is_outermost) {
        asset.Load(*document);
        return &asset;
    }
    try {
        asset.Load(*document);
        // Goes by index because a Check that finds a new asset appends to m_loading, which could
        // invalidate iterators. The list is not empty here, so such an asset counts as an inner
        // load and gets its Check from this same loop.
        for (std::size_t i = 0; i < m_loading.size(); ++i) m_loading[i]->Check();
    } catch (const AssetError&) {
        // Drops the whole batch, since its members may point to the broken one. The exchange
        // empties the list first, so the next load is an outermost one again.
        for (const Asset* spoilt : std::exchange(m_loading, {})) m_assets.erase(m_assets.find(spoilt->ResourceName()));
        throw;
    }
    m_loading.clear();
    return &asset;
}

// The nearest `type` along the base chain wins. When none has one, make_default decides, and its
// null makes FindAsset return null.
std::unique_ptr<Asset> Catalogue::MakeAsset(const Node& document, Maker make_default) const {
    if (const Node* type = document.Find("type")) {
        const auto found = m_registry.Assets().find(type->Text());
        if (found == m_registry.Assets().end()) type->Fail(fmt::format("unknown type \"{}\"", type->Text()));
        return found->second();
    }
    const Node* base = document.Find("base");
    return base ? MakeAsset(BaseDocument(*base), make_default) : make_default();
}
