#pragma once

#include "platform/scene/component.h"

class Body;

/// A drifting pickup that an enemy may leave behind: it gives both of the ship's guns a better bullet until the ship's
/// next loss. It goes back to the pool once it has drifted off the screen.
class AstBonus : public Component {
public:
    enum class Type { BONUS_1, BONUS_2 };

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnStart() override;
    void OnStep() override;

    void Touch(Object& other);
    /// Some live camera still sees it, or nearly.
    bool IsInView() const;

    Type m_type = Type::BONUS_1;
    float m_speed = 2;
    Vec2 m_direction{-1, 0};
    Handle<Body> m_rb2d;
};
