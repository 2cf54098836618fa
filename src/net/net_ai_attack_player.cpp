/*
 * Lets the base class chase, strike and finish an attack only where the host decides, while the
 * sound of the blow goes through a remote call registered on loading.
 */
#include "net/net_ai_attack_player.h"

void NetAIAttackPlayer::OnAttackPlayer() {
    if (NetHost::Decides(Owner())) AIAttackPlayer::OnAttackPlayer();
}

void NetAIAttackPlayer::OnAttackEnd() {
    if (NetHost::Decides(Owner())) AIAttackPlayer::OnAttackEnd();
}

void NetAIAttackPlayer::OnLoaded() {
    // The base version is named explicitly, because the override of SoundKick() sends this very
    // call and would start it again.
    m_rpc_sound_kick = &NetRelay::For(*this).AddRpc<>("RpcSoundKick", [this] { AIAttackPlayer::SoundKick(); });
}

void NetAIAttackPlayer::OnFrame() {
    if (NetHost::Decides(Owner())) AIAttackPlayer::OnFrame();
}

void NetAIAttackPlayer::CheckTarget() {
    if (NetHost::Decides(Owner())) AIAttackPlayer::CheckTarget();
}
