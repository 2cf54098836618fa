/*
 * Plays at random for a number of seconds, to find screens that can't be left and a wallet that
 * falls below zero. `Play` alternates a random `Step`, which may run many frames, with a `Check`
 * of where that led. Each screen gets a random patience; once it is used up, the steps lean
 * towards the ways out, and a screen that still holds on long after that ends the play with a
 * `ScriptError`. The frames that the steps run pass through `Monkey::Frame`, which keeps the
 * clocks that these decisions read.
 */
#include "drive/monkey.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <array>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/player/player_stat.h"
#include "drive/driver.h"
#include "drive/script_error.h"
#include "level/props/interaction_zone.h"
#include "minigame/ast_manager.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/virtual_input.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "platform/widgets/control.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/stick.h"

namespace {

// These differ from each other and from the finger of `Driver::Tap`, so that a touch of one is not
// taken for a touch of another.
constexpr FingerId kTappingFinger = -3;
constexpr FingerId kStickFinger = -4;

/// The keys that the game binds somewhere, the back key among them.
constexpr std::array<std::string_view, 23> kKeys = {
    "Escape", "Enter", "Space", "W",    "A",          "S",           "D", "E", "F", "Q", "R", "T",
    "Left",   "Right", "Up",    "Down", "Right Ctrl", "Right Shift", ",", ".", "1", "2", "3",
};

/// Words in the names of the buttons that lead off a screen, which it looks for once it has had enough of one.
constexpr std::array<std::string_view, 14> kWaysOut = {
    "Back", "Exit", "Menu",     "Home", "Close",  "Next",    "Pause",
    "Play", "Skip", "Continue", "Ok",   "Level_", "Player_", "Restart",
};

/// How long it stays on a screen before it looks for the way out, and how long that may take before the screen
/// counts as one that can't be left; in seconds of the game.
constexpr double kLeastPatience = 40;
constexpr double kMostPatience = 200;
constexpr double kNoWayOut = 300;

constexpr float kFeetRadius = 0.35f;
constexpr float kNear = 0.5f;

/// The same virtual names that the HUD works, held in the monkey's own name.
const int kHolder = 0;
// The address alone tells this holder from others; the value behind it is not read.
constexpr VirtualInput::Holder kMonkeyHolder = &kHolder;
constexpr std::array<std::string_view, 3> kHeld = {"Horizontal", "Vertical", "Activate"};

// Looks at the object and at everything above it, so a plain "Label" inside a "PauseMenu" counts
// too. A word may stand anywhere in the name, in this very case: "Level_" matches "Level_3".
bool IsWayOut(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        for (const std::string_view word : kWaysOut) {
            if (at->Name().find(word) != std::string::npos) return true;
        }
    }
    return false;
}

class Monkey {
public:
    // One number from the game's random numbers seeds a generator of the monkey's own, so its
    // later choices don't use up numbers that the game would draw. The seconds become whole
    // frames, 60 s giving 3600.
    Monkey(Driver& driver, double seconds)
        : m_driver(driver),
          m_frames_left(std::lround(seconds / Driver::kFrame)),
          m_chance(static_cast<std::uint32_t>(Random::Int(0, 1 << 30))) {
        for (const std::string_view name : kKeys) {
            const std::optional<Key> key = FindKey(name);
            if (!key) throw ScriptError(fmt::format("there is no key \"{}\"", name));
            m_keys.push_back(*key);
        }
        NewScreen();
    }

    void Play() {
        while (m_frames_left > 0) {
            Step();
            Check();
        }
        LetGo();
    }

    std::string Summary() const {
        return fmt::format("monkey: {:.0f} s on {} screens: {}", m_frames * Driver::kFrame, m_screens.size(),
                           fmt::join(m_screens, ", "));
    }

private:
    /// The scene, and the space shooter where its cabinet has been switched on.
    static std::string ScreenName() {
        return World::FindAll<AstManager>().empty() ? World::SceneName() : World::SceneName() + " arcade";
    }

    // Starts the clock and draws a fresh patience. The same scene loaded again comes here too, but
    // the set keeps its name once.
    void NewScreen() {
        m_screen = ScreenName();
        m_scene = World::SceneCount();
        m_screens.insert(m_screen);
        m_on_screen = 0;
        m_patience = std::uniform_real_distribution<double>(kLeastPatience, kMostPatience)(m_chance);
    }

    // Steps must run their frames through here rather than through the driver, or the budget, the
    // total and the time on the screen would drift apart.
    void Frame() {
        m_driver.Frame();
        ++m_frames;
        --m_frames_left;
        m_on_screen += Driver::kFrame;
    }

    // Stops early when the budget is spent, so a step can ask for any number of frames without
    // overrunning the play.
    void Frames(int count) {
        for (; count > 0 && m_frames_left > 0; --count) Frame();
    }

    int Between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(m_chance); }
    float Real(float least, float most) { return std::uniform_real_distribution<float>(least, most)(m_chance); }
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(m_chance); }

    static void LetGo() {
        for (const std::string_view name : kHeld) VirtualInput::Release(name, kMonkeyHolder);
    }

    bool IsLeaving() const { return m_on_screen > m_patience; }

    /// The controls that a finger on their middle would work just now.
    static std::vector<Control*> InReach() {
        std::vector<Control*> controls = World::FindAll<Control>();
        // Gathered anew for each step, since the frames in between can change what lies within
        // reach.
        std::erase_if(controls, [](const Control* control) { return !control->IsWithinReach(); });
        return controls;
    }

    void Step() {
        // One roll shares out the step. Normally 40 in 100 tap a control, 15 tap anywhere, 20 push
        // a stick, 10 strike a key, 10 go to use something and 5 idle. While leaving, 15 strike
        // Escape, 55 tap a control and 5 push a stick; the 15 for tapping anywhere are swallowed,
        // and the last three keep their shares.
        const int roll = Between(0, 99);
        // The back key is the way out of a screen that shows no button for it, such as a level for two.
        if (IsLeaving() && roll < 15) return Strike(Key::Escape);
        if (roll < (IsLeaving() ? 70 : 40)) return TapAControl();
        if (roll < 55) return TapAnywhere();
        if (roll < 75) return PushAStick();
        if (roll < 85) return Strike(m_keys[Between(0, static_cast<int>(m_keys.size()) - 1)]);
        if (roll < 95) return GoUseSomething();
        Frames(Between(6, 120));
    }

    void Tap(Vec2 point, int frames_down) {
        Input::Post(FingerEvent{kTappingFinger, FingerEvent::Phase::Down, point});
        Frames(frames_down);
        Input::Post(FingerEvent{kTappingFinger, FingerEvent::Phase::Up, point});
        Frames(Between(1, 30));
    }

    void TapAControl() {
        std::vector<Control*> controls = InReach();
        // Only sometimes keeps to the known words, so that a screen whose way out has another name
        // can still be left by chance.
        if (IsLeaving() && Chance(0.6)) {
            std::vector<Control*> ways_out = controls;
            std::erase_if(ways_out, [](const Control* control) { return !IsWayOut(control->Owner()); });
            if (!ways_out.empty()) controls = std::move(ways_out);
        }
        if (controls.empty()) return TapAnywhere();
        const Control& control = *controls[Between(0, static_cast<int>(controls.size()) - 1)];
        Tap(Placement::Of(control.Owner())->Middle(), Between(1, 4));
    }

    void TapAnywhere() {
        const Vec2 size = Screen::Size();
        const Vec2 point{Real(0, size.x), Real(0, size.y)};
        if (!Chance(0.3)) return Tap(point, Between(1, 20));
        // A swipe, which scrolls a list or drags whatever it starts on.
        const Vec2 end{Real(0, size.x), Real(0, size.y)};
        Input::Post(FingerEvent{kTappingFinger, FingerEvent::Phase::Down, point});
        const int steps = Between(2, 20);
        for (int step = 1; step <= steps; ++step) {
            // Four steps give 0.25, 0.5, 0.75 and 1, so the finger has reached the end before it
            // lifts.
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            Input::Post(FingerEvent{kTappingFinger, FingerEvent::Phase::Move, point + (end - point) * along});
            Frames(1);
        }
        Input::Post(FingerEvent{kTappingFinger, FingerEvent::Phase::Up, end});
        Frames(1);
    }

    /// Puts a thumb on a stick and pushes it about for a moment.
    void PushAStick() {
        std::vector<Control*> sticks = InReach();
        std::erase_if(sticks, [](const Control* control) { return !dynamic_cast<const Stick*>(control); });
        if (sticks.empty()) return TapAnywhere();
        // Copied before the first frame, so the pushes below don't need the control to live on.
        const Placement placement = *Placement::Of(sticks[Between(0, static_cast<int>(sticks.size()) - 1)]->Owner());
        const Vec2 middle = placement.Middle();
        // The full width, twice the way from middle to rim: on a stick 100 wide the pushes go 10
        // to 120 from the middle, often past the rim at 50. The least of 1 keeps a stick without
        // width from getting no push at all.
        const float reach = std::max(placement.Bounds().Size().x, 1.0f);
        Input::Post(FingerEvent{kStickFinger, FingerEvent::Phase::Down, middle});
        for (int turn = Between(1, 4); turn > 0 && m_frames_left > 0; --turn) {
            const float angle = Real(0, 6.2832f);
            const Vec2 push = Vec2{std::cos(angle), std::sin(angle)} * reach * Real(0.1f, 1.2f);
            Input::Post(FingerEvent{kStickFinger, FingerEvent::Phase::Move, middle + push});
            Frames(Between(10, 60));
        }
        Input::Post(FingerEvent{kStickFinger, FingerEvent::Phase::Up, middle});
        Frames(1);
    }

    void Strike(Key key) {
        Input::Post(KeyEvent{key, true});
        Frames(Between(1, 40));
        Input::Post(KeyEvent{key, false});
        Frames(1);
    }

    /// Walks the player to a chest, a safe, a switch or a cabinet along the floor and presses the action button
    /// there, as one does who wants to see what it does.
    void GoUseSomething() {
        const PlayerStat* player = PlayerStat::GetPlayerStat_ONE();
        std::vector<InteractionZone*> zones = World::FindAll<InteractionZone>();
        std::erase_if(zones, [](const InteractionZone* zone) { return !zone->HasOffer(); });
        // With nobody to walk or nothing on offer, the step still does something.
        if (!player || player->IsDead() || zones.empty()) return PushAStick();

        // A handle, because the object may be gone after any frame of the walk; the loop looks it
        // up again each time.
        const Handle<Object> goal = &zones[Between(0, static_cast<int>(zones.size()) - 1)]->Owner();
        const int scene = World::SceneCount();
        Path path;
        // Two to fifteen seconds of play, after which it gives up on a goal that it can't reach.
        const int most_frames = Between(120, 900);
        for (int frame = 0; frame < most_frames && m_frames_left > 0; ++frame) {
            player = PlayerStat::GetPlayerStat_ONE();
            const InteractionZone* zone = goal ? goal->Get<InteractionZone>() : nullptr;
            // The player and the zone are fetched afresh above, since a frame may have changed the
            // scene, killed the player or removed the goal.
            if (World::SceneCount() != scene || !player || player->IsDead() || !zone) break;
            // The press lasts one frame; `LetGo` below ends it and also stops the walk, however
            // the loop was left.
            if (zone->IsOffering()) {
                VirtualInput::Press("Activate", kMonkeyHolder);
                Frame();
                break;
            }
            const Vec2 me = player->Owner().Position();
            // Found anew three times a second, starting with the first frame, as the player may
            // have been pushed off the old path.
            if (frame % 20 == 0) path = Navigation::FindPath(me, goal->Position(), kFeetRadius);
            auto& corners = path.m_corners;
            while (!corners.empty() && glm::distance(me, corners.front()) < kNear) corners.erase(corners.begin());
            // With no corner left, the last stretch goes straight to the goal.
            const Vec2 way = (corners.empty() ? goal->Position() : corners.front()) - me;
            // Standing right on the target leaves a zero vector, which `normalize` would turn into
            // NaN.
            const Vec2 direction = glm::length(way) > 0 ? glm::normalize(way) : way;
            VirtualInput::SetAxis("Horizontal", direction.x, kMonkeyHolder);
            VirtualInput::SetAxis("Vertical", direction.y, kMonkeyHolder);
            Frame();
        }
        LetGo();
        // Lets the game see the released axes and button before the next step.
        Frames(1);
    }

    void Check() {
        const int coins = Settings::GetInt(Constants::MONEY, 0);
        if (coins < 0) throw ScriptError(fmt::format("the wallet holds {} coins on {}", coins, ScreenName()));
        // Comes before the test of patience, so a screen reached at the last moment gets its own
        // time instead of the old one's blame.
        if (ScreenName() != m_screen || World::SceneCount() != m_scene) return NewScreen();
        // A patience of 40 s fails the screen after 340 s, one of 200 s after 500 s.
        if (m_on_screen < m_patience + kNoWayOut) return;

        std::vector<std::string> names;
        for (const Control* control : InReach()) names.push_back(control->Owner().Name());
        throw ScriptError(fmt::format("no way out of {} in {:.0f} s, {:.0f} s into the play; within reach: {}",
                                      m_screen, m_on_screen, m_frames * Driver::kFrame,
                                      names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "))));
    }

    Driver& m_driver;
    long m_frames_left;
    long m_frames = 0;
    std::mt19937 m_chance;
    std::vector<Key> m_keys;
    std::string m_screen;
    // Compared with the world's count to notice a reload that leaves the name unchanged.
    int m_scene = 0;
    std::set<std::string> m_screens;
    double m_on_screen = 0;
    double m_patience = 0;
};

}  // namespace

// The summary is written only for a play that ran to its end; a failed check leaves by its
// exception, whose message names the screen.
void PlayAsMonkey(Driver& driver, double seconds, std::ostream& output) {
    Monkey monkey(driver, seconds);
    monkey.Play();
    output << monkey.Summary() << std::endl;
}
