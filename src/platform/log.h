#pragma once

#include <functional>
#include <string_view>

/// The engine's log, for developers: players never see it. Build a line with `fmt::format`.
namespace Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines somewhere else; an empty sink means standard error again.
void Redirect(Sink sink);

}  // namespace Log
