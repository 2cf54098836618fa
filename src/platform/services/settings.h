#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sole.h"

/// The player's stored settings: integers and strings by key, in `settings.json`. A value of the other type than
/// the one asked for reads as absent.
class Settings : public Sole<Settings> {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    /// Reads the folder's file. One that can't be read is moved aside, and the last good copy takes its place.
    /// With no folder, nothing is read or written.
    explicit Settings(std::string folder);

    /// Whether the key holds a value, of either type.
    static bool HasKey(std::string_view key);
    static std::optional<int> FindInt(std::string_view key);
    static std::optional<std::string> FindString(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0) { return FindInt(key).value_or(fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

    /// Writes everything or nothing, unless nothing changed. A failure is logged, and tried again next time.
    static void Save();

    /// The folder of the player's files; empty when there is none.
    static const std::string& Folder() { return Get().m_folder; }

    /// Nothing when the text is not one JSON object. Members of other types than ours are left out.
    static std::optional<Values> Parse(std::string_view text);

private:
    std::string m_folder;
    Values m_values;
    Values m_saved;
    /// An unreadable file is still in the way, and may be all that the player has.
    bool m_must_move_aside = false;
};
