#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A broken asset. The message begins with its file and line.
class AssetError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// A piece of a parsed asset file, which remembers where it stood.
class Node {
public:
    enum class Kind { Empty, Scalar, List, Map };

    /// Reads YAML. Throws `AssetError` for bad syntax or a duplicate key.
    static Node Parse(const std::string& text, const std::string& file);

    bool Is(Kind kind) const { return m_kind == kind; }
    /// The key under which it stands in its map.
    const std::string& Key() const { return m_key; }

    /// The key as a value in its own right, for a map whose keys are numbers.
    Node KeyAsScalar() const;

    // These three throw when the node is of another kind. An empty node is an empty list or map.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Members() const;

    const Node* Find(std::string_view key) const;

    /// Lays another node over this one: maps merge key by key, anything else is replaced.
    void Merge(const Node& over);

    /// Throws `AssetError` for this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class NodeBuilder;

    Kind m_kind = Kind::Empty;
    int m_line = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_key;
    std::string m_text;
    std::vector<Node> m_children;
};
