/*
 * Converts the text of nodes into typed values and keeps account of which keys were asked for. A
 * Describe call goes through Allow for each field, which marks the key before a Read overload
 * converts it. RefuseOthers must come after that, as it takes each unmarked key for a mistake. Bad
 * input ends in an AssetError that names the node's file and line.
 */
#include "platform/resources/fields.h"

#include <fmt/core.h>

#include <charconv>

namespace {

template <class T>
bool ParseAll(std::string_view text, T& value, auto... base) {
    // from_chars stops at the first character it can't use, so "12px" yields 12 without an error;
    // comparing the end refuses it. Value may already be changed when this returns false.
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base...);
    return error == std::errc{} && end == last;
}

std::string Folded(std::string_view name) {
    std::string folded;
    for (const char letter : name) {
        // "floor_glow" and "FloorGlow" both become "floorglow". The cast matters because tolower
        // is undefined for negative char values.
        if (letter != '_') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return folded;
}

[[noreturn]] void FailExpected(const Node& node, std::string_view what) {
    node.Fail(fmt::format("expected {}, not \"{}\"", what, node.Text()));
}

}  // namespace

const Node* Fields::Allow(std::string_view name) {
    const std::vector<Node>& members = m_source.m_node.Members();
    if (members.size() > kMostKeys) Fail("too many fields");
    const Node* node = m_source.m_node.Find(name);
    // Find returns a pointer into this same vector, so the difference is the key's index and its
    // bit. The size check above keeps that index inside the bitset.
    if (node) m_known.set(static_cast<std::size_t>(node - members.data()));
    return node;
}

void Fields::RefuseOthers() const {
    for (std::size_t index = 0; const Node& member : m_source.m_node.Members()) {
        if (!m_known[index++]) member.Fail(fmt::format("unknown field \"{}\"", member.Key()));
    }
}

void Read(const Source& source, bool& value) {
    value = source.m_node.Text() == "true";
    if (!value && source.m_node.Text() != "false") FailExpected(source.m_node, "true or false");
}

void Read(const Source& source, int& value) {
    if (!ParseAll(source.m_node.Text(), value)) FailExpected(source.m_node, "a whole number");
}

void Read(const Source& source, float& value) {
    // from_chars accepts "inf" and "nan", so these need a check of their own.
    if (!ParseAll(source.m_node.Text(), value) || !std::isfinite(value)) FailExpected(source.m_node, "a number");
}

void Read(const Source& source, std::string& value) { value = source.m_node.Text(); }

void Read(const Source& source, Vec2& value) {
    if (source.m_node.Is(Node::Kind::Scalar)) {
        Read(source, value.x);
        value.y = value.x;
        return;
    }
    const std::vector<Node>& items = source.m_node.Items();
    if (items.size() != 2) source.m_node.Fail("expected two numbers");
    Read(source.At(items[0]), value.x);
    Read(source.At(items[1]), value.y);
}

void Read(const Source& source, Color& value) {
    std::string text = source.m_node.Text();
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' || !ParseAll(text.substr(1), rgba, 16)) {
        FailExpected(source.m_node, "a colour as \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // Shifts bind tighter than the mask. "#ff8000" becomes ff8000ff: red 255/255 = 1, green
    // 128/255 = 0.5 or so, blue 0, alpha 1.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 0xff; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    const std::string wanted = Folded(node.Text());
    for (std::size_t value = 0; value < names.size(); ++value) {
        // The index is the enumerator's value, so the names must stand in value order. An empty
        // name marks a gap that no text can select.
        if (!names[value].empty() && Folded(names[value]) == wanted) return static_cast<int>(value);
    }
    std::string choices = "one of";
    for (const std::string_view name : names) {
        if (!name.empty()) choices += fmt::format(" {}", name);
    }
    FailExpected(node, choices);
}

Object& ReadReference(const Source& source) {
    // Without an owner no path can be followed, so every reference fails as missing.
    Object* object = source.m_owner ? source.m_owner->Find(source.m_node.Text()) : nullptr;
    if (!object) FailMissing(source.m_node, "object");
    return *object;
}

void FailMissing(const Node& node, std::string_view type) {
    node.Fail(fmt::format("there is no {} at \"{}\"", type, node.Text()));
}
