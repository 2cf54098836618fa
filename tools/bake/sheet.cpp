/*
 * Searches an SVG sheet as plain text, without an XML parser, for its body, the sheets it borrows
 * from and the symbols to bake. The constructor does all the reading, and comments must be blanked
 * before anything else is looked up. Tags are passed around as offsets into m_text, which
 * Attribute reads from and Fail turns into line numbers. Symbols without a data-box are not baked,
 * but stay in the body for others to refer to.
 */
#include "sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/graphics/baked_sheet.h"

namespace {

constexpr std::size_t kNowhere = std::string::npos;

// Twice the size shown at 720p, where the view is 1200 world SVG units or 1080 canvas pixels high.
constexpr float kWorldScale = 2 * 720.0f / 1200;
// This makes 4/3 pixels to a canvas unit, against 1.2 to a world unit.
constexpr float kCanvasScale = 2 * 720.0f / 1080;
// The border is added on both sides after scaling, so it must be left free here.
constexpr float kMaxPixels = kLargestTextureSide - 2 * kPictureBorder;

}  // namespace

Sheet::Sheet(std::filesystem::path file) : m_file(std::move(file)) {
    std::ifstream in(m_file);
    m_text.assign(std::istreambuf_iterator<char>(in), {});
    BlankComments();

    m_root = m_text.find("<svg");
    const std::size_t opened = m_text.find('>', m_root);
    const std::size_t closed = m_text.rfind("</svg>");
    // A missing "<svg" is caught here as well: the search for '>' then starts nowhere and finds
    // nothing, so `opened` is the largest value there is.
    if (closed == kNowhere || opened >= closed) Fail(0, "there is no <svg> element");
    m_body.assign(std::ranges::count(std::string_view(m_text).substr(0, opened), '\n'), '\n');
    m_body.append(m_text, opened + 1, closed - opened - 1);

    std::istringstream uses(Attribute(m_root, "data-uses"));
    m_uses.assign(std::istream_iterator<std::string>(uses), {});

    const std::string atlas = Attribute(m_root, "data-atlas");
    // A scale on the root wins over the atlas default, and a symbol's own scale replaces both;
    // they are not multiplied.
    const float scale = ReadScale(m_root, atlas.empty() || atlas == "world" ? kWorldScale : kCanvasScale);
    for (std::size_t tag = m_text.find("<symbol"); tag != kNowhere; tag = m_text.find("<symbol", tag + 1)) {
        if (!Attribute(tag, "data-box").empty()) m_symbols.push_back(ReadSymbol(tag, scale));
    }
}

// References are looked for in this sheet only, but ids in the whole document, so borrowed
// definitions count. The offset stays one of this file, which lets the error name the right line.
void Sheet::CheckReferences(std::string_view document) const {
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (std::size_t at = m_text.find(opening); at != kNowhere; at = m_text.find(opening, at + 1)) {
            const std::size_t start = at + opening.size();
            const std::string id = m_text.substr(start, m_text.find_first_of("\")", start) - start);
            if (document.find(fmt::format("id=\"{}\"", id)) == kNowhere) {
                Fail(at, fmt::format("nothing has the id \"{}\"", id));
            }
        }
    }
}

void Sheet::BlankComments() {
    constexpr std::string_view kEnd = "-->";
    // The inner loop leaves `at` just past the comment, where the next search goes on. Without the
    // blanking, commented-out symbols and references would be found like real ones.
    for (std::size_t at = m_text.find("<!--"); at != kNowhere; at = m_text.find("<!--", at)) {
        const std::size_t end = m_text.find(kEnd, at);
        if (end == kNowhere) Fail(at, "the comment never ends");
        for (; at < end + kEnd.size(); ++at) {
            // Overwriting in place keeps every offset and line number as in the file.
            if (m_text[at] != '\n') m_text[at] = ' ';
        }
    }
}

Sheet::Symbol Sheet::ReadSymbol(std::size_t tag, float sheet_scale) const {
    Symbol symbol{.m_id = Attribute(tag, "id"),
                  .m_box = ReadFourNumbers(tag, "data-box"),
                  .m_scale = ReadScale(tag, sheet_scale)};
    if (symbol.m_id.empty() || symbol.m_id.find_first_of(" \t\n") != kNowhere)
        Fail(tag, "the symbol needs a one-word id");
    // Only the symbols already read are compared, so the error points at the second of the two.
    if (std::ranges::count(m_symbols, symbol.m_id, &Symbol::m_id) > 0) {
        Fail(tag, fmt::format("there are two symbols \"{}\"", symbol.m_id));
    }

    const auto [x, y, width, height] = symbol.m_box;
    if (width <= 0 || height <= 0) Fail(tag, "data-box is empty");
    if (std::max(width, height) * symbol.m_scale > kMaxPixels)
        Fail(tag, "too large for a texture: lower its data-scale");

    symbol.m_keeps_margins = Attribute(tag, "data-tile") == "true";
    if (!Attribute(tag, "data-slice").empty()) {
        // The slice is measured from the edges of the box, so trimming would put it out of place.
        symbol.m_keeps_margins = true;
        symbol.m_slice = ReadFourNumbers(tag, "data-slice");
        const auto [left, top, right, bottom] = symbol.m_slice;
        // The two sides may meet but not overlap: a box 40 wide takes 20 and 20, but not 20 and
        // 21.
        if (std::ranges::min(symbol.m_slice) < 0 || left + right > width || top + bottom > height) {
            Fail(tag, "data-slice does not fit in data-box");
        }
    }
    return symbol;
}

float Sheet::ReadScale(std::size_t tag, float fallback) const {
    const std::string text = Attribute(tag, "data-scale");
    if (text.empty()) return fallback;
    float scale = 0;
    std::istringstream(text) >> scale;
    // Text that is not a number leaves the scale at 0, so this rejects it too.
    if (scale <= 0) Fail(tag, "data-scale must be a positive number");
    return scale;
}

std::array<float, 4> Sheet::ReadFourNumbers(std::size_t tag, std::string_view name) const {
    std::istringstream in(Attribute(tag, name));
    std::array<float, 4> numbers{};
    for (float& number : numbers) in >> number;
    // Three numbers fail the first test and a fifth word the second. A missing attribute reads as
    // empty text and fails the first.
    if (std::string rest; !in || in >> rest) Fail(tag, fmt::format("{} must be four numbers", name));
    return numbers;
}

// Gives an empty string both for a missing attribute and for an empty one. The tag is taken to end
// at its first '>', so a value must not contain that character.
std::string Sheet::Attribute(std::size_t tag, std::string_view name) const {
    const std::string_view text = std::string_view(m_text).substr(tag, m_text.find('>', tag) - tag);
    const std::string opening = fmt::format("{}=\"", name);
    for (std::size_t at = text.find(opening); at != kNowhere; at = text.find(opening, at + 1)) {
        // Without this, looking for "id" would also match the end of "data-id". There is always a
        // character before the match, as the text starts with the tag's '<'.
        if (!std::isspace(static_cast<unsigned char>(text[at - 1]))) continue;
        const std::size_t start = at + opening.size();
        return std::string(text.substr(start, text.find('"', start) - start));
    }
    return {};
}

void Sheet::Fail(std::size_t offset, std::string_view message) const {
    const auto line = 1 + std::ranges::count(std::string_view(m_text).substr(0, offset), '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", m_file.string(), line, message));
}
