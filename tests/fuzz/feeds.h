#pragma once

#include <cstdint>
#include <span>
#include <string>

// The readers of what comes from outside the game, each fed one input as the game would meet it. The fuzz targets
// hand them what the fuzzer makes up, and the tests hand them the inputs that once broke them. Each keeps what it
// needs for the rest of the process, so no engine may be running when the first input arrives.
//
// A network input is a run of records, each a byte that says what happens, two bytes of length, little-endian, and
// that many bytes; a record cut short takes what is left.

using Bytes = std::span<const std::uint8_t>;

/// What a client hears from its host in a networked level: a record's byte is odd for the unreliable channel.
void FeedHostPackets(Bytes input);
/// What the host of a networked level hears from clients: a record's byte picks a peer (its lowest bit) and what it
/// does (the rest, modulo 8): 0 connects, 1 hangs up, 2 sends unreliably, anything else sends reliably. The first
/// peer has connected before the first record.
void FeedClientPackets(Bytes input);
/// One datagram on the discovery port, to a host that answers searches and to a device that searches.
void FeedDiscovery(Bytes input);
/// A settings.json in the data folder, as the game finds it when it starts and then saves over it.
void FeedSettings(Bytes input);
/// A template or a scene's file, read and built as the catalogue does when it loads one.
void FeedTemplate(Bytes input);
/// A baked sheet of pictures, its index read and every picture's pixels unpacked.
void FeedPictureSheet(Bytes input);

/// A network input, the other way round: a record of each packet, with the byte that says what happens.
std::string Record(std::uint8_t what, Bytes packet);

/// Inputs to start from, one folder for each reader of the network, made of what the game itself sends.
void WriteSeeds(const std::string& folder);
