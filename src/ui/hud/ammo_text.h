#pragma once

#include <optional>
#include <string>

#include "core/constants.h"
#include "platform/scene/component.h"

class Text;

/// A player's cartridges, in the magazine and in reserve. A networked one says otherwise where they come from.
class AbstractAmmoText : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Nothing while there is no weapon manager: the text then stays as it is.
    virtual std::optional<std::string> CurrentText() const = 0;

private:
    Handle<Text> m_text;
};

/// The cartridges of player one or two on this device.
class AmmoText : public AbstractAmmoText {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<std::string> CurrentText() const override;

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
};
