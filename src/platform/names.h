#pragma once

#include <array>
#include <string_view>
#include <utility>

// The names of types and enumerators, read from the compiler's own signature of a template, so that the
// names in the assets can't drift from those in the code.

/// What follows the last "= " of a signature, up to its closing bracket.
constexpr std::string_view TemplateArgumentIn(std::string_view signature) {
    signature.remove_prefix(signature.rfind("= ") + 2);
    signature.remove_suffix(1);
    return signature;
}

template <class T>
constexpr auto TypeName() {
    return TemplateArgumentIn(__PRETTY_FUNCTION__);
}

/// Empty for a value that has no name, which the compiler writes as a cast, "(E)5", or a bare number. A name may
/// begin with a bracket too: clang writes an anonymous namespace as "(anonymous namespace)::".
template <auto Value>
constexpr auto EnumeratorName() {
    const std::string_view text = TemplateArgumentIn(__PRETTY_FUNCTION__);
    const std::size_t cast = text.rfind(')');
    const std::string_view tail = cast == std::string_view::npos ? text : text.substr(cast + 1);
    if (tail.empty() || tail.front() == '-' || (tail.front() >= '0' && tail.front() <= '9')) return std::string_view{};
    return text.substr(text.rfind(':') + 1);
}

/// The names of a scoped enumeration's values 0 to 31, by value.
template <class E>
inline constexpr auto kEnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}
(std::make_integer_sequence<int, 32>{});
