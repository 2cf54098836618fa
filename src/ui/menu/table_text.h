#pragma once

#include <string_view>

class LanguageJson;
class Text;

/// Puts a table's text for the key into a widget. With no table, or no such text in it, the scene's own wording stays.
void PutTableText(Text& text, const LanguageJson* table, std::string_view key);
