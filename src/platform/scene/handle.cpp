/*
 * Gives each tracked thing a numbered slot, and raises the slot's count when it dies, so that
 * older handles no longer match.
 */
#include "platform/scene/handle.h"

std::vector<std::uint32_t> Tracked::s_generations;
std::vector<std::uint32_t> Tracked::s_free_slots;

Tracked::Tracked() {
    if (s_free_slots.empty()) {
        m_slot = static_cast<std::uint32_t>(s_generations.size());
        s_generations.push_back(0);
    } else {
        m_slot = s_free_slots.back();
        s_free_slots.pop_back();
    }
}

Tracked::~Tracked() {
    ++s_generations[m_slot];
    s_free_slots.push_back(m_slot);
}
