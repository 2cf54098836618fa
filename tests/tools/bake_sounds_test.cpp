/*
 * Runs the bake program on sound recipes and tunes in a temporary folder, with no engine, and
 * looks at the files and complaints it leaves. One test bakes the same noise recipe repeatedly to
 * see when the output changes. The other puts all its faulty sources into a single run, so that
 * one failure must not hide the rest.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files.h"
#include "support/engine_test.h"

namespace {

class BakeSounds : public testing::Test {
protected:
    bool Bake() const {
        return std::system(fmt::format("cd '{}' && '{}/bake' assets baked 2>errors", m_folder.Path(), ProgramFolder())
                               .c_str()) == 0;
    }
    std::optional<std::string> Read(const std::string& file) const { return ReadFile(m_folder.Path() + "/" + file); }

    TemporaryFolder m_folder;
};

TEST_F(BakeSounds, FollowsItsSourceAndRepeatsExactly) {
    const std::string source = "assets/GameSounds/Sounds/hiss (1).sox";
    const std::string output = "baked/GameSounds/Sounds/hiss (1).ogg";
    // Writes the recipe anew even when the peak is the same, then returns the bytes of the baked
    // file.
    const auto bake = [&](int peak) {
        m_folder.Write(source, fmt::format("layer 0 synth 0.1 whitenoise\npeak {}\n", peak));
        EXPECT_TRUE(Bake());
        return Read(output).value_or("");
    };
    const std::string first = bake(-6);
    const auto baked_at = std::filesystem::last_write_time(m_folder.Path() + "/" + output);
    // The source now has a newer file time but the same text, so an untouched output shows that
    // the content decides.
    bake(-6);
    EXPECT_EQ(std::filesystem::last_write_time(m_folder.Path() + "/" + output), baked_at);
    EXPECT_NE(bake(-9), first);
    // The bake at -9 replaced the output, so equal bytes mean that even white noise comes out the
    // same each time.
    EXPECT_EQ(bake(-6), first);

    std::filesystem::remove(m_folder.Path() + "/" + source);
    EXPECT_TRUE(Bake());
    EXPECT_FALSE(Read(output));
}

TEST_F(BakeSounds, ABadSourceIsReportedWithItsPlace) {
    struct Case {
        std::string file, text, complaint;
    };
    // At 120 quarter notes a minute, a bar of four lasts 4 * 0.5 = 2.0 s, the length named in the
    // last complaint.
    const std::string tune = "X:1\n%%bars 1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const Case cases[] = {
        {"Sounds/a.sox", "# fine\nlair 0 synth 1 sine", "a.sox:2: expected \"layer\""},
        {"Sounds/b.sox", "layer 0 synth 1 sine\nmix rebarb\npeak -3", "b.sox:2: sox failed"},
        {"Sounds/c.sox", "layer 0 synth sine 440\npeak -3", "c.sox:1: a layer starts with"},
        {"Sounds/d.sox", "layer 0 synth 1 sine vol 0\npeak -3", "d.sox:1: the sound is silent"},
        {"Sounds/e.sox", "layer 0 synth 1 sine", "e.sox:1: a recipe ends with"},
        {"Music/f.abc", tune + "CDEF|CDE|CDEF|CDEF|\n", "in line-char 7"},
        {"Music/g.abc", tune + "CDEF|Z20|CDEF|\n", "g.abc: \"%%bars\" makes 2.0 s"},
    };
    for (const Case& c : cases) m_folder.Write("assets/GameSounds/" + c.file, c.text);
    EXPECT_FALSE(Bake());
    for (const Case& c : cases) EXPECT_THAT(Read("errors").value_or(""), testing::HasSubstr(c.complaint));
}

}  // namespace
