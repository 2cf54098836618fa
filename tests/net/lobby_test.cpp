/*
 * Checks the lobby of a networked level on one device: the list of found hosts, joins and hosting
 * that fail, and the player's name. Answers from hosts are handed straight to the join panel, so
 * no other device is needed, and the buttons and texts then show what the panel made of them. The
 * failures are real ones, from an address that cannot be used and a port that is already taken,
 * and both must end in the error panel.
 */
#include <fmt/core.h>

#include "core/constants.h"
#include "net/panel_join.h"
#include "net/panel_network.h"
#include "net_level_test.h"

namespace {

using Lobby = NetLevelTest;

// The port and the link are the same in every answer, so only the id and the address tell the
// hosts apart.
ServerResponse Answer(std::int64_t server_id, std::string address) {
    return {.m_end_point{std::move(address), 7777}, .m_uri = "graveshift://host:7777", .m_server_id = server_id};
}

std::vector<bool> ShownButtons() {
    std::vector<bool> shown;
    for (int k = 1; k <= 4; ++k) shown.push_back(IsActiveAt(fmt::format("ImageBgButtons/ButtonIP_{}", k)));
    return shown;
}

TEST_F(Lobby, ListsEachHostOnceAndNoMoreThanItsButtons) {
    Enter();
    Tap("PanelNetwork/Panel/ButtonJoin");
    ASSERT_TRUE(UntilActive(1, "PanelJoin/Panel"));
    PanelJoin& panel = *ObjectAt("Canvas/PanelJoin").Get<PanelJoin>();
    EXPECT_EQ(ShownButtons(), std::vector<bool>(4, false));
    EXPECT_TRUE(IsActiveAt("PanelJoin/Panel/Circle_quarter_rotating_5"));

    // Every host answers each round of questions.
    for (int round = 0; round < 3; ++round) {
        // Six hosts answer three times each. The first four fill the buttons, and the other
        // fourteen answers must change nothing.
        for (const std::int64_t id : {11, 12, 13, 14, 15, 16})
            panel.OnDiscoveredServer(Answer(id, fmt::format("10.0.0.{}", id)));
    }
    EXPECT_EQ(panel.DiscoveredServers().size(), 4u);
    EXPECT_EQ(ShownButtons(), std::vector<bool>(4, true));
    EXPECT_FALSE(IsActiveAt("PanelJoin/Panel/Circle_quarter_rotating_5"));
    EXPECT_EQ(TextAt("ButtonIP_1/Text"), "10.0.0.11");
    EXPECT_EQ(TextAt("ButtonIP_4/Text"), "10.0.0.14");

    // A new search leaves the old buttons up, but they lead nowhere until a host answers it.
    Play("wait 0.6\ntap PanelJoin/Panel/ButtonFind\nwait 0.1\ntap ButtonIP_2\nwait 0.3");
    EXPECT_TRUE(IsActiveAt("PanelJoin/Panel"));
    EXPECT_FALSE(Manager().IsClientActive());
    EXPECT_EQ(ShownButtons(), std::vector<bool>(4, true));
    EXPECT_TRUE(IsActiveAt("PanelJoin/Panel/Circle_quarter_rotating_5"));
    panel.OnDiscoveredServer(Answer(12, "10.0.0.12"));
    // Host 12 had the second button before. It now takes the first, because the list begins anew
    // with the first answer after the search.
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(TextAt("ButtonIP_1/Text"), "10.0.0.12");

    // Back, and in again: the list starts from nothing.
    Play("tap PanelJoin/Panel/ButtonBack");
    ASSERT_TRUE(UntilActive(1, "PanelNetwork/Panel"));
    Play("wait 0.6\ntap PanelNetwork/Panel/ButtonJoin\nwait 0.1");
    EXPECT_TRUE(panel.DiscoveredServers().empty());
    EXPECT_EQ(ShownButtons(), std::vector<bool>(4, false));
}

TEST_F(Lobby, AJoinThatFailsShowsTheErrorPanel) {
    Enter();
    Play("tap PanelNetwork/Panel/ButtonJoin\nwait 0.6");
    ServerResponse gone = Answer(21, "10.0.0.21");
    // A host name with spaces makes the link unusable, so the join fails without waiting for a
    // device.
    gone.m_uri = "graveshift://no such host";
    ObjectAt("Canvas/PanelJoin").Get<PanelJoin>()->OnDiscoveredServer(gone);
    Tap("ButtonIP_1");
    EXPECT_TRUE(UntilActive(3, "PanelErrorNetwork/Panel"));
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelJoin/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelNetwork/Panel"));
}

TEST_F(Lobby, HostingOnATakenPortShowsTheErrorPanel) {
    Enter();
    Object& other = Make(fmt::format("components: {{ NetworkManager: {{ m_port: {} }} }}", m_port));
    // The other manager must hold the port before the lobby's button is tapped, or the level's own
    // manager would get it.
    ASSERT_TRUE(other.Get<NetworkManager>()->StartHost());
    NetworkManager& manager = *ObjectAt("NetworkManager").Get<NetworkManager>();
    Tap("PanelNetwork/Panel/ButtonServer");
    EXPECT_FALSE(manager.IsServerActive());
    EXPECT_TRUE(UntilActive(1, "PanelErrorNetwork/Panel"));
    EXPECT_TRUE(Logged("can't be hosted")) << "the reason is logged";
    other.Get<NetworkManager>()->StopHost();
}

TEST_F(Lobby, KeepsTheNameAsValidTextOfAtMost24Letters) {
    Enter();
    EXPECT_EQ(TextAt("InputFieldNamePlayer/Text"), "Player");
    EXPECT_EQ(Constants::NET_NAME_PLAYER, "Player");

    struct Case {
        std::string typed, kept;
    };
    // The limit counts letters, not bytes: the cut name has 24 letters but 25 bytes, as its first
    // letter takes two. Text that is not valid UTF-8 is dropped as a whole, so even its readable
    // start is lost, and the default name is used rather than the one typed before.
    for (const Case& c : {Case{"Ürsula", "Ürsula"},
                          {"Ölaf der Schreckliche Zombiejäger", "Ölaf der Schreckliche Zo"},
                          {"Bad\xff\xfe", "Player"},
                          {"", "Player"}}) {
        Play("tap InputFieldNamePlayer");
        m_driver.Type(c.typed);
        EXPECT_EQ(Constants::NET_NAME_PLAYER, c.kept) << c.typed;
        EXPECT_EQ(TextAt("InputFieldNamePlayer/Text"), c.kept);
        EXPECT_EQ(Settings::GetString("NETNamePlayer"), c.kept);
    }
    Play("tap InputFieldNamePlayer");
    m_driver.Type("Rosa");
    // After the restart the name can only come from the stored settings, not from memory.
    Restart();
    Enter();
    EXPECT_EQ(TextAt("InputFieldNamePlayer/Text"), "Rosa") << "the name outlives the program";
    EXPECT_EQ(Constants::NET_NAME_PLAYER, "Rosa");
}

}  // namespace
