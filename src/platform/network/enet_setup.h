#pragma once

/// Readies the sockets once in a run. Only this folder's sources include it.
void InitialiseNetwork();
