#pragma once

#include <string>
#include <string_view>

/// What the game asks of the machine that it runs on.
namespace Device {

/// The user's language as its two-letter code ("pt"); empty when it can't be told.
std::string LanguageCode();

/// The folder of the player's files, unless an option names another. It may not exist yet.
std::string DefaultDataFolder();

/// Opens an https address in the browser. An empty address does nothing, any other kind is refused.
void OpenLink(std::string_view address);

/// Links are only logged until this is called, so that scripts and tests open no browser.
void AllowLinks();

}  // namespace Device
