#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <cstddef>

#include "platform/log.h"
#include "support/engine_test.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; g++ ships its runtime without the header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// The bytes on the heap that are in use, as the allocator counts them.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

using LevelLoads = EngineTest;

// Once every level has been loaded, and so every template of theirs parsed, a level loaded again keeps no more
// than it did the time before: nothing of the levels before it stays behind.
TEST_F(LevelLoads, FiftyInARowDoNotGrowTheHeap) {
    constexpr int kLevels = 12, kLoads = 50;
    constexpr int kSettled = kLevels + kLoads % kLevels;  // the same level as the last, one round later
    // The lines that the test would keep grow the heap too; only the errors count here.
    std::vector<std::string> errors;
    Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    std::size_t settled = 0;
    for (int load = 1; load <= kLoads; ++load) {
        LoadScene(fmt::format("level_{}", (load - 1) % kLevels + 1));
        Wait(1);
        if (load == kSettled) settled = HeapInUse();
    }
    const std::size_t last = HeapInUse();
    EXPECT_THAT(errors, testing::IsEmpty());
    // Room for the tables that grow to the most that was ever alive at once (handles, pools), which levels of
    // chance reach a little later on, but not for what one level's enemy leaves behind at every load.
    constexpr std::size_t kSlack = std::size_t{64} * 1024;
    EXPECT_LT(last, settled + kSlack) << fmt::format("{} bytes after {} loads, {} after {}", settled, kSettled, last,
                                                     kLoads);
}

}  // namespace
