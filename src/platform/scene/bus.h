#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/scene/event.h"

/// The listeners of one name on the event bus, whatever their payload.
class BusChannel {
public:
    virtual ~BusChannel() = default;

    /// For scripts, which know no types: false when the payload is not nothing, or one number, as given.
    static bool BroadcastNumber(std::string_view name, std::optional<int> number);

    /// Null while nobody listens to the name, which is then free to take another payload.
    static BusChannel* Find(std::string_view name);
    static BusChannel* Open(std::string_view name, std::unique_ptr<BusChannel> channel);
    static void ReportWrongPayload(std::string_view name);

private:
    virtual bool HasListeners() const = 0;
    virtual bool RaiseNumber(std::optional<int> number) = 0;
};

/// A name on the global event bus, with its payload. Using a name with another payload than its present
/// listeners' is logged as an error and does nothing.
template <class... Args>
class BusEvent {
public:
    /// Only views the name, which must outlive this.
    explicit constexpr BusEvent(std::string_view name) : m_name(name) {}

    Subscription Listen(Callback<Args...> listener) const {
        BusChannel* any = BusChannel::Find(m_name);
        Channel* channel = Typed(any ? any : BusChannel::Open(m_name, std::make_unique<Channel>()));
        return channel ? channel->m_event.Listen(std::move(listener)) : Subscription{};
    }

    void Broadcast(Args... args) const {
        if (Channel* channel = Typed(BusChannel::Find(m_name))) channel->m_event.Raise(args...);
    }

private:
    struct Channel final : BusChannel {
        bool HasListeners() const override { return m_event.HasListeners(); }

        bool RaiseNumber(std::optional<int> number) override {
            constexpr bool kIsNumbers = ((std::is_arithmetic_v<Args> || std::is_enum_v<Args>)&&...);
            if constexpr (kIsNumbers) {
                if (sizeof...(Args) != (number ? 1 : 0)) return false;
                m_event.Raise(static_cast<Args>(*number)...);
            }
            return kIsNumbers;
        }

        Event<Args...> m_event;
    };

    Channel* Typed(BusChannel* any) const {
        auto* channel = dynamic_cast<Channel*>(any);
        if (any && !channel) BusChannel::ReportWrongPayload(m_name);
        return channel;
    }

    std::string_view m_name;
};
