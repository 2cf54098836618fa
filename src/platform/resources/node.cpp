/*
 * Turns YAML text into a tree of nodes that know their file and line, and gives access to it by
 * kind. Parse feeds the parser's events to a NodeBuilder, which keeps a stack of unfinished lists
 * and maps. Begin pushes, End pops, and both finished containers and single values pass through
 * Add into the parent on top. Take then hands out the document.
 */
#include "platform/resources/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <optional>
#include <sstream>

/// Builds the nodes straight from the parser's events, which is several times faster than its own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : m_file(std::make_shared<const std::string>(file)) {
        // This bottom list is never closed, so Add always finds a parent, and the finished
        // document ends up as its child.
        m_open.push_back({Make(Node::Kind::List, YAML::Mark()), {}});
    }

    Node Take() {
        std::vector<Node>& documents = m_open.front().m_node.m_children;
        return documents.empty() ? Make(Node::Kind::Empty, YAML::Mark()) : std::move(documents.front());
    }

    [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view problem) const {
        Make(Node::Kind::Empty, mark).Fail(problem);
    }

private:
    /// A list or map whose end is still to come; a map may have a key that waits for its value.
    struct Open {
        // For a map, m_key is set between the event for a key and the one for its value.
        Node m_node;
        std::optional<Node> m_key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Make(Node::Kind::Empty, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Fail(mark, "aliases are not read; use `base`"); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        // The tag is not kept, so 5 and "5" give the same node.
        node.m_text = text;
        Add(std::move(node));
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Begin(Node::Kind::List, mark);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Begin(Node::Kind::Map, mark);
    }
    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.m_kind = kind;
        // The parser counts lines from 0.
        node.m_line = mark.line + 1;
        node.m_file = m_file;
        return node;
    }

    void Begin(Node::Kind kind, const YAML::Mark& mark) {
        // The bottom list counts too, so 64 levels pass and the 65th fails. The limit also bounds
        // the recursion of Merge and of copying or destroying a node.
        if (m_open.size() > kDeepestNesting) Fail(mark, "nested too deeply");
        m_open.push_back({Make(kind, mark), {}});
    }

    void End() {
        // The node must be moved out before the pop destroys its entry; Add then sees the
        // enclosing container on top.
        Node node = std::move(m_open.back().m_node);
        m_open.pop_back();
        Add(std::move(node));
    }

    // In a map, calls alternate between key and value. The first parks the node as the key, and
    // Text() throws there if it is a list, a map or null. The second names the value and clears
    // the key for the next pair.
    void Add(Node node) {
        auto& [parent, key] = m_open.back();
        if (parent.Is(Node::Kind::Map)) {
            if (!key) {
                if (parent.Find(node.Text())) node.Fail(fmt::format("duplicate key \"{}\"", node.Text()));
                key = std::move(node);
                return;
            }
            node.m_key = std::move(key->m_text);
            // Errors point to the line of the key, even when its list or map begins further down.
            node.m_line = key->m_line;
            key.reset();
        }
        parent.m_children.push_back(std::move(node));
    }

    static constexpr std::size_t kDeepestNesting = 64;

    std::shared_ptr<const std::string> m_file;
    std::vector<Open> m_open;
};

Node Node::Parse(const std::string& text, const std::string& file) {
    NodeBuilder builder(file);
    std::istringstream stream(text);
    try {
        // Reads one document and ignores any after it. Empty text adds nothing, and Take then
        // returns an empty node. An AssetError from the builder is no YAML::Exception, so it
        // passes the catch with its own position.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.Fail(error.mark, error.msg);
    }
    return builder.Take();
}

Node Node::KeyAsScalar() const {
    Node key;
    key.m_kind = Kind::Scalar;
    key.m_line = m_line;
    key.m_file = m_file;
    key.m_text = m_key;
    return key;
}

const std::string& Node::Text() const {
    if (!Is(Kind::Scalar)) Fail("expected a single value");
    return m_text;
}

const std::vector<Node>& Node::Items() const {
    if (!Is(Kind::List) && !Is(Kind::Empty)) Fail("expected a list");
    return m_children;
}

const std::vector<Node>& Node::Members() const {
    if (!Is(Kind::Map) && !Is(Kind::Empty)) Fail("expected keys with values");
    return m_children;
}

// The result points into m_children and is valid only while this node stays alive and unchanged.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Node::m_key);
    return found == m_children.end() ? nullptr : &*found;
}

// {hp: 10, pos: {x: 1, y: 2}} under {pos: {x: 5}} gives {hp: 10, pos: {x: 5, y: 2}}. Lists are
// replaced whole, and an empty value replaces what was there. A replaced node brings its own file
// and line, so errors name the file that set it.
void Node::Merge(const Node& over) {
    if (!Is(Kind::Map) || !over.Is(Kind::Map)) {
        *this = over;
        return;
    }
    for (const Node& member : over.m_children) {
        const auto own = std::ranges::find(m_children, member.m_key, &Node::m_key);
        if (own == m_children.end()) {
            m_children.push_back(member);
        } else {
            own->Merge(member);
        }
    }
}

void Node::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}:{}: {}", m_file ? *m_file : "", m_line, problem));
}
