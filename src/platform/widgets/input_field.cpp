/*
 * Edits the string of a Text in place, keeping no copy of its own. A field is being edited while
 * it is the one that Widgets has in focus: OnTap takes the focus, OnInput passes typed bytes to
 * Type, and EndEditing gives the focus up and reports the result.
 */
#include "platform/widgets/input_field.h"

#include "platform/input/input.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widgets.h"

namespace {

constexpr double kBlinkSeconds = 1;

/// False for the later bytes of a letter in UTF-8.
bool BeginsLetter(char byte) { return (byte & 0xc0) != 0x80; }
// Compared as unsigned, since bytes from 0x80 up can be negative as char and would pass for
// control codes.
bool IsControlCode(char byte) { return static_cast<unsigned char>(byte) < ' '; }

void RubOutLetter(std::string& text) {
    while (!text.empty() && !BeginsLetter(text.back())) text.pop_back();
    // The later bytes are gone by now, so this takes the first one: for 0xc3 0xa9, the loop
    // removes 0xa9 and this 0xc3.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Require("text", m_text);
    fields("max_length", m_max_length);
}

const std::string& InputField::GetText() const { return m_text->GetText(); }

void InputField::SetText(std::string_view value) { m_text->SetText(value); }

void InputField::Type(std::string_view typed) {
    std::string value = GetText();
    for (const char byte : typed) {
        if (byte == '\b') RubOutLetter(value);
        if (!IsControlCode(byte)) value += byte;
    }
    while (!value.empty() && std::ranges::count_if(value, BeginsLetter) > m_max_length) RubOutLetter(value);
    SetText(value);
}

void InputField::EndEditing() {
    // With Enter and Escape pressed in one frame, the second call ends here and the event is
    // raised once.
    if (!IsEditing()) return;
    Widgets::Get().SetFocusedField(nullptr);
    m_text->ShowCaret(false);
    // Handlers get a copy, which stays as it is even if one of them sets the text.
    EditingEnded.Raise(std::string(GetText()));
}

void InputField::OnTap() { Widgets::Get().SetFocusedField(this); }

void InputField::OnInput() {
    if (!IsEditing()) return;
    if (!Input::Typed().empty()) Type(Input::Typed());
    m_text->ShowCaret(std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);

    for (const Key key : {Key::Enter, Key::KeypadEnter, Key::Escape}) {
        if (!Input::KeyPressed(key)) continue;
        Input::Swallow(key);
        EndEditing();
    }
}

bool InputField::IsEditing() const { return Widgets::FocusedField() == this; }
