/*
 * Pins down the byte layout of what goes over the wire and how the readers treat damaged input.
 * Streams are written as hex text and turned into bytes by streamOf, then popped or compared
 * whole. The damaged cases check the target, the bytes left over and the error flags together,
 * since callers depend on defaults surviving a bad read. MD5 digests and the version constants are
 * checked as well.
 */
#include "GameLib/Platform/PFDefine/DF.h"
#include "GameLib/Platform/PFDefine/MD5.h"
#include "GameLib/Platform/PFDefine/PacketHelper.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"
#include "Tests/Support/Net/ScriptedServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

datastream streamOf(std::string_view hex) {
    const std::string bytes = fromHex(hex);
    return {bytes.data(), bytes.size()};
}

TEST(Datastream, EveryFormHasItsBytesAndComesBack) {
    struct Sample {
        BYTE small = 0;
        WORD word = 0;
        SCORE score = 0;
        bool flag = false;
        char field[3]{};
        std::string text;
        std::vector<std::string> texts;
        datastream nested;

        // One function serves both directions, so the order of the fields here is their order in
        // the stream.
        void StreamValue(datastream& stream, bool write) {
            stream.streamFields(write, small, word, score, flag, field, text, texts, nested);
        }
    };
    const datastream stream = toStream(Sample{7, 0x1234, -1, true, "x", "ab", {"", "c"}, streamOf("0900")});
    // Numbers are little-endian, so 0x1234 becomes 34 12. The char array goes out whole with its
    // zeros; texts, lists and nested streams have a four-byte length or count in front and no
    // terminator.
    EXPECT_EQ(stream, streamOf("07 3412 ffffffffffffffff 01 780000 02000000 6162 02000000 00000000 01000000 63"
                               "02000000 0900"));
    // Sample has no comparison of its own, so the copy read back is written again and the bytes
    // are compared.
    EXPECT_EQ(toStream(fromStream<Sample>(stream.data(), stream.size())), stream);
}

TEST(Datastream, AShortPopChangesNothing) {
    datastream stream = streamOf("010203");
    int number = 9;
    // An int needs four bytes and only three are there: it counts as running short, not as
    // malformed.
    stream.popValue(number);
    EXPECT_EQ(number, 9);
    EXPECT_EQ(stream, streamOf("010203"));
    EXPECT_TRUE(stream.ranShort());
    EXPECT_FALSE(stream.malformed());
}

TEST(Datastream, ATextWithoutAUsableLengthKeepsTheTargetAndConsumesTheLength) {
    // Two bytes follow the length. A length of 0 is valid but keeps the default; 3 and ffffffff
    // ask for more than there is and mark the stream as malformed.
    for (const auto& [length, malformed] : {std::pair{"00000000", false}, {"03000000", true}, {"ffffffff", true}}) {
        datastream stream = streamOf(std::string(length) + "6162");
        std::string text = "default";
        stream.popValue(text);
        EXPECT_EQ(text, "default") << length;
        EXPECT_EQ(stream, streamOf("6162")) << length;
        EXPECT_EQ(stream.malformed(), malformed) << length;
    }
}

TEST(Datastream, ACountYieldsNoMoreThanTheStreamHolds) {
    // Nine bytes follow the huge count: two whole ints and one byte over. The ints are added
    // behind the 9 already in the vector.
    datastream stream = streamOf("ffffffff 01000000 02000000 03");
    std::vector<int> numbers{9};
    stream.popValueVector(numbers);
    EXPECT_THAT(numbers, ElementsAre(9, 1, 2));
    // Shows that no memory was reserved on the word of the count.
    EXPECT_LT(numbers.capacity(), 16U);
    EXPECT_TRUE(stream.malformed());

    // The first is 0x7fffffff, the largest signed count, and yields the one item present. The
    // second is -1 when read as signed and yields none.
    for (const auto& [count, items] : {std::pair{"ffffff7f", 1U}, {"ffffffff", 0U}}) {
        const datastream list = streamOf(std::string(count) + "05000000");
        EXPECT_EQ(fromStream<CMD_GP_BackSellOderList>(list.data(), list.size()).kItems.size(), items) << count;
    }
}

TEST(Datastream, PoppingMovesNoBytes) {
    datastream stream = streamOf("01 02");
    const char* const second = stream.data() + 1;
    BYTE first = 0;
    stream.popValue(first);
    // The cast makes a failure print the address, not the bytes as text.
    EXPECT_EQ(static_cast<const void*>(stream.data()), second);
}

TEST(PacketHelper, AFieldThatDoesNotFitIsRefused) {
    char buffer[20]{};
    CSendPacketHelper fields(buffer, sizeof buffer);
    EXPECT_TRUE(fields.AddPacket("0123456789", 7));
    // Every field costs four bytes of header. The first took 14 of the 20, so "abc" would need 7
    // where 6 are left, while "ab" below fills the buffer exactly.
    EXPECT_FALSE(fields.AddPacket("abc", 8));
    // An empty field is accepted but writes nothing: the size below is still 14.
    EXPECT_TRUE(fields.AddPacket("", 9));
    EXPECT_EQ(std::string(buffer, fields.GetDataSize()), fromHex("0a00 0700") + "0123456789");
    EXPECT_TRUE(fields.AddPacket("ab", 8));
}

TEST(PacketHelper, AFieldThatRunsPastTheEndReadsAsTheEnd) {
    const std::string bytes = fromHex("0000 0500  0200 0600 6162  0300 0700 6162");
    CRecvPacketHelper fields(bytes.data(), static_cast<WORD>(bytes.size()));
    tagDataDescribe describe;
    // An empty field also gives null, so only the type tells it from the end: 5 here, DTP_NULL
    // below, where the last field claims 3 bytes and has 2.
    EXPECT_EQ(fields.GetData(describe), nullptr);
    EXPECT_EQ(WORD{describe.wDataType}, 5);
    EXPECT_EQ(fields.GetText().value().text, "ab");
    EXPECT_EQ(fields.GetData(describe), nullptr);
    EXPECT_EQ(WORD{describe.wDataType}, DTP_NULL);
}

TEST(Md5, MatchesTheVectorsOfRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(md5(text), digest) << text;
}

// Checked by the compiler, so a changed version stops the build.
static_assert(DF::GetPlazaVersion() == 101318659 && DF::GetFrameVersion() == 101056515);

} // namespace
