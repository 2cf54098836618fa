#pragma once

#include <string_view>

/// One line of a script, taken word by word. Whatever is missing or malformed throws `ScriptError`.
class Line {
public:
    explicit Line(std::string_view text);

    bool AtEnd() const { return m_rest.empty(); }
    void ExpectEnd() const;

    std::string_view Word();
    /// The last word, or words where a name has blanks in it.
    std::string_view Name();
    /// All that is left, which may be nothing.
    std::string_view Rest();
    int Integer();
    double Number();
    double Seconds();

private:
    std::string_view m_rest;
};
