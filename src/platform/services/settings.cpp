/*
 * Keeps settings in memory and saves them as JSON, with a second copy of the last successful save.
 * The constructor reads the main file, and falls back on that copy when the file can't be parsed.
 * Setters change just m_values; Save compares them with m_saved and replaces the files through
 * temporary ones. An unreadable main file is renamed before anything is written in its place.
 */
#include "platform/services/settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kFile = "/settings.json";
constexpr const char* kLastGoodCopy = "/settings.last-good.json";

std::optional<Settings::Values> ReadValues(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    return text ? Settings::Parse(*text) : std::nullopt;
}

std::string ToJson(const Settings::Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a string is replaced, where the default handler would throw and lose the
    // save.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool MoveAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // Finds a free name, so earlier files are kept: first ".unreadable", then ".unreadable-2", and
    // so on.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
    // A failed rename still counts as success if the file is gone, since nothing is left to
    // protect.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return !Exists(path);
    Log::Warning(fmt::format("{} can't be read, and is kept as {}", path, aside));
    return true;
}

bool WriteAndSync(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    // The order matters: fflush hands the C buffer to the system, and only then can fsync put it
    // on the disk.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // The close comes first in the test so that it also happens after a failed write.
    return std::fclose(file) == 0 && written;
}

/// Leaves the old file or the new one, whenever the power fails. Two copies of the game may share the folder.
bool Replace(const std::string& path, std::string_view text) {
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    // The rename swaps the file in one step, and the text is synced before it, so the path never
    // names a half-written file. The process id keeps two running copies from writing to the same
    // temporary file.
    if (WriteAndSync(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Error(fmt::format("Can't save {}: {}", path, std::strerror(errno)));
    std::remove(temporary.c_str());
    return false;
}

void SyncFolder(const std::string& folder) {
    // Syncing the folder makes the renames themselves last through a power failure. It is a best
    // effort: a failure is ignored.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// The copy of the game that was writing this temporary file of ours, as `Replace` names them.
std::optional<pid_t> WriterOf(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    for (const std::string_view file : {kFile, kLastGoodCopy}) {
        const std::string_view saved = file.substr(1);
        // Accepts names such as "settings.json.123.tmp". The length test keeps the dot before the
        // number and the one in ".tmp" from being the same character.
        if (!name.starts_with(saved) || !name.ends_with(kEnd) || name.size() < saved.size() + 1 + kEnd.size() ||
            name[saved.size()] != '.') {
            continue;
        }
        const std::string_view number = name.substr(saved.size() + 1, name.size() - saved.size() - 1 - kEnd.size());
        // A number is written without leading zeros: a name with them is some other file's.
        if (number.starts_with('0')) continue;
        pid_t writer = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
        // The whole text must be a positive number: "12x" stops early and is refused. Zero and
        // negative numbers would mean process groups to kill.
        if (error == std::errc() && end == number.data() + number.size() && writer > 0) return writer;
    }
    return std::nullopt;
}

/// A copy of the game killed while saving leaves its temporary file behind: those whose writer is gone are cleared.
void ClearLeftovers(const std::string& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
        // Signal 0 is not delivered, and just tests whether the process exists. Other errors, such
        // as a lack of permission, mean that it does, so the file is kept.
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

template <class T>
std::optional<T> FindIn(const Settings::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // A key whose value has the other type counts as not found.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

Settings::Settings(std::string folder) : m_folder(std::move(folder)) {
    const std::string path = m_folder + kFile;
    // Without a folder the settings live in memory, and Save does nothing.
    if (m_folder.empty()) return;
    ClearLeftovers(m_folder);
    if (!Exists(path)) return;
    if (std::optional<Values> values = ReadValues(path)) {
        // Setting both makes a Save without changes return early.
        m_values = m_saved = std::move(*values);
        return;
    }
    m_values = ReadValues(m_folder + kLastGoodCopy).value_or(Values{});
    // If the move fails, the flag makes Save try again before it writes.
    m_must_move_aside = !MoveAside(path);
    // m_saved isn't set from the recovered values, so Save sees the difference and writes them
    // back to the main file.
    Save();
}

bool Settings::HasKey(std::string_view key) { return Get().m_values.contains(key); }

std::optional<int> Settings::FindInt(std::string_view key) { return FindIn<int>(Get().m_values, key); }

std::optional<std::string> Settings::FindString(std::string_view key) {
    return FindIn<std::string>(Get().m_values, key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Get().m_values[std::string(key)] = value; }

void Settings::SetString(std::string_view key, std::string_view value) {
    Get().m_values[std::string(key)] = std::string(value);
}

void Settings::Save() {
    Settings& self = Get();
    if (self.m_folder.empty() || self.m_values == self.m_saved) return;

    const std::string path = self.m_folder + kFile;
    // Once the move has succeeded the flag stays false, and later saves don't move the new, good
    // file.
    self.m_must_move_aside = self.m_must_move_aside && !MoveAside(path);
    if (self.m_must_move_aside) {
        Log::Error(fmt::format("Can't save {}: the unreadable file can't be moved aside", path));
        return;
    }

    std::error_code reported_by_the_write;
    std::filesystem::create_directories(self.m_folder, reported_by_the_write);
    const std::string text = ToJson(self.m_values);
    if (!Replace(path, text)) return;
    // Set after the main file is in place, so a failed save is tried again by the next call.
    self.m_saved = self.m_values;
    // Written second: if replacing the main file fails, the copy still holds the save before.
    Replace(self.m_folder + kLastGoodCopy, text);
    SyncFolder(self.m_folder);
}

std::optional<Settings::Values> Settings::Parse(std::string_view text) {
    // With exceptions off, bad JSON gives a discarded value, which isn't an object and so yields
    // nullopt.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        // Values of other kinds, such as fractions, booleans and nested objects, are left out, and
        // so vanish from the file at the next save that writes.
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number_integer()) values[key] = Truncated(value.get<double>());
    }
    return values;
}
