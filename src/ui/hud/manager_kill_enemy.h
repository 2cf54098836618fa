#pragma once

#include "platform/scene/component.h"

class Text;

/// Counts the enemies killed in the level, and adds them to those of every level for good.
class ManagerKillEnemy : public Component {
public:
    void Change(int kill);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Handle<Text> m_text_kill;
    int m_kill = 0;
    int m_kill_all = 0;
};
