/*
 * Chases the player who entered the trigger, then pays and returns the coin to the pool. Frame
 * updates run only while there is a target: OnFrame pauses itself without one, and OnTriggerEnter
 * resumes it.
 */
#include "level/pickups/money_bonus.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "ui/hud/manager_money.h"

namespace {

constexpr float kLowestPitch = 0.5f;

}  // namespace

void MoneyBonus::Describe(Fields& fields) {
    fields("m_money", m_money);
    fields("m_shine", m_shine);
    fields("m_sound_money", m_sound_money);
    fields("m_speed_move", m_speed_move);
    fields("m_distance_to_take", m_distance_to_take);
}

void MoneyBonus::OnTriggerEnter(Collider& other) {
    // Whoever came first keeps the coin; later entries are ignored while the target exists.
    if (m_target || !other.Owner().HasTag("Player")) return;
    m_target = &other.Owner();
    Resume(Phase::Frame);
}

void MoneyBonus::OnFrame() {
    // It lies still until a player comes near.
    if (!m_target) {
        Pause(Phase::Frame);
        return;
    }
    if (Distance(Owner().Position(), m_target->Position()) <= m_distance_to_take) {
        Pay();
    } else {
        Owner().SetPosition(MoveTowards(Owner().Position(), m_target->Position(), m_speed_move * Time::Delta()));
    }
}

void MoneyBonus::Pay() {
    events::CHMONEY.Broadcast(m_money);
    // The event above carries the bare sum, the text the multiplied one: 1 coin with factors 2 and
    // 1 reads "2".
    events::TxGL.Broadcast(Owner().Position(),
                           std::to_string(m_money * ManagerMoney::MONEY_2X * ManagerMoney::MONEY_5X));
    sounds::Restart(m_sound_money, kLowestPitch);
    Pool::SpawnAt(m_shine, Owner());
    Pool::Despawn(Owner());
}
