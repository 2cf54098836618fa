/*
 * Turns a template's anchor into two corners: a scalar goes by way of a named position, a list is
 * taken as coordinates.
 */
#include "platform/widgets/anchor.h"

#include "platform/resources/fields.h"

namespace {

/// Three to a row, from the bottom.
enum class NamedAnchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, Fill };

Anchor AnchorOf(NamedAnchor name) {
    if (name == NamedAnchor::Fill) return {{0, 0}, {1, 1}};
    const int number = static_cast<int>(name);
    // The enum's order matters here: TopLeft is 6, so column 0 and row 2 give the point (0, 1).
    const Vec2 point = Vec2(number % 3, number / 3) * 0.5f;
    return {point, point};
}

}  // namespace

void Read(const Source& source, Anchor& anchor) {
    if (source.m_node.Is(Node::Kind::Scalar)) {
        NamedAnchor name{};
        Read(source, name);
        anchor = AnchorOf(name);
        return;
    }
    std::vector<float> numbers;
    Read(source, numbers);
    if (numbers.size() != 2 && numbers.size() != 4) source.m_node.Fail("expected a name, two numbers or four");
    // Of two numbers, the last pair is the first pair again, so both corners fall on one point.
    anchor = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}
