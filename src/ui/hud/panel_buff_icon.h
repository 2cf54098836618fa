#pragma once

#include <vector>

#include "platform/scene/component.h"

class Buff;
class BuffIcon;
class BuffManager;

/// The strip of the buffs that run, each in the slot that its manager gave it, whichever player holds it.
class PanelBuffIcon : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void Bind(BuffManager* buff_manager);
    void Show(Buff* buff);

    Handle<BuffManager> m_buff_manager;
    /// In the order of the children of "Panel".
    std::vector<Handle<BuffIcon>> m_icons;
};
