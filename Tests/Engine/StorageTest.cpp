/*
 * Exercises storage against real files in temporary folders: looking up, reading and replacing
 * files, the block cache, secrets, settings and XML. The fixture's folder serves both as a place
 * where relative names are found and as the place where settings are kept, so a test can plant a
 * file by name and let the engine find it. Failures are judged by what is returned and by the
 * lines the log captured. The tests of secrets and of interrupted writes also change the
 * environment or limits of a process, so their steps depend on order.
 */
#include "Engine/Storage/Files.h"
#include "Engine/Storage/OpenFile.h"
#include "Engine/Storage/SecretStore.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Storage/XmlReader.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDirectory.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StorageTest : public testing::Test {
protected:
    LogCapture log;
    // While this lives, relative names and the settings file resolve to it. A TestFiles made later
    // takes over, which the settings test uses to switch profiles.
    TestFiles folder;
    Files& files = Files::instance();
};

// Flattens the callbacks into one string, so that a single comparison checks names, attributes,
// text and their order.
struct Transcript : XmlDelegate {
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        heard.append("<").append(name);
        for (const XmlAttribute& attribute : attributes)
            heard += ' ' + attribute.name + '=' + attribute.value;
        heard += '>';
        // The other file is read with the same delegate before this callback returns, so its
        // elements land between the start and the end of the including one. The reader must
        // therefore allow a read within a read.
        if (const auto included = attributes.find("include")) readXmlFile(*included, *this);
    }
    void endElement(std::string_view name) override { heard.append("</").append(name).append(">"); }
    void text(std::string_view text) override { heard += text; }

    std::string heard;
};

TEST_F(StorageTest, TheLastAddedFolderThatHasTheFileWins) {
    const TempDirectory patch;
    folder.write("a/both", "old");
    // The s suffix keeps the zero byte, giving three characters; a plain literal would end at the
    // x.
    folder.write("a/one", "x\0y"s);
    patch.write("a/both", "new");
    files.addSearchFolder(patch.path());

    EXPECT_EQ(files.read("a/both"), "new");
    EXPECT_EQ(files.read("a/one"), "x\0y"s);
    // A full path goes straight to its file, past the folder that would otherwise win.
    EXPECT_EQ(files.read(folder.path("a/both")), "old");
    EXPECT_EQ(files.fullPath("a/one"), folder.path("a/one"));
    // An empty name, a folder and a missing file all count as not there, and fullPath hands such a
    // name back unchanged.
    for (const char* name : {"", "a", "a/none"}) {
        EXPECT_FALSE(files.exists(name) || files.read(name)) << name;
        EXPECT_EQ(files.fullPath(name), name);
    }
}

TEST_F(StorageTest, TheEdgesOfAFileAreItsEndsOrAllOfAShortOne) {
    folder.write("long", "head-middle-tail");
    folder.write("short", "ab");
    folder.write("empty", "");
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"long", "head", "tail"}, {"short", "ab", "ab"}, {"empty", "", ""}};
    for (const auto& [name, head, tail] : cases) {
        // Four bytes are asked for at each end. With two bytes in the file, head and tail are both
        // the whole of it; an empty file still gives a result, unlike a missing one.
        const auto edges = files.readEdges(name, 4, 4);
        ASSERT_TRUE(edges) << name;
        EXPECT_EQ(edges->head, head) << name;
        EXPECT_EQ(edges->tail, tail) << name;
    }
    EXPECT_FALSE(files.readEdges("none", 4, 4));
    EXPECT_FALSE(files.readEdges("", 4, 4));
}

TEST_F(StorageTest, ACachedFileReadsAsTheFileDoesAndKeepsItsLatestBlocks) {
    constexpr std::size_t kBlock = CachedFile::kBlockBytes;
    // Three full blocks and a last one of 100 bytes, so that reads can also end in a partly filled
    // block.
    std::string bytes(3 * kBlock + 100, '\0');
    // Adding the block's number makes equal offsets in neighbouring blocks differ, so a mix-up of
    // blocks shows even where the pattern itself repeats.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / kBlock);
    folder.write("font", bytes);
    const auto file = CachedFile::open(folder.path("font"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), bytes.size());

    // In turn: inside one block, across a border, over three blocks, past the end where 5 of 50
    // bytes remain, at the very end, and nothing at all.
    const std::pair<std::size_t, std::size_t> reads[] = {
        {0, 10}, {kBlock - 3, 6}, {2 * kBlock - 1, kBlock + 2}, {bytes.size() - 5, 50}, {bytes.size(), 1}, {0, 0}};
    for (const auto& [offset, length] : reads) {
        std::string into(length, '?');
        const std::size_t copied = file->read(offset, std::span(into));
        const std::string expected = bytes.substr(std::min(offset, bytes.size()), length);
        EXPECT_EQ(into.substr(0, copied), expected) << offset << '+' << length;
    }

    // The same places again, and the other blocks that they lie in, come from memory.
    const std::size_t fileReads = file->fileReads();
    std::array<char, 8> small{};
    // These lie in blocks 0, 1 and 3, which the reads above have already loaded.
    for (const std::size_t offset : {std::size_t{4}, kBlock + 1, bytes.size() - 8})
        EXPECT_EQ(file->read(offset, std::span(small)), small.size());
    EXPECT_EQ(file->fileReads(), fileReads);

    // Once more blocks have been used than are kept, the one used longest ago is read again.
    const std::string big((CachedFile::kBlocksKept + 1) * kBlock, 'x');
    folder.write("big", big);
    const auto wide = CachedFile::open(folder.path("big"));
    for (std::size_t block = 0; block <= CachedFile::kBlocksKept; ++block)
        wide->read(block * kBlock, std::span(small));
    EXPECT_EQ(wide->fileReads(), CachedFile::kBlocksKept + 1);
    // Block 1 has to be checked before block 0: loading block 0 again pushes out another block,
    // and block 1 would be the next to go.
    wide->read(kBlock, std::span(small));
    EXPECT_EQ(wide->fileReads(), CachedFile::kBlocksKept + 1);
    wide->read(0, std::span(small));
    EXPECT_EQ(wide->fileReads(), CachedFile::kBlocksKept + 2);

    EXPECT_FALSE(CachedFile::open(folder.path("none")));
    EXPECT_FALSE(CachedFile::open(folder.path()));
}

TEST_F(StorageTest, AWriteThatIsCutShortLeavesTheOldFile) {
    const std::string path = folder.path("file");
    ASSERT_TRUE(Files::write(path, "old"));
    // EXPECT_EXIT runs this in a child process, so the limits, the signal handling and the exit do
    // not reach the test itself.
    const auto writeBeyondQuota = [&](void (*onQuota)(int)) {
        // The write of 4096 bytes hits the limit of 1024 on the way. The system then raises
        // SIGXFSZ; if that is ignored, the write fails with an error instead.
        const rlimit quota{1024, 1024};
        // The default action of SIGXFSZ also dumps core, which a limit of zero prevents.
        const rlimit noCoreFile{};
        ::setrlimit(RLIMIT_FSIZE, &quota);
        ::setrlimit(RLIMIT_CORE, &noCoreFile);
        std::signal(SIGXFSZ, onQuota);
        std::_Exit(Files::write(path, std::string(4096, 'n')) ? 0 : 1);
    };

    EXPECT_EXIT(writeBeyondQuota(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing is left behind";
    // Killed by the signal, the child has no chance to tidy up, so the folder is not counted
    // again; what matters is that the old content is whole.
    EXPECT_EXIT(writeBeyondQuota(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files.read(path), "old");
}

TEST_F(StorageTest, WithoutASessionBusSecretsLastAsLongAsTheirStoreAndTheKeyringIsNotLoaded) {
    const TempDirectory runtime;
    // With no display and an empty runtime directory, no session bus can be found except through
    // the address set below.
    ASSERT_EQ(unsetenv("DISPLAY"), 0);
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1), 0);
    ASSERT_TRUE(files.setWritableDirectory(folder.path("profile")));
    // RTLD_NOLOAD finds the library only if it is already in the process, so asking does not load
    // it.
    const auto keyringIsLoaded = [] { return dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    for (const char* address : {"", "disabled:"}) {
        ASSERT_EQ(setenv("DBUS_SESSION_BUS_ADDRESS", address, 1), 0);
        SecretStore store;
        store.setText("token", "秘密");
        EXPECT_EQ(store.text("token"), "秘密") << address;
        EXPECT_EQ(SecretStore().text("token"), "") << address;
    }
    // Two addresses, with two stores made for each.
    EXPECT_EQ(log.count("there is no session bus"), 4);
    EXPECT_FALSE(keyringIsLoaded());

    // A bus at its usual place is tried, and here does not answer.
    runtime.write("bus", "");
    ASSERT_EQ(unsetenv("DBUS_SESSION_BUS_ADDRESS"), 0);
    SecretStore store;
    store.setText("token", "秘密");
    EXPECT_EQ(store.text("token"), "秘密");
    EXPECT_TRUE(keyringIsLoaded());
    EXPECT_EQ(log.count("there is no session bus"), 4);
}

TEST_F(StorageTest, SettingsLastFromOneRunToTheNext) {
    // As a key and as a value: a multi-byte character, a line break, characters with a meaning in
    // file formats, a byte that is not valid UTF-8, and a zero byte.
    const std::string awkward = "雀\n\"=\\\xFF\0!"s;
    Settings before;
    before.setText(awkward, awkward);
    before.setInteger("server", -1);
    before.setReal("volume", 0.7F);
    before.setFlag("mute", false);
    before.setText("gone", "soon");
    before.remove("gone");

    // The first object is still alive here, so its changes must have been stored by the setters
    // and not by its destructor.
    Settings after;
    EXPECT_EQ(after.text(awkward), awkward);
    EXPECT_EQ(after.integer("server"), -1);
    EXPECT_EQ(after.real("volume"), 0.7F);
    EXPECT_FALSE(after.flag("mute", true));
    EXPECT_EQ(after.text("gone", "absent"), "absent");
    // The stored value is a real number, so reading it as an integer gives the fallback.
    EXPECT_EQ(after.integer("volume", 3), 3);

    const TestFiles otherProfile;
    // The same object now answers from the new, empty profile.
    EXPECT_EQ(after.integer("server", 5), 5);
}

TEST_F(StorageTest, DamagedSettingsReadAsEmptyAndCanBeReplaced) {
    // Cut off in the middle, not an object at the top, empty, nested deeply enough to exhaust the
    // stack of a parser that recurses freely, and a value of the wrong type.
    for (const std::string& damaged :
         {R"({"volume": "0.)"s, "[1]"s, ""s, std::string(100'000, '['), R"({"volume": "nan", "other": 1})"s}) {
        folder.write("settings.json", damaged);
        Settings settings;
        EXPECT_EQ(settings.real("volume", 0.5F), 0.5F);
        settings.setReal("volume", 1);
        EXPECT_EQ(Settings().real("volume"), 1);
    }
}

TEST_F(StorageTest, XmlIsReportedInOrderAndMayIncludeMore) {
    folder.write("inner.xml", "<i/>");
    folder.write("outer.xml", "\xEF\xBB\xBF<?xml version='1.0'?>\n<r>\n <!-- no -->\n"
                              " <a z='1 &amp; 2' b='萬'>text</a>\n <c include='inner.xml'/>\n</r>");
    Transcript transcript;
    EXPECT_TRUE(readXmlFile("outer.xml", transcript));
    // The byte order mark, the declaration, the comment and the blanks between elements leave no
    // trace, the entity is decoded, and attributes keep the order of the file.
    EXPECT_EQ(transcript.heard, "<r><a z=1 & 2 b=萬>text</a><c include=inner.xml><i></i></c></r>");
}

TEST_F(StorageTest, BrokenOrMissingXmlIsOneLineAndReachesNoDelegate) {
    folder.write("broken.xml", "<r>\n<a/>\n<b x=1/>\n</r>");
    Transcript transcript;
    EXPECT_FALSE(readXmlFile("broken.xml", transcript));
    EXPECT_FALSE(readXmlFile("none.xml", transcript));
    EXPECT_EQ(transcript.heard, "");
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("broken.xml"), HasSubstr("line 3")), HasSubstr("none.xml")));
}

} // namespace
