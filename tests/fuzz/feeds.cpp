/*
 * Feeds arbitrary bytes to the game's readers of packets, settings, templates and picture sheets,
 * and throws std::logic_error when a result breaks a rule checked here. The two packet feeds share
 * one networked level that lasts as long as the process, while the settings and picture feeds each
 * empty a scratch folder first. Packet input is cut into records by ForEachRecord, and Record
 * builds such records for the seeds. WriteSeeds runs a real host, keeps what it says to a joining
 * peer, and adds client packets and discovery datagrams built by hand.
 */
#include "fuzz/feeds.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "app/components.h"
#include "net/main_network_manager.h"
#include "net/player_create_net_message.h"
#include "net/weapon_net_messages.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/graphics/gallery.h"
#include "platform/log.h"
#include "platform/network/discovery.h"
#include "platform/network/net_client.h"
#include "platform/network/net_server.h"
#include "platform/network/net_transform.h"
#include "platform/network/network_manager.h"
#include "platform/resources/blueprint.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/node.h"
#include "platform/resources/registry.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"

namespace {

using Kind = Transport::Happening::Kind;

/// The networked level that both directions are fed in.
constexpr std::string_view kLevel = "net_level_1";

/// A reader broke a promise that the game relies on; the fuzzer reports it like a crash.
[[noreturn]] void Broken(const std::string& what) { throw std::logic_error(what); }

// Every turn takes at least one byte, so the loop ends on any input. The bytes 02 05 00 AA BB give
// what = 2 and a length of 5, but only AA BB is left and becomes the packet. A lone 07 has no room
// for a length and gives what = 7 with an empty packet.
template <class Each>
void ForEachRecord(Bytes input, Each&& each) {
    while (!input.empty()) {
        const std::uint8_t what = input[0];
        const std::size_t length = input.size() < 3 ? 0 : input[1] | std::size_t{input[2]} << 8;
        input = input.subspan(std::min<std::size_t>(3, input.size()));
        const Bytes packet = input.first(std::min(length, input.size()));
        input = input.subspan(packet.size());
        each(what, packet);
    }
}

// The span only borrows the input's memory, so a packet that goes into a Happening gets storage of
// its own.
std::vector<std::uint8_t> Copy(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

// A view without a copy: it is valid only as long as the input is, and no zero byte ends it.
std::string_view Text(Bytes input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

/// A folder of its own for the rest of the process, emptied before every input.
class Scratch {
public:
    explicit Scratch(std::string_view what)
        : m_path(std::filesystem::temp_directory_path() / fmt::format("fuzz-{}-XXXXXX", what)) {
        // mkdtemp replaces the six X's in place, so m_path holds the folder's real name from here
        // on.
        if (!mkdtemp(m_path.data())) Broken("no scratch folder");
    }
    // The destructor deletes the folder, so a copy would take it away from under the other owner.
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

    void Empty() const {
        // Only the entries go; the folder itself stays, so Path holds good for the next input.
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) std::filesystem::remove_all(entry);
    }

    void Write(const std::string& file, Bytes bytes) const {
        const std::filesystem::path path = m_path + "/" + file;
        // The file's name may contain folders of its own, such as Art/Fuzz.pictures, which are
        // gone after Empty.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(Text(bytes).data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string m_path;
};

/// The whole game, quiet, in a networked level.
class NetworkedLevel {
public:
    // The log is silenced before the engine is built, so its start is quiet too. The registry is
    // declared ahead of the engine, which means it is built first and outlives it.
    NetworkedLevel() : m_registry(GameRegistry()) {
        Log::Redirect([](Log::Level, std::string_view) {});
        m_engine.emplace(m_registry, EngineOptions{});
        // Ports of its own, for a host: other copies of the game may run on this machine.
        std::random_device device;
        // Host may climb 50 ports above this one and discovery takes the one below, so the ports
        // used lie between 19999 and 60050, within the 16 bits of a port number.
        m_first_port = std::uniform_int_distribution(20000, 60000)(device);
        Settings::SetInt("NET_DISCOVERY_PORT", m_first_port - 1);
    }

    void Frames(int count) {
        // Each frame is told that a sixtieth of a second has passed, however long it really took,
        // so the game's time does not hang on the machine's speed.
        for (int i = 0; i < count; ++i) m_engine->Frame(1.0 / 60);
    }

    /// The level's network manager, the level loaded again if a packet took the game elsewhere.
    NetworkManager& Manager() {
        if (World::SceneName() != kLevel) {
            // Whatever still runs in the other scene is stopped before its managers are replaced
            // by the level's.
            Stop();
            World::LoadScene(kLevel);
            Frames(2);
        }
        const std::vector<NetworkManager*> managers = World::FindAll<NetworkManager>();
        if (managers.empty()) Broken("the level has no network manager");
        return *managers.front();
    }

    // Returns at once when the server is already active, which is usual from the second input on,
    // as FeedClientPackets leaves the host running. Otherwise it tries up to 51 ports in turn. The
    // port must be in the settings before StartHost is called, and a server that is still inactive
    // afterwards sends the loop on to the next one.
    NetworkManager& Host() {
        NetworkManager& manager = Manager();
        for (int port = m_first_port; !manager.IsServerActive(); ++port) {
            if (port > m_first_port + 50) Broken("no free port to host on");
            Settings::SetInt("NET_PORT", port);
            manager.StartHost();
        }
        return manager;
    }

    /// Ends whatever runs, on whichever manager the level now has.
    void Stop() {
        for (NetworkManager* manager : World::FindAll<NetworkManager>()) manager->StopHost();
    }

    /// Where a client reaches for its host: a socket of our own that never answers.
    std::string SinkUri() {
        // Opened on the first call and kept for later inputs. Nothing here polls it, and its port
        // is read back for the address instead of being fixed.
        if (!m_sink) m_sink = Transport::Listen(0, 1);
        return fmt::format("127.0.0.1:{}", m_sink->Port());
    }

private:
    Registry m_registry;
    std::optional<Engine> m_engine;
    std::unique_ptr<Transport> m_sink;
    int m_first_port = 0;
};

// Built on first use and shared by both packet feeds and the seed writer. The game's state
// therefore carries over from one input to the next, and each feed has to end the connections it
// made before it returns.
NetworkedLevel& Level() {
    // Never ended: the engine's routines outlive the pools that hold them once the program's own statics go.
    static NetworkedLevel& level = *new NetworkedLevel;
    return level;
}

/// The engine without a scene, for what is read from the catalogue.
class Catalogued {
public:
    Catalogued() : m_registry(GameRegistry()) {
        Log::Redirect([](Log::Level, std::string_view) {});
        m_engine.emplace(m_registry, EngineOptions{});
    }

private:
    Registry m_registry;
    std::optional<Engine> m_engine;
};

}  // namespace

// The inverse of ForEachRecord: a packet of 258 bytes gets the length bytes 02 01. Two bytes can
// state no more than 65535, so a longer packet would not match its own header.
std::string Record(std::uint8_t what, Bytes packet) {
    std::string record{static_cast<char>(what), static_cast<char>(packet.size() & 0xff),
                       static_cast<char>(packet.size() >> 8)};
    return record.append(Text(packet));
}

// No real connection is made. StartClient is pointed at the silent sink, and the connected event
// and all packets are then handed straight to the client, as if the transport had reported them.
void FeedHostPackets(Bytes input) {
    NetworkedLevel& level = Level();
    // Nothing is destroyed and no scene is loaded before the frame ends.
    NetworkManager& manager = level.Manager();
    manager.StartClient(level.SinkUri());
    if (NetClient* client = manager.Client()) client->Hear({Kind::Connected, Transport::kHostPeer});
    ForEachRecord(input, [&](std::uint8_t what, Bytes packet) {
        // Looked up again for every record, because a packet may end the client; the records after
        // that are passed over.
        NetClient* client = manager.Client();
        if (!client) return;
        const Channel channel = what & 1 ? Channel::Unreliable : Channel::Reliable;
        client->Hear({Kind::Received, Transport::kHostPeer, 0, channel, Copy(packet)});
    });
    // One frame lets the game act on what the packets set going, and the one after Stop lets the
    // shutdown run before the next input.
    level.Frames(1);
    level.Stop();
    level.Frames(1);
}

// Plays two clients by handing events to the server directly. The host stays up for the next
// input, so at the end every peer that connected is disconnected again.
void FeedClientPackets(Bytes input) {
    NetworkedLevel& level = Level();
    NetworkManager& manager = level.Host();
    // A peer that hangs up and comes back is a new peer to the transport too.
    std::vector<Transport::PeerId> peers{100, 101};
    // The second slot's id, 101, never connects: a connect record puts a fresh id in the slot
    // instead. Until then its packets come from a peer that the server has not met.
    Transport::PeerId next_peer = 102;
    // Holds each id that ever connected, also those that a slot has since dropped, since a connect
    // record replaces an id without hanging up the old one.
    std::vector<Transport::PeerId> met;
    const auto hear = [&](const Transport::Happening& happening) {
        if (NetServer* server = manager.Server()) server->Hear(happening);
    };
    const auto connect = [&](Transport::PeerId peer) {
        met.push_back(peer);
        hear({Kind::Connected, peer, NetworkManager::kVersion});
    };
    connect(peers[0]);
    ForEachRecord(input, [&](std::uint8_t what, Bytes packet) {
        Transport::PeerId& peer = peers[what & 1];
        // The byte 5 is 101 in binary: its lowest bit picks the second slot, and 5 >> 1 = 2 sends
        // unreliably. The byte 6 gives the first slot and 3, a reliable packet, and 16 gives 8 % 8
        // = 0, a new connection.
        switch ((what >> 1) % 8) {
            case 0: connect(peer = next_peer++); break;
            case 1: hear({Kind::Disconnected, peer, static_cast<std::uint32_t>(Farewell::Left)}); break;
            case 2: hear({Kind::Received, peer, 0, Channel::Unreliable, Copy(packet)}); break;
            default: hear({Kind::Received, peer, 0, Channel::Reliable, Copy(packet)}); break;
        }
    });
    level.Frames(1);
    // The frame may have taken the level, and its manager, away.
    for (NetworkManager* still : World::FindAll<NetworkManager>()) {
        if (NetServer* server = still->Server()) {
            for (const Transport::PeerId peer : met) {
                // Peers that hung up during the records are disconnected a second time here, so
                // the server has to put up with that for a peer it no longer knows.
                server->Hear({Kind::Disconnected, peer, static_cast<std::uint32_t>(Farewell::Left)});
            }
        }
    }
    level.Frames(1);
}

// Sends the same datagram over loopback to a host and to a searcher, polls both, and checks what
// they list. The sockets are opened with the first input and kept for the rest of the process.
void FeedDiscovery(Bytes input) {
    struct Ears {
        std::unique_ptr<Discovery> m_host = Discovery::Advertise(0, 77, 7777, NetworkManager::kVersion);
        // It never asks: a question would go to every local network.
        std::unique_ptr<Discovery> m_searcher = Discovery::Search(1, NetworkManager::kVersion);
        int m_mouth = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);

        void Say(Bytes datagram, std::uint16_t port) const {
            sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            sendto(m_mouth, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    };
    static const Ears ears;
    // Input beyond 2048 bytes is cut off, so that it goes out as a single datagram.
    const Bytes datagram = input.first(std::min<std::size_t>(input.size(), 2048));
    ears.Say(datagram, ears.m_host->Port());
    ears.Say(datagram, ears.m_searcher->Port());

    std::vector<ServerResponse> found;
    ears.m_host->Poll(0, found);
    // A host only answers questions; whatever the datagram says, polling it must list no servers.
    if (!found.empty()) Broken("a host took an answer for a host");
    ears.m_searcher->Poll(-1, found);
    for (const ServerResponse& response : found) {
        // Whatever is listed needs a port other than zero, and its address as text must parse back
        // to the very end point it was made from.
        if (response.m_end_point.m_port == 0 || ParseEndPoint(response.m_uri) != response.m_end_point) {
            Broken("an answer that can't be joined was listed: " + response.m_uri);
        }
    }
    // The host's answers, if any, come back to us; they are no one's business here.
    std::array<std::uint8_t, 512> answer{};
    // The socket is non-blocking, so recv returns -1 once the queue is empty, and the loop ends.
    // Without it, answers to earlier inputs would pile up in the socket's buffer.
    while (recv(ears.m_mouth, answer.data(), answer.size(), 0) > 0) {
    }
}

// Takes the input through a full round: parse it alone, load it as the game's settings, save, and
// parse the saved file. Input that does not parse counts as an empty set of values, and its bytes
// must survive in a second file.
void FeedSettings(Bytes input) {
    static const Scratch folder("settings");
    Log::Redirect([](Log::Level, std::string_view) {});
    folder.Empty();
    folder.Write("settings.json", input);
    const std::optional<Settings::Values> read = Settings::Parse(Text(input));
    {
        // The static calls below work on this object, and the block ends its life before the saved
        // file is examined.
        Settings settings(folder.Path());
        for (const auto& [key, value] : read.value_or(Settings::Values{})) {
            // A value holds either an int or the alternative at index 1, and each has its own
            // lookup. A missing key yields an empty optional, which equals no value and so counts
            // as a failure too.
            const bool same = std::holds_alternative<int>(value) ? Settings::FindInt(key) == std::get<int>(value)
                                                                 : Settings::FindString(key) == std::get<1>(value);
            if (!same) Broken(fmt::format("\"{}\" did not read as it stands in the file", key));
        }
        Settings::SetInt("FUZZ_MARK", 1);
        Settings::Save();
    }
    const std::optional<std::string> saved = ReadFile(folder.Path() + "/settings.json");
    std::optional<Settings::Values> reread = saved ? Settings::Parse(*saved) : std::nullopt;
    // The mark proves that this is the file just saved and not the input left lying: erase must
    // find it exactly once.
    if (!reread || reread->erase("FUZZ_MARK") != 1) Broken("the saved file does not read back");
    Settings::Values expected = read.value_or(Settings::Values{});
    // The input may itself contain the mark, with any value, so it is dropped from this side of
    // the comparison as well.
    expected.erase("FUZZ_MARK");
    if (reread != expected) Broken("the saved file holds other values than the file read");
    // A missing file reads as an empty optional, which differs from any text, so this catches a
    // lost copy as well as a changed one.
    if (!read && ReadFile(folder.Path() + "/settings.json.unreadable") != Text(input)) {
        Broken("the unreadable file was not kept as it was");
    }
}

void FeedTemplate(Bytes input) {
    [[maybe_unused]] static const Catalogued& engine = *new Catalogued;
    // Only AssetError counts as a proper refusal; any other exception leaves the function and is
    // reported.
    try {
        const Node document = Node::Parse(std::string(Text(input)), "Prefabs/Fuzz.yaml");
        Blueprint blueprint;
        blueprint.Apply(document);
        blueprint.Build("Fuzz");
    } catch (const AssetError&) {
        // Told with its file and line, which is what a broken asset should do.
    }
}

void FeedPictureSheet(Bytes input) {
    static const Scratch folder("sheet");
    folder.Empty();
    folder.Write("Art/Fuzz.pictures", input);
    // The registry, catalogue and gallery are all local, so each input's sheet is read from
    // scratch and nothing of the last one lingers.
    const Registry registry;
    const Catalogue catalogue(registry, {folder.Path()});
    Gallery gallery;
    try {
        for (const std::string& name : Gallery::List()) {
            // Finding a picture is not enough: ReadPixels is what unpacks its data.
            if (const Picture* picture = Picture::Find(name)) picture->ReadPixels();
        }
    } catch (const AssetError&) {
        // A damaged sheet stops the game with its file's name.
    }
}

namespace {

// The first bytes of the network layer's packets, as they stand on the wire.
constexpr std::uint8_t kReady = 1;
constexpr std::uint8_t kMessage = 2;
constexpr std::uint8_t kCommand = 3;
constexpr std::uint8_t kClientMotion = 4;
constexpr std::uint32_t kDiscoveryMagic = 0x48535647;

/// The records that a client's packets make, from the first peer.
constexpr std::uint8_t kReliably = 3 << 1;
// Both values are shifted past the peer bit, which stays 0 for the first peer. FeedClientPackets
// reads 4 as 4 >> 1 = 2, unreliable, and 6 as 3, which lands in its default case, reliable.
constexpr std::uint8_t kUnreliably = 2 << 1;

// A message packet is the kind byte, the 32-bit id derived from the message's name, and then
// whatever the message writes.
template <NetMessage M>
std::vector<std::uint8_t> MessagePacket(const M& message) {
    PacketWriter packet;
    packet.U8(kMessage);
    packet.U32(MessageTypeId(M::kName));
    message.Write(packet);
    return packet.Take();
}

// An existing file of the same name is overwritten, so writing the seeds again replaces them.
void WriteSeed(const std::string& folder, const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

/// What a host sends a client that joins it, and asks for a player, heard by a bare peer over loopback.
std::vector<Transport::Happening> HostSpeaking() {
    NetworkedLevel& level = Level();
    NetworkManager& host = level.Host();
    // Unlike the feeds, this uses a real transport. Host and peer share one thread, so the loop
    // has to alternate between a frame of the game and a poll of the peer.
    std::unique_ptr<Transport> peer =
        Transport::Connect({"127.0.0.1", host.Server()->Port()}, NetworkManager::kVersion);
    std::vector<Transport::Happening> heard;
    bool asked = false;
    for (int frame = 0; frame < 240; ++frame) {
        level.Frames(1);
        std::vector<Transport::Happening> now;
        peer->Poll(now);
        for (Transport::Happening& happening : now) {
            if (happening.m_kind == Kind::Received) {
                heard.push_back(std::move(happening));
                continue;
            }
            // The exchange is reached only for a connected event, so the ready packet and the
            // request for a player go out once, in that order.
            if (happening.m_kind != Kind::Connected || std::exchange(asked, true)) continue;
            peer->Send(Transport::kHostPeer, Channel::Reliable, std::vector<std::uint8_t>{kReady});
            peer->Send(Transport::kHostPeer, Channel::Reliable, MessagePacket(MainNetworkManager::StoredCharacter()));
        }
        peer->Flush();
        // The game's time moves by a sixtieth per frame regardless, but the sockets need real
        // time. The 240 turns sleep for about one second in all, while the game lives through
        // four.
        usleep(4000);
    }
    level.Stop();
    return heard;
}

}  // namespace

void WriteSeeds(const std::string& folder) {
    const std::vector<Transport::Happening> heard = HostSpeaking();
    std::string everything;
    std::vector<std::uint32_t> net_ids;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const Transport::Happening& packet = heard[i];
        // The comparison yields 1 for the unreliable channel and 0 for the reliable one, the odd
        // and even bytes that FeedHostPackets expects.
        const std::string record = Record(packet.m_channel == Channel::Unreliable, packet.m_bytes);
        everything += record;
        // Only the first 64 packets get a file of their own; the joined record string below holds
        // them all.
        if (i < 64) WriteSeed(folder + "/host_packets", fmt::format("packet-{}", i), record);
        PacketReader in(packet.m_bytes);
        // A packet that starts with 16 has a net id next; these ids are what the client's orders
        // below are addressed to.
        if (in.U8() == 16) net_ids.push_back(in.U32());
    }
    WriteSeed(folder + "/host_packets", "joining", everything);

    // The same two packets, in the same order, that HostSpeaking sends once it is connected.
    std::string joining = Record(kReliably, std::vector<std::uint8_t>{kReady}) +
                          Record(kReliably, MessagePacket(MainNetworkManager::StoredCharacter()));
    for (const std::int32_t slot : {0, 1, 2}) {
        joining += Record(kReliably, MessagePacket(NetWeaponsManager::WeaponNetMessage{slot, "Ps_7", 2}));
    }
    joining += Record(kReliably, MessagePacket(NetWeaponsManager::WeaponCurrentNetMessage{1}));
    WriteSeed(folder + "/client_packets", "joining", joining);
    for (const std::uint32_t net_id : net_ids) {
        // Each file begins with the whole joining sequence, so the orders come from a peer that
        // has already asked for its player.
        std::string orders = joining;
        // Four parts with four indices each make 16 commands for every net id, none with any
        // arguments after the index.
        for (std::uint8_t part = 0; part < 4; ++part) {
            for (std::uint16_t index = 0; index < 4; ++index) {
                PacketWriter command;
                command.U8(kCommand);
                command.U32(net_id);
                command.U8(part);
                command.U16(index);
                orders += Record(kReliably, command.Data());
            }
        }
        PacketWriter motion;
        motion.U8(kClientMotion);
        motion.U32(net_id);
        NetTransform::Sample{}.Write(motion);
        orders += Record(kUnreliably, motion.Data());
        WriteSeed(folder + "/client_packets", fmt::format("orders-{}", net_id), orders);
    }

    // Both datagrams open with the same magic number and version. The next byte tells them apart:
    // 1 ends the question, while 2 is followed by a 64-bit and a 16-bit number.
    PacketWriter question;
    question.U32(kDiscoveryMagic);
    question.U32(NetworkManager::kVersion);
    question.U8(1);
    WriteSeed(folder + "/discovery", "question", Text(question.Data()));
    PacketWriter answer;
    answer.U32(kDiscoveryMagic);
    answer.U32(NetworkManager::kVersion);
    answer.U8(2);
    answer.I64(1234567);
    answer.U16(7777);
    WriteSeed(folder + "/discovery", "answer", Text(answer.Data()));
}
