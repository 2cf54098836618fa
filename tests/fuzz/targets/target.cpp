// One fuzz target: the build names its reader in GRAVESHIFT_FEED.
#include "fuzz/feeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GRAVESHIFT_FEED({data, size});
    return 0;
}
