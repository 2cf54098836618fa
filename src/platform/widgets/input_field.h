#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/widgets/control.h"

class Text;

/// One line that the player types, from a tap on it until Enter, the back key or a touch somewhere else.
class InputField final : public Control {
public:
    Event<const std::string&> EditingEnded;

    void Describe(Fields& fields) override;

    const std::string& GetText() const;
    void SetText(std::string_view value);

    /// Adds what the player typed, as far as it fits; '\b' rubs out a letter.
    void Type(std::string_view typed);
    void EndEditing();

private:
    void OnTap() override;
    void OnInput() override;
    void OnInterrupted() override { EndEditing(); }

    bool IsEditing() const;

    Handle<Text> m_text;
    int m_max_length = 16;
};
