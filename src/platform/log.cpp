/*
 * Hands each line to the one sink that all callers share, or writes it to standard error when that
 * is empty.
 */
#include "platform/log.h"

#include <cstdio>

namespace Log {
namespace {

Sink g_sink;

void Write(Level level, const char* label, std::string_view line) {
    if (g_sink) {
        g_sink(level, line);
    } else {
        // A view needn't end in a null character, so its length goes along.
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, "info", line); }
void Warning(std::string_view line) { Write(Level::Warning, "warning", line); }
void Error(std::string_view line) { Write(Level::Error, "error", line); }

void Redirect(Sink sink) { g_sink = std::move(sink); }

}  // namespace Log
