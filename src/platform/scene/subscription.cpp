/*
 * Removes the listener through a weak pointer, which does nothing once the list is gone.
 */
#include "platform/scene/subscription.h"

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Reset();
    m_list = std::move(other.m_list);
    m_id = other.m_id;
    return *this;
}

void Subscription::Reset() {
    if (const auto list = std::exchange(m_list, {}).lock()) list->Remove(m_id);
}
