/*
 * Keeps the event channels by name and raises events on them by name. Channels without listeners
 * are treated as absent.
 */
#include "platform/scene/bus.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/string_map.h"

namespace {

StringMap<std::unique_ptr<BusChannel>> g_channels;

}  // namespace

bool BusChannel::BroadcastNumber(std::string_view name, std::optional<int> number) {
    BusChannel* channel = Find(name);
    // An event that nobody listens to counts as delivered; false can come only from the channel
    // itself.
    return !channel || channel->RaiseNumber(number);
}

BusChannel* BusChannel::Find(std::string_view name) {
    const auto found = g_channels.find(name);
    return found != g_channels.end() && found->second->HasListeners() ? found->second.get() : nullptr;
}

BusChannel* BusChannel::Open(std::string_view name, std::unique_ptr<BusChannel> channel) {
    // Replaces and destroys a channel already held under this name, so pointers to the old one
    // become invalid.
    return g_channels.insert_or_assign(std::string(name), std::move(channel)).first->second.get();
}

void BusChannel::ReportWrongPayload(std::string_view name) {
    Log::Error(fmt::format("The event \"{}\" was used with another payload than its listeners take", name));
}
