/*
 * Reads the language and data folder from environment variables, and hands https links to SDL once
 * AllowLinks has been called.
 */
#include "platform/services/device.h"

#include <SDL_misc.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/log.h"

namespace Device {
namespace {

bool g_may_open_links = false;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string LanguageCode() {
    // The first variable that isn't empty decides, even when it yields no code.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(name);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        // "pt_BR.UTF-8" gives "pt", while "C.UTF-8" is cut to "C" and gives an empty string.
        return code.size() == 2 ? code : "";
    }
    return "";
}

std::string DefaultDataFolder() {
    const std::string data_home = Variable("XDG_DATA_HOME");
    return (data_home.empty() ? Variable("HOME") + "/.local/share" : data_home) + "/graveshift";
}

void OpenLink(std::string_view address) {
    if (address.empty()) return;
    if (!address.starts_with("https://")) {
        Log::Warning(fmt::format("Not opening {}: only https links are opened", address));
        return;
    }
    Log::Info(fmt::format("Opening {}", address));
    // The view may not end in a null character, which SDL needs, hence the copy.
    if (g_may_open_links && SDL_OpenURL(std::string(address).c_str()) != 0) Log::Warning("No browser took the link");
}

void AllowLinks() { g_may_open_links = true; }

}  // namespace Device
