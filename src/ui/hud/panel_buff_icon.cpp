/*
 * Buffs arrive by two events: one brings a manager, whose present buffs are shown at once, and the
 * other brings a single new buff. Both end in Show, which uses the buff's number as an index into
 * the icons.
 */
#include "ui/hud/panel_buff_icon.h"

#include "core/events.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "platform/scene/object.h"
#include "ui/hud/buff_icon.h"

void PanelBuffIcon::OnCreate() {
    for (const auto& child : Owner().Require("Panel").Children()) {
        // A child without a BuffIcon takes no slot, so numbers count icons and not children.
        if (BuffIcon* icon = child->Get<BuffIcon>()) m_icons.emplace_back(icon);
    }
}

void PanelBuffIcon::OnEnable() {
    WhileEnabled(events::BuffManager.Listen([this](BuffManager* buff_manager) { Bind(buff_manager); }));
    WhileEnabled(events::AddBuff.Listen([this](Buff* buff) { Show(buff); }));
}

void PanelBuffIcon::Bind(BuffManager* buff_manager) {
    m_buff_manager = buff_manager;
    for (Buff* buff : buff_manager->Buffs()) Show(buff);
}

// A buff beyond the last slot is not shown.
void PanelBuffIcon::Show(Buff* buff) {
    const int number = buff->Number();
    // With four icons, numbers 0 to 3 pass. A negative one must be stopped before the cast makes
    // it huge.
    if (number < 0 || number >= static_cast<int>(m_icons.size())) return;
    m_icons[static_cast<std::size_t>(number)]->AddBuff(buff);
}
