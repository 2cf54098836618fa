#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

/// Shows the face of the character that player one or two plays, on the image of its own object.
class PlayerPortrait : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
};
