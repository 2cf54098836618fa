/*
 * Cuts words off the front of a script's line and turns them into numbers. The constructor trims
 * the text and `Word` trims what it leaves, so `AtEnd` need only test for emptiness. Nothing is
 * copied, so the text must outlive the `Line` and the words taken from it.
 */
#include "drive/line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "drive/script_error.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kMostSeconds = 1e6;

std::string_view Trimmed(std::string_view text) {
    // On blanks alone the search finds nothing, so the whole text is cut; below, `npos` + 1 wraps
    // to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
T Parse(std::string_view word, std::string_view kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // Refuses a number with a tail, such as "12x", and the "inf" and "nan" that `from_chars` reads
    // as doubles.
    if (error != std::errc{} || end != word.end() || !std::isfinite(value)) {
        throw ScriptError(fmt::format("\"{}\" is not {}", word, kind));
    }
    return value;
}

}  // namespace

Line::Line(std::string_view text) : m_rest(Trimmed(text)) {}

void Line::ExpectEnd() const {
    if (!AtEnd()) throw ScriptError(fmt::format("\"{}\" is too much", m_rest));
}

std::string_view Line::Word() {
    const std::string_view rest = Name();
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    m_rest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string_view Line::Name() {
    if (AtEnd()) throw ScriptError("the line ends too soon");
    return Rest();
}

std::string_view Line::Rest() { return std::exchange(m_rest, {}); }

int Line::Integer() { return Parse<int>(Word(), "an integer"); }

double Line::Number() { return Parse<double>(Word(), "a number"); }

double Line::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > kMostSeconds) throw ScriptError(fmt::format("cannot wait {} seconds", seconds));
    return seconds;
}
