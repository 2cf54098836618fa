/*
 * Treats several keys as one, and has them all count as up while a text field has the focus, so
 * that typing does not work buttons.
 */
#include "platform/widgets/key_binding.h"

#include "platform/input/input.h"
#include "platform/resources/fields.h"
#include "platform/widgets/widgets.h"

bool KeyBinding::IsHeld() const { return std::ranges::any_of(m_keys, Input::KeyHeld) && !Widgets::FocusedField(); }

// Going through IsHeld brings in the check for a focused field.
bool KeyBinding::IsPressed() const { return IsHeld() && std::ranges::any_of(m_keys, Input::KeyPressed); }

void KeyBinding::Swallow() const { std::ranges::for_each(m_keys, Input::Swallow); }

void Read(const Source& source, KeyBinding& binding) {
    if (source.m_node.Is(Node::Kind::Scalar)) {
        binding.m_keys.resize(1);
        Read(source, binding.m_keys.front());
    } else {
        Read(source, binding.m_keys);
    }
}
