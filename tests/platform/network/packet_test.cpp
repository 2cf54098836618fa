/*
 * Checks the packet writer and reader against each other: values come back in the order written, a
 * broken packet puts the reader into a failed state that lasts, and long texts are cut between
 * characters. The malformed packets are put together from raw integers and bytes.
 */
#include "platform/network/packet.h"

#include <gtest/gtest.h>

namespace {

TEST(Packet, ReadsBackWhatWasWritten) {
    PacketWriter out;
    out.U8(200);
    out.I32(-7);
    out.U64(1ull << 40);
    out.F32(2.5f);
    out.Bool(true);
    out.String("Дима");
    PacketReader in(out.Data());
    EXPECT_EQ(in.U8(), 200);
    EXPECT_EQ(in.I32(), -7);
    EXPECT_EQ(in.U64(), 1ull << 40);
    EXPECT_EQ(in.F32(), 2.5f);
    EXPECT_TRUE(in.Bool());
    EXPECT_EQ(in.String(), "Дима");
    EXPECT_TRUE(in.IsComplete());
}

TEST(Packet, AReaderThatFailedStaysFailedAndYieldsNothing) {
    PacketWriter out;
    out.U16(3);  // a text of three bytes, of which only one follows
    out.U8('a');
    out.U32(99);
    // Seven bytes were written; the first three are the two of the length and the 'a'.
    PacketReader in(std::span(out.Data()).first(3));
    // The one byte that is there is not handed out as a partial text.
    EXPECT_EQ(in.String(), "");
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.U8(), 0) << "nothing more is read once a read failed";
    EXPECT_FALSE(in.IsComplete());
}

TEST(Packet, RefusesValuesOutOfTheirRange) {
    const auto bits = [](std::uint32_t value) {
        PacketWriter out;
        out.U32(value);
        return out.Take();
    };
    // The length and bytes are written by hand because String shortens a long text, as the last
    // test shows, and so could not produce the oversized case.
    const auto text = [](std::string_view bytes) {
        PacketWriter out;
        out.U16(static_cast<std::uint16_t>(bytes.size()));
        out.Bytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return out.Take();
    };
    const auto read_float = [](PacketReader& in) { in.F32(); };
    const auto read_bool = [](PacketReader& in) { in.Bool(); };
    const auto read_text = [](PacketReader& in) { in.String(); };
    const auto read_slot = [](PacketReader& in) { in.I32In(0, 2); };
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::function<void(PacketReader&)> read;
        const char* what;
    };
    // Each case gets a fresh reader, since a failed one would stay failed and make the next case
    // pass for nothing.
    for (const Case& c : {
             Case{bits(0x7fc00000), read_float, "not a number"},
             Case{bits(0x7f800000), read_float, "infinity"},
             Case{{2}, read_bool, "a bool of 2"},
             Case{text("\xff"), read_text, "no UTF-8"},
             Case{text("\xc0\xaf"), read_text, "an overlong form"},
             Case{text("\xed\xa0\x80"), read_text, "a surrogate"},
             Case{text("\xe2\x82"), read_text, "a cut character"},
             Case{text(std::string(PacketReader::kLongestString + 1, 'x')), read_text, "too long a text"},
             Case{{}, read_text, "nothing"},
             Case{bits(3), read_slot, "a number out of its range"},
         }) {
        PacketReader in(c.bytes);
        c.read(in);
        EXPECT_TRUE(in.Failed()) << c.what;
    }
}

TEST(Packet, CutsTextsAtACharactersEdge) {
    // The count is of characters, not bytes: these three letters take six bytes in UTF-8.
    EXPECT_EQ(FirstCharacters("Жёлтый", 3), "Жёл");
    EXPECT_EQ(FirstCharacters("ab", 5), "ab");
    // The last letter takes two bytes, so the text is one byte over the limit and the limit falls
    // inside that letter. The whole letter has to go, which leaves kLongestString - 1 bytes.
    const std::string long_text = std::string(PacketReader::kLongestString - 1, 'a') + "ё";
    PacketWriter out;
    out.String(long_text + "more");
    PacketReader in(out.Data());
    EXPECT_EQ(in.String(), long_text.substr(0, PacketReader::kLongestString - 1));
    EXPECT_TRUE(in.IsComplete());
}

}  // namespace
