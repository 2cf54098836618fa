/*
 * Publishes the level root created last through a static handle, and looks up its enemy container
 * once.
 */
#include "level/flow/target_level.h"

void TargetLevel::OnCreate() {
    m_target_level = this;
    m_enemy_transform = Owner().Find("Enemy");
}
