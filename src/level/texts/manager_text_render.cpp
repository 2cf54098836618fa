/*
 * Puts floating texts, speech bubbles and player names on one canvas in answer to events. Floating
 * texts come from a pool and are filled anew each time. Bubbles and names are instead kept in maps
 * keyed by the object they belong to, and made on first use. OnCreate must have found the
 * templates before texts or bubbles can appear.
 */
#include "level/texts/manager_text_render.h"

#include "core/events.h"
#include "level/texts/textname_player.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"
#include "platform/widgets/text.h"

namespace {

constexpr std::string_view kTextTemplate = "Prefabs/Common/TextNormal";
constexpr std::string_view kMonologTemplate = "Prefabs/Common/SimpleMonolog";
constexpr std::string_view kNameTemplate = "Prefabs/Common/TextNamePlayer";
constexpr std::size_t kPreloadedTexts = 60;
constexpr std::size_t kPreloadedMonologs = 20;

// A text lands one of these many fifths of a unit to either side of its point.
constexpr int kLeftmostFifth = -4;
constexpr int kRightmostFifth = 3;
constexpr float kFifth = 5;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGold{1, 0.95f, 0, 1};

}  // namespace

void ManagerTextRender::Monolog(const SimpleMonolog::Param& param) {
    // Without a template or a speaker there is nothing to show.
    if (!m_text_monolog || !param.m_transform) return;
    // The lookup adds an empty handle for a new speaker, so first use and a bubble that has since
    // been destroyed take the same path below.
    Handle<SimpleMonolog>& bubble = m_monologs[param.m_transform];
    if (!bubble) {
        Object& made = World::Instantiate(*m_text_monolog, Owner().Position(), Owner().Angle(), m_canvas);
        bubble = made.Get<SimpleMonolog>();
        if (!bubble) return;
    }
    bubble->Show(param);
}

void ManagerTextRender::ShowNamePlayer(Object* target, std::string_view name, bool is_hide) {
    if (!target) return;
    Handle<TextnamePlayer>& label = m_players[target];
    if (!label) {
        const Template* source = Catalogue::Find<Template>(kNameTemplate);
        if (!source) return;
        Object& made = World::Instantiate(*source, target->Position(), target->Angle(), m_canvas);
        made.SetActive(false);
        label = made.Get<TextnamePlayer>();
        // A template without the component leaves the entry empty, and the next call tries again.
        if (!label) return;
    }
    label->SetText(target, name, is_hide);
}

void ManagerTextRender::DeleteNamePlayer(Object* target) {
    const auto label = m_players.find(target);
    if (label == m_players.end()) return;
    // The label may already be gone, in which case only the entry is left to remove.
    if (TextnamePlayer* shown = label->second) shown->Owner().Destroy();
    // The key is a bare pointer: a stale entry could be matched by a later object at the same
    // address.
    m_players.erase(label);
}

void ManagerTextRender::Describe(Fields& fields) { fields("m_canvas", m_canvas); }

void ManagerTextRender::OnCreate() {
    m_text = Catalogue::Find<Template>(kTextTemplate);
    // Leaving here also skips the bubble template, so Monolog then does nothing either.
    if (!m_text) return;
    Pool::Preload(m_text, kPreloadedTexts);
    m_text_monolog = Catalogue::Find<Template>(kMonologTemplate);
    Pool::Preload(m_text_monolog, kPreloadedMonologs);
}

void ManagerTextRender::OnEnable() {
    // The five text events differ only in colour: four have a fixed one, and TxCl brings its own.
    WhileEnabled(events::TxN.Listen([this](Vec2 at, std::string_view text) { Float(at, text, kWhite); }));
    WhileEnabled(events::TxR.Listen([this](Vec2 at, std::string_view text) { Float(at, text, kRed); }));
    WhileEnabled(events::TxG.Listen([this](Vec2 at, std::string_view text) { Float(at, text, kGreen); }));
    WhileEnabled(events::TxGL.Listen([this](Vec2 at, std::string_view text) { Float(at, text, kGold); }));
    WhileEnabled(events::TxCl.Listen([this](Vec2 at, std::string_view text, Color color) { Float(at, text, color); }));
    WhileEnabled(events::Monolog.Listen([this](const SimpleMonolog::Param& param) { Monolog(param); }));
    WhileEnabled(events::ShowNamePlayer.Listen(
        [this](Object* target, std::string_view name, bool is_hide) { ShowNamePlayer(target, name, is_hide); }));
    WhileEnabled(events::DeleteNamePlayer.Listen([this](Object* target) { DeleteNamePlayer(target); }));
}

void ManagerTextRender::Float(Vec2 position, std::string_view text, Color color) {
    // The cast and the float divisor keep the fraction: a draw of -4 lands 0.8 to the left, 3
    // lands 0.6 to the right. Texts raised at one point thus tend not to cover each other.
    const float aside = static_cast<float>(Random::Int(kLeftmostFifth, kRightmostFifth + 1)) / kFifth;
    Object* shown = Pool::Spawn(m_text, position + Vec2{aside, 0}, Owner().Angle(), m_canvas);
    if (!shown) return;
    Text* words = shown->GetInChildren<Text>();
    if (!words) return;
    // A pooled object may still carry its last words and colour, so both are set on every use.
    words->SetText(text);
    words->SetColor(color);
}
