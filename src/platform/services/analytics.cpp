/*
 * Gathers event names as lines in memory and appends them to a log file. Send caps the pending
 * text and flushes it; Flush clears it after a successful write, then trims the file.
 */
#include "platform/services/analytics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/services/settings.h"

namespace {

constexpr std::size_t kMostBytes = std::size_t{64} * 1024;

/// Keeps the whole lines that fit into half the limit, so that the next cut is a long way off.
void DropOldest(std::string& lines) {
    if (lines.size() <= kMostBytes) return;
    // With 70000 bytes, the search starts at 37232 and everything up to the next line end goes.
    // Without a line end, the whole text goes.
    const std::size_t line_end = lines.find('\n', lines.size() - kMostBytes / 2);
    lines.erase(0, line_end == std::string::npos ? line_end : line_end + 1);
}

bool Write(const std::string& path, const std::string& lines, std::ios::openmode mode) {
    // Flushed before the test, so that a failed write shows in the stream's state.
    return static_cast<bool>(std::ofstream(path, mode) << lines << std::flush);
}

}  // namespace

void Analytics::Send(std::string_view name) {
    // A line break inside a name would split one event into two.
    std::ranges::replace_copy(name, std::back_inserter(m_pending), '\n', ' ');
    m_pending += '\n';
    DropOldest(m_pending);
    Flush();
}

void Analytics::Flush() {
    if (m_pending.empty() || Settings::Folder().empty()) return;

    const std::string path = Settings::Folder() + "/analytics.log";
    std::error_code error;
    std::filesystem::create_directories(Settings::Folder(), error);
    if (!Write(path, m_pending, std::ios::app)) return;
    m_pending.clear();

    // On an error the size is the largest possible value, so the error needs its own test.
    if (std::filesystem::file_size(path, error) <= kMostBytes || error) return;
    if (std::optional<std::string> lines = ReadFile(path)) {
        DropOldest(*lines);
        Write(path, *lines, std::ios::trunc);
    }
}
