/*
 * Runs a small test scene in which the stick pushes a figure, an agent chases it and a score
 * counts coins and button presses. The step turns the stick into a force on the body; the frame
 * sends the agent to the figure's position and picks animation and facing from both velocities.
 * The trigger and the button both end in `Score`, the one place where the number grows and the
 * chime plays.
 */
#include "drive/playground.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/virtual_input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace {

constexpr float kWalkingForce = 70;
constexpr float kStandingSpeed = 0.4f;
/// How far from the middle of its lane a coin that was taken turns up again.
constexpr float kCoinRange = 3;

void ShowMotion(Object& figure, Vec2 velocity) {
    figure.Get<Animator>()->Play(Length(velocity) > kStandingSpeed ? "Run" : "Idle");
    // Below the threshold the last facing stays, so a figure that stops or walks straight up does
    // not flip.
    if (std::abs(velocity.x) > kStandingSpeed) figure.SetLocalScale({velocity.x < 0 ? -1 : 1, 1});
}

}  // namespace

void Playground::Describe(Fields& fields) {
    fields.Require("follower", m_follower);
    fields.Require("button", m_button);
    fields.Require("score", m_score_text);
}

void Playground::OnCreate() {
    m_chime = &Owner().AddChild("Chime").Add<AudioSource>("GameSounds/Sounds/coin");
    WhileAlive(m_button->Clicked.Listen([this] { Score(); }));
}

void Playground::OnStep() {
    const Vec2 stick{VirtualInput::Axis("Horizontal"), VirtualInput::Axis("Vertical")};
    Owner().Get<Body>()->ApplyForce(stick * kWalkingForce);
}

void Playground::OnFrame() {
    m_follower->SetDestination(Owner().Position());
    ShowMotion(Owner(), Owner().Get<Body>()->Velocity());
    ShowMotion(m_follower->Owner(), m_follower->Velocity());
}

void Playground::OnTriggerEnter(Collider& coin) {
    // The coin is moved and not destroyed: its x lands between -3 and 3 and its height stays.
    coin.Owner().SetLocalPosition({Random::Real(-kCoinRange, kCoinRange), coin.Owner().LocalPosition().y});
    Score();
}

void Playground::Score() {
    m_score_text->SetText(std::to_string(++m_score));
    m_chime->PlayOneShot();
}
