// The inputs that once broke a reader of outside input, kept in findings/READER once mended, fed through the same
// reader again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/feeds.h"
#include "platform/files.h"

namespace {

struct Reader {
    std::string m_name;
    void (*m_feed)(Bytes);
};

// The tests' assets lie beside the folder of findings.
std::filesystem::path FindingsFolder() { return ProgramFolder() + "/test_assets/../fuzz/findings"; }

/// The readers that have findings to feed.
std::vector<Reader> Found() {
    const Reader readers[] = {{"host_packets", FeedHostPackets}, {"client_packets", FeedClientPackets},
                              {"discovery", FeedDiscovery},      {"settings", FeedSettings},
                              {"template", FeedTemplate},        {"picture_sheet", FeedPictureSheet}};
    std::vector<Reader> found;
    for (const Reader& reader : readers) {
        if (std::filesystem::is_directory(FindingsFolder() / reader.m_name)) found.push_back(reader);
    }
    return found;
}

class Findings : public testing::TestWithParam<Reader> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Findings);

TEST_P(Findings, NoneBreaksItsReaderAgain) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FindingsFolder() / GetParam().m_name)) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    // Each reader keeps a game of its own for the rest of its process, so it gets a process of its own.
    EXPECT_EXIT(
        {
            for (const std::string& file : files) {
                const std::string bytes = ReadFile(file).value_or("");
                GetParam().m_feed({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzzed, Findings, testing::ValuesIn(Found()),
                         [](const testing::TestParamInfo<Reader>& reader) { return reader.param.m_name; });

}  // namespace
