#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// An SVG file of symbols, read just far enough to know what to bake from it.
class Sheet {
public:
    /// A symbol that becomes a picture.
    struct Symbol {
        std::string m_id;
        std::array<float, 4> m_box{};
        std::array<float, 4> m_slice{};
        float m_scale = 1;
        bool m_keeps_margins = false;  ///< tiles and sliced pictures, whose box is their shape
    };

    /// Throws with file and line when the sheet is malformed.
    explicit Sheet(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    const std::vector<Symbol>& Symbols() const { return m_symbols; }
    const std::vector<std::string>& Uses() const { return m_uses; }

    /// What lies inside the root element, on the same lines as in the file.
    const std::string& Body() const { return m_body; }

    /// Throws when the sheet refers to an id that `document` does not define.
    void CheckReferences(std::string_view document) const;

    [[noreturn]] void FailAtRoot(std::string_view message) const { Fail(m_root, message); }

private:
    void BlankComments();
    Symbol ReadSymbol(std::size_t tag, float sheet_scale) const;
    float ReadScale(std::size_t tag, float fallback) const;
    std::array<float, 4> ReadFourNumbers(std::size_t tag, std::string_view name) const;
    std::string Attribute(std::size_t tag, std::string_view name) const;
    [[noreturn]] void Fail(std::size_t offset, std::string_view message) const;

    std::filesystem::path m_file;
    std::string m_text;
    std::size_t m_root = 0;
    std::string m_body;
    std::vector<std::string> m_uses;
    std::vector<Symbol> m_symbols;
};
