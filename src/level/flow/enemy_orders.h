#pragma once

class Fields;
class Object;

/// What a creator, a trap or a wave tells each enemy that it lets loose.
struct EnemyOrders {
    /// The level's enemy container; null when that is ignored.
    Object* Container() const;
    /// Puts an enemy into the container, or else under `other_parent`, wakes it, and gives it its orders.
    void Deploy(Object& enemy, Object* other_parent = nullptr) const;

    /// Lists the three among its owner's own fields.
    void Describe(Fields& fields);

    bool m_is_attack_immediately = false;
    bool m_is_ignore_target_level = false;
    /// Replaces the enemy's own when above 0.
    int m_health = 0;
};
