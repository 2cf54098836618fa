/*
 * Runs the bake program on SVG sheets in a temporary folder, and checks the pictures the engine
 * then finds or the complaints on the error stream. The output folder is one of the engine's asset
 * folders, and each bake restarts the engine on the new output. One test takes a single sheet
 * through changes to its sources and output; the other makes one mistake at a time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/graphics/picture.h"
#include "platform/resources/node.h"
#include "support/engine_test.h"

namespace {

class BakedPictures : public EngineTest {
protected:
    // The base constructor has already started an engine without this folder; it counts from the
    // restart in Bake.
    BakedPictures() { m_options.m_extra_asset_folders.push_back(m_folder.Path() + "/baked"); }

    void WriteSheet(const std::string& name, std::string_view attributes, std::string_view body) {
        m_folder.Write("Art/" + name + ".svg",
                       fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}\n</svg>", attributes, body));
    }

    /// What the baker complained of.
    std::string Bake() {
        const int status =
            std::system(fmt::format("cd '{}' && '{}/bake' . baked 2>errors", m_folder.Path(), ProgramFolder()).c_str());
        std::string errors = ReadFile(m_folder.Path() + "/errors").value();
        // Status and text must agree: a failure has to say something, and a success must be
        // silent.
        EXPECT_EQ(status == 0, errors.empty()) << errors;
        Restart();
        return errors;
    }

    TemporaryFolder m_folder;
};

}  // namespace

TEST_F(BakedPictures, AreTrimmedPremultipliedAndFollowWhatTheyBorrow) {
    const auto write_lender = [&](std::string_view color) {
        WriteSheet("lender", "",
                   fmt::format(R"(<rect id="block" y="-30" width="20" height="10" fill="{}" opacity=".5"/>)", color));
    };
    // Looks the picture up on each call, because a bake replaces the engine that a former pointer
    // came from.
    const auto middle_pixel = [] {
        const Picture& picture = *Picture::Find("sheet/a");
        return picture.ReadPixels().at(picture.PixelSize().x * (picture.PixelSize().y / 2) + picture.PixelSize().x / 2);
    };
    WriteSheet("sheet", R"(data-uses="lender" data-scale="1")",
               R"(<symbol id="a" data-box="-50 -50 100 60" overflow="visible"><use href="#block"/></symbol>)");
    write_lender("red");
    ASSERT_EQ(Bake(), "");
    const Picture* picture = Picture::Find("sheet/a");
    ASSERT_TRUE(picture);
    // The y axis turns over: the box runs from -50 to 10 downwards in the SVG, which is -10 to 50
    // upwards.
    EXPECT_EQ(picture->Box().min, Vec2(-50, -10));
    // The block covers 0 to 20 across and 20 to 30 upwards; the trimmed area keeps one unit more
    // on each side.
    EXPECT_EQ(picture->Inked().min, Vec2(-1, 19));
    EXPECT_EQ(picture->Inked().max, Vec2(21, 31));
    // Half opacity gives alpha 0x80 in the top byte, and full red multiplied by it gives 0x80 in
    // the lowest.
    EXPECT_EQ(middle_pixel(), 0x80000080U);

    const std::string baked = m_folder.Path() + "/baked/Art/sheet.pictures";
    const auto baked_at = std::filesystem::last_write_time(baked);
    // Nothing has changed since the last bake, so the output must not be written again.
    Bake();
    EXPECT_TRUE(std::filesystem::last_write_time(baked) == baked_at);

    // Only the lender changes, so the new colour proves that a sheet is baked again when one it
    // uses does.
    write_lender("blue");
    Bake();
    EXPECT_EQ(middle_pixel(), 0x80800000U);

    // There is no restart here: the running engine itself must notice that four bytes are gone.
    std::filesystem::resize_file(baked, std::filesystem::file_size(baked) - 4);
    EXPECT_THROW(middle_pixel(), AssetError);

    std::filesystem::remove(m_folder.Path() + "/Art/sheet.svg");
    Bake();
    EXPECT_FALSE(Picture::Find("sheet/a"));
}

TEST_F(BakedPictures, NameTheFileAndLineOfAMistake) {
    struct Case {
        const char* attributes;
        const char* body;
        const char* error;
    };
    for (const Case c : {Case{R"(data-uses="nobody")", "", "sheet.svg:1: there is no sheet"},
                         {"", "<!--\n-->\n<symbol id=\"a\" data-box=\"0 0 9\"/>", "sheet.svg:4: data-box must be"},
                         {"", R"(<symbol id="a" data-box="0 0 9 9" data-slice="5 0 5 0"/>)", "sheet.svg:2: data-slice"},
                         {"", R"(<symbol id="a" data-box="0 0 9000 9"/>)", "sheet.svg:2: too large"},
                         {"", "\n<use href=\"#lost\"/>", "sheet.svg:3: nothing has the id"},
                         {"", "\n\n<g a=1/>", "line 4"}}) {
        WriteSheet("sheet", c.attributes, c.body);
        EXPECT_THAT(Bake(), testing::HasSubstr(c.error));
    }
}
