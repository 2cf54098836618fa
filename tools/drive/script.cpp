/*
 * Reads a script one line at a time and carries out each command on the driver, the scene or the
 * network before it reads the next. The first word picks a function from `kCommands`, which takes
 * its own arguments from the `Line`; `print` and `until` pick again from tables of questions and
 * conditions. Mistakes surface as exceptions, to which `RunScript` adds the line number. The
 * motion watch is the one state kept between lines here, filled by `watch motion` and read by
 * `print motion`.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <istream>
#include <map>
#include <ostream>

#include "core/player/abstract_player_stat.h"
#include "core/stats/take_damage.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/line.h"
#include "drive/monkey.h"
#include "drive/motion_watch.h"
#include "drive/network.h"
#include "drive/paths.h"
#include "drive/script_error.h"
#include "level/enemies/creature_stat.h"
#include "platform/input/virtual_input.h"
#include "platform/numbers.h"
#include "platform/scene/bus.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"

namespace {

/// What `watch motion` has seen, for `print motion`.
MotionWatch motion;

// The keys are views, so they must point at text that outlives the table, as string literals do.
template <class T>
using Table = std::map<std::string_view, T>;

// The result refers into the table, so it must be copied if the table is a temporary. A miss lists
// the choices in the map's sorted order, as in "left" is none of down, up.
template <class T>
const T& Choose(const Table<T>& table, std::string_view word) {
    if (const auto found = table.find(word); found != table.end()) return found->second;
    std::string choices;
    for (const auto& [name, entry] : table) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    throw ScriptError(fmt::format("\"{}\" is none of {}", word, choices));
}

std::string SettingText(Line& line) {
    const std::string_view key = line.Name();
    // A key is tried as a number first and as a string only when that finds nothing; with neither,
    // the answer reads "absent".
    const std::optional<int> number = Settings::FindInt(key);
    return number ? std::to_string(*number) : Settings::GetString(key, "absent");
}

std::string PositionText(Line& line) {
    const Vec2 position = ObjectAt(line.Name()).Position();
    return FormatNumber(position.x, "0.00") + " " + FormatNumber(position.y, "0.00");
}

/// The scene that the bot played last: its name, game seconds, the players' deaths, the kills, the coins picked up,
/// the stored coins before and after, and how far player one walked.
std::string PlayedText(Line&) {
    const BotTally& tally = LastBotTally();
    // The last field adds the word "playing" while `m_left` is false, and nothing once it is true.
    return fmt::format("{} seconds {:.0f} deaths {} kills {} coins {} wallet {} {} walked {:.0f}{}", tally.m_scene,
                       tally.m_seconds, tally.m_deaths, tally.m_kills, tally.m_coins, tally.m_wallet_in,
                       tally.m_wallet_out, tally.m_walked, tally.m_left ? "" : " playing");
}

/// The health left to a player or a creature; whatever else it is, is no question.
std::string HealthText(Line& line) {
    const Object& object = ObjectAt(line.Name());
    const StatValue* health = nullptr;
    if (const auto* player = object.Get<AbstractPlayerStat>()) health = &player->m_health;
    if (const auto* creature = object.Get<CreatureStat>()) health = &creature->m_health;
    if (!health) throw ScriptError(fmt::format("\"{}\" has no health", line.Name()));
    return FormatNumber(health->CurrValue(), "0.0");
}

/// What `print` can be asked.
const Table<std::string (*)(Line&)> kQuestions{
    {"scene", [](Line&) { return World::SceneName(); }},
    {"time-scale", [](Line&) { return fmt::format("{}", Time::Scale()); }},
    {"setting", SettingText},
    {"text", [](Line& line) { return TextAt(line.Name()); }},
    {"active", [](Line& line) { return fmt::format("{}", ObjectAt(line.Name()).IsActive()); }},
    {"interactable", [](Line& line) { return fmt::format("{}", IsInteractableAt(line.Name())); }},
    {"position", PositionText},
    {"count", [](Line& line) { return std::to_string(CountObjects(line.Name())); }},
    {"connections", [](Line&) { return std::to_string(CountConnections()); }},
    {"health", HealthText},
    {"played", PlayedText},
    {"sent", [](Line&) { return BytesSent(); }},
    {"motion", [](Line&) { return motion.Report(); }},
};

/// Whether a player or a creature is dead; whatever else it is, is no question.
bool IsDeadAt(std::string_view path) {
    const Object* object = FindObject(path);
    // A missing object counts as not dead, so `until` goes on waiting for it. For the same reason
    // `alive` has to check separately that the object exists.
    if (!object) return false;
    if (const auto* player = object->Get<AbstractPlayerStat>()) return player->IsDead();
    if (const auto* creature = object->Get<CreatureStat>()) return creature->IsDead();
    throw ScriptError(fmt::format("\"{}\" neither lives nor dies", path));
}

/// What `until` can wait for.
const Table<bool (*)(std::string_view)> kConditions{
    {"scene", [](std::string_view name) { return World::SceneName() == name; }},
    {"active", IsActiveAt},
    {"connections", [](std::string_view count) { return std::to_string(CountConnections()) == count; }},
    {"dead", IsDeadAt},
    {"alive", [](std::string_view path) { return FindObject(path) && !IsDeadAt(path); }},
};

/// One line being played, with what follows its first word.
struct Call {
    // These refer to what `RunScript` holds for the current line, so a `Call` must not be kept
    // after its command returns.
    Driver& m_driver;
    Line& m_line;
    std::ostream& m_output;
};

// The line gives the limit first, then the condition and its argument, as in `until 5 active
// PanelPause`. The condition is looked up before the wait, so a misspelt one fails at once and not
// after the full time.
void Until(Call call) {
    const double seconds = call.m_line.Seconds();
    const auto holds = Choose(kConditions, call.m_line.Word());
    const std::string_view name = call.m_line.Name();
    if (!call.m_driver.Until(seconds, [&] { return holds(name); })) {
        throw ScriptError(fmt::format("waited {} s in vain for \"{}\"", seconds, name));
    }
}

void Axis(Call call) {
    const std::string_view name = call.m_line.Word();
    const auto value = static_cast<float>(call.m_line.Number());
    // Zero lets go of the axis altogether and does not hold it at 0.
    value == 0 ? VirtualInput::Release(name) : VirtualInput::SetAxis(name, value);
}

void Button(Call call) {
    const std::string_view name = call.m_line.Word();
    // The table dies at the end of this statement, so the entry is copied into `down` and not held
    // by reference.
    const bool down = Choose(Table<bool>{{"down", true}, {"up", false}}, call.m_line.Word());
    VirtualInput::SetHeld(name, down);
}

void Send(Call call) {
    const std::string_view name = call.m_line.Word();
    // A name alone broadcasts without a number, while `send NAME 3` carries 3. The end of the line
    // has to be tested first, since `Integer` would have nothing to read there.
    const std::optional<int> number = call.m_line.AtEnd() ? std::nullopt : std::optional(call.m_line.Integer());
    if (!BusChannel::BroadcastNumber(name, number)) {
        throw ScriptError(fmt::format("\"{}\" carries another payload", name));
    }
}

void Hurt(Call call) {
    const std::string_view path = call.m_line.Word();
    const TakeDamage* receiver = ObjectAt(path).Get<TakeDamage>();
    if (!receiver) throw ScriptError(fmt::format("\"{}\" takes no damage", path));
    receiver->Damage({.m_damage = static_cast<float>(call.m_line.Number()),
                      .m_object_damage = Constants::ObjectDamage::ALL,
                      .m_type_damage = Constants::TypeDamage::PHYSICAL});
}

/// `join` searches for a host for up to ten seconds, or `join URI` joins that one.
void JoinHost(Call call) {
    constexpr double kSearch = 10;
    // An empty address is what makes `Join` search.
    Join(call.m_driver, call.m_line.AtEnd() ? std::string_view() : call.m_line.Name(), kSearch);
}

void Print(Call call) {
    const auto ask = Choose(kQuestions, call.m_line.Word());
    const std::string answer = ask(call.m_line);
    // Checked before anything is written, so a question with words left over fails without
    // printing half an answer.
    call.m_line.ExpectEnd();
    // A line break within the answer is written as a backslash and an n, so that each answer fills
    // exactly one line of output.
    for (const char letter : answer) letter == '\n' ? call.m_output << "\\n" : call.m_output << letter;
    // Flushes as well as ending the line, so that a program reading the output gets the answer
    // while the script still runs.
    call.m_output << std::endl;
}

const Table<void (*)(Call)> kCommands{
    {"scene", [](Call call) { call.m_driver.LoadScene(call.m_line.Name()); }},
    {"wait", [](Call call) { call.m_driver.Wait(call.m_line.Seconds()); }},
    {"until", Until},
    {"tap", [](Call call) { call.m_driver.Tap(call.m_line.Name()); }},
    {"type", [](Call call) { call.m_driver.Type(call.m_line.Rest()); }},
    {"axis", Axis},
    {"button", Button},
    {"back", [](Call call) { call.m_driver.Strike(Key::Escape); }},
    {"send", Send},
    {"hurt", Hurt},
    {"bot", [](Call call) { PlayAsBot(call.m_driver, call.m_line.Seconds()); }},
    {"monkey", [](Call call) { PlayAsMonkey(call.m_driver, call.m_line.Seconds(), call.m_output); }},
    {"print", Print},
    {"shot", [](Call call) { call.m_driver.Capture().SavePng(std::string(call.m_line.Name())); }},
    {"host", [](Call) { Host(); }},
    {"join", JoinHost},
    {"watch",
     [](Call call) {
         // Called only for its error: any word but "motion" throws, and the value found is not
         // needed.
         Choose(Table<bool>{{"motion", true}}, call.m_line.Word());
         // Starts the counts again, so that `print motion` speaks only of the frames since the
         // latest `watch`.
         motion = {};
         // The callback captures nothing and reaches `motion` at namespace scope, so it may be run
         // long after this line and its `Call` are gone.
         call.m_driver.AfterEachFrame([] { motion.Look(); });
     }},
};

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output, std::string (*first_scene)()) {
    std::string text;
    // The number grows for blank lines and comments too, so that it matches the line in the
    // script's own text.
    for (int number = 1; std::getline(script, text); ++number) {
        Line line(text);
        if (line.AtEnd()) continue;
        const std::string_view word = line.Word();
        // Only a `#` that begins the first word makes a comment; further along it is part of the
        // command's arguments.
        if (word.starts_with('#')) continue;
        try {
            // Looked up before the first scene is loaded, so an unknown command fails without that
            // wait.
            const auto command = Choose(kCommands, word);
            // Applies while no scene is loaded, and `scene` is exempt because it is about to load
            // its own.
            if (first_scene && World::SceneCount() == 0 && word != "scene") driver.LoadScene(first_scene());
            command({driver, line, output});
            // Words that the command did not take are an error, though it has already run by then.
            // `Print` makes the same check earlier, before it writes.
            line.ExpectEnd();
        } catch (const std::runtime_error& error) {
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}
