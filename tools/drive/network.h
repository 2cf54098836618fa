#pragma once

#include <string>
#include <string_view>

class Driver;

// What a script can do with the scene's network manager, so that two drives can play together.

/// Hosts on the scene's network manager, and advertises the host if it has discovery beside it.
void Host();
/// Joins a host at an address, or else the first one that a search finds within so many seconds.
void Join(Driver& driver, std::string_view uri, double seconds);
/// On a host its connections, its own client half included; on a client 1 while it is connected, else 0.
int CountConnections();
/// On a host, the bytes sent so far to each client that came over the network, in the order they came.
std::string BytesSent();
