// The player's file against the worst that a device does to it: the game killed in the middle of a save, a full
// disk, a data folder that can't be written.
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/components.h"
#include "core/items/weapon_item.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"
#include "ui/shop/shop_items.h"
#include "ui/shop/step_panel.h"

namespace {

namespace fs = std::filesystem;

/// How the shop stores that an item is owned: this key after its name, 0 once bought.
constexpr char kIsBuyKey[] = "isbuy";

/// What every weapon for sale costs, as the game's own items say.
std::map<std::string, int> Prices() {
    const Registry registry = GameRegistry();
    const Engine engine(registry, EngineOptions{});
    std::map<std::string, int> prices;
    for (const WeaponItem* weapon : ListWeapons(Listing::Found)) {
        if (weapon->IsBuy()) prices[weapon->Name()] = weapon->Cost();
    }
    return prices;
}

/// The game on the folder, buying every weapon that it can afford with the shop's own steps, each purchase saved
/// the moment that it is made, as the shop does. It says when it begins to buy.
[[noreturn]] void Shop(const std::string& folder, int ready) {
    const Registry registry = GameRegistry();
    EngineOptions options;
    options.m_data_folder = folder;
    const Engine engine(registry, options);
    const char buying = 1;
    if (write(ready, &buying, 1) != 1) _exit(3);
    for (WeaponItem* weapon : ListWeapons(Listing::Found)) {
        LoadIsBuy(*weapon);
        if (!weapon->IsBuy() || !StepPanel::BuyParam(weapon->Cost())) continue;
        SaveBought(*weapon);
        Settings::Save();
    }
    _exit(0);
}

struct Purse {
    int m_coins = 0;
    /// The coins that the weapons owned were bought for.
    int m_spent = 0;
    std::size_t m_owned = 0;
};

std::optional<Purse> Stored(const std::string& file, const std::map<std::string, int>& prices) {
    const std::optional<std::string> text = ReadFile(file);
    const std::optional<Settings::Values> values = text ? Settings::Parse(*text) : std::nullopt;
    if (!values) return std::nullopt;
    const auto number = [&](const std::string& key, int fallback) {
        const auto found = values->find(key);
        const int* value = found == values->end() ? nullptr : std::get_if<int>(&found->second);
        return value ? *value : fallback;
    };
    Purse purse{number("MONEY", 0)};
    for (const auto& [name, price] : prices) {
        if (number(name + kIsBuyKey, 1) != 0) continue;
        purse.m_spent += price;
        ++purse.m_owned;
    }
    return purse;
}

TEST(Saving, AGameKilledInTheMiddleOfSavingKeepsThePurchaseAndItsCoinsTogether) {
    const std::map<std::string, int> prices = Prices();
    ASSERT_GE(prices.size(), 3u);
    int all = 0;
    for (const auto& [name, price] : prices) {
        ASSERT_GT(price, 0) << name;
        all += price;
    }
    const TemporaryFolder data;
    const std::string file = data.Path() + "/settings.json";
    const auto start_afresh = [&] {
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove(entry);
        data.Write("settings.json", fmt::format(R"({{"MONEY": {}}})", all));
    };
    start_afresh();

    std::mt19937 random(2027);
    // How long a shopper may shop, in microseconds: longer whenever one is killed before its first purchase, shorter
    // whenever one gets through all of it, so that the kills fall all over the shopping on any machine.
    int longest = 40000;
    int kills = 0;
    int caught_writing = 0;
    int purchases = 0;
    std::size_t owned_before = 0;
    for (int run = 0; run < 200; ++run) {
        int ready[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        const pid_t shopper = fork();
        ASSERT_GE(shopper, 0);
        if (shopper == 0) {
            close(ready[0]);
            Shop(data.Path(), ready[1]);
        }
        close(ready[1]);
        char buying = 0;
        const bool began = read(ready[0], &buying, 1) == 1;
        close(ready[0]);
        if (began) usleep(std::uniform_int_distribution(0, longest)(random));
        kill(shopper, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(shopper, &status, 0), shopper);
        ASSERT_TRUE(began) << "the shopper did not get to the shop";
        kills += WIFSIGNALED(status);
        if (!WIFSIGNALED(status)) longest /= 2;

        // The next shopper clears away what this one was writing; nothing of an earlier one is left.
        bool writing = false;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            if (entry.path().extension() != ".tmp") continue;
            writing = true;
            ASSERT_NE(entry.path().filename().string().find(fmt::format(".{}.tmp", shopper)), std::string::npos)
                << "run " << run << " found " << entry.path().filename() << " left by an earlier shopper";
        }
        caught_writing += writing;
        const std::optional<Purse> purse = Stored(file, prices);
        ASSERT_TRUE(purse) << "run " << run << " left a file that can't be read: " << ReadFile(file).value_or("");
        ASSERT_EQ(purse->m_coins + purse->m_spent, all) << "run " << run << " left half a purchase";
        const std::string last_good = data.Path() + "/settings.last-good.json";
        ASSERT_TRUE(!fs::exists(last_good) || Stored(last_good, prices)) << "run " << run << " spoilt the spare copy";
        ASSERT_GE(purse->m_owned, owned_before) << "run " << run << " lost what an earlier one had saved";
        if (purse->m_owned == owned_before) longest = longest * 5 / 4;
        purchases += static_cast<int>(purse->m_owned - owned_before);
        owned_before = purse->m_owned;
        if (purse->m_owned == prices.size()) {
            start_afresh();
            owned_before = 0;
        }
    }
    std::printf("%d of 200 shoppers killed, %d of them while writing, %d purchases kept\n", kills, caught_writing,
                purchases);
    EXPECT_GT(kills, 100) << "most shoppers should still have been shopping";
}

/// The game played by a script in a process of its own on a data folder, with what it printed and logged.
struct Played {
    int m_status = -1;
    std::string m_output;
};

Played Play(const std::string& folder, std::string_view script, std::optional<rlim_t> largest_file = {}) {
    const TemporaryFolder scripts;
    scripts.Write("script", script);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return {};
    const std::string drive = ProgramFolder() + "/drive";
    const std::string script_file = scripts.Path() + "/script";
    const pid_t game = fork();
    if (game == 0) {
        const int in = open(script_file.c_str(), O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0 || dup2(output[1], 1) < 0 || dup2(output[1], 2) < 0) _exit(120);
        if (largest_file) {
            // A full disk: every file stops growing there, and the write fails instead of killing the game.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*largest_file, *largest_file};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
        }
        execl(drive.c_str(), drive.c_str(), "--data-dir", folder.c_str(), "-", nullptr);
        _exit(122);
    }
    close(output[1]);
    Played played;
    char buffer[4096];
    for (ssize_t size; (size = read(output[0], buffer, sizeof buffer)) > 0;) played.m_output.append(buffer, size);
    close(output[0]);
    int status = 0;
    if (game > 0 && waitpid(game, &status, 0) == game && WIFEXITED(status)) played.m_status = WEXITSTATUS(status);
    return played;
}

/// Some play that changes what the game keeps: from the logo through the menu and the comic into the shop.
constexpr std::string_view kSomePlay = "wait 2\nbot 25\nbot 25\nprint scene\n";
constexpr std::string_view kOldFile = R"({"MONEY": 120, "LANGUAGE": "English"})";

/// A folder that nothing can be written into, even by root, for as long as it lives.
class LockedFolder {
public:
    explicit LockedFolder(const std::string& path) : m_path(path) {
        if (geteuid() != 0) {
            m_is_locked = chmod(path.c_str(), 0500) == 0;
            return;
        }
        // Root ignores permissions, but not a folder marked immutable.
        m_is_locked = Flags(FS_IMMUTABLE_FL, 0);
    }
    LockedFolder(const LockedFolder&) = delete;
    ~LockedFolder() {
        if (!m_is_locked) return;
        if (geteuid() != 0) {
            chmod(m_path.c_str(), 0700);
        } else {
            Flags(0, FS_IMMUTABLE_FL);
        }
    }

    bool IsLocked() const { return m_is_locked; }

private:
    bool Flags(int set, int cleared) const {
        const int folder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        const bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                          (flags = (flags | set) & ~cleared, ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
        if (folder >= 0) close(folder);
        return done;
    }

    std::string m_path;
    bool m_is_locked = false;
};

TEST(Saving, OnAFullDiskTheGamePlaysOnAndTheOldFileStays) {
    const TemporaryFolder data;
    data.Write("settings.json", kOldFile);
    const Played played = Play(data.Path(), kSomePlay, 8);
    EXPECT_EQ(played.m_status, 0) << played.m_output;
    EXPECT_THAT(played.m_output, testing::HasSubstr("SelectCharacter\n"));
    EXPECT_THAT(played.m_output, testing::HasSubstr("Can't save")) << "a save was tried, and failed";
    EXPECT_EQ(ReadFile(data.Path() + "/settings.json"), kOldFile);
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "nothing half-written is left behind";
    }
}

TEST(Saving, InAFolderThatCantBeWrittenTheGamePlaysOnAndTheOldFileStays) {
    const TemporaryFolder data;
    data.Write("settings.json", kOldFile);
    const LockedFolder locked(data.Path());
    if (!locked.IsLocked()) GTEST_SKIP() << "this machine can't lock a folder against us";
    const Played played = Play(data.Path(), kSomePlay);
    EXPECT_EQ(played.m_status, 0) << played.m_output;
    EXPECT_THAT(played.m_output, testing::HasSubstr("SelectCharacter\n"));
    EXPECT_THAT(played.m_output, testing::HasSubstr("Can't save"));
    EXPECT_EQ(ReadFile(data.Path() + "/settings.json"), kOldFile);
}

}  // namespace
