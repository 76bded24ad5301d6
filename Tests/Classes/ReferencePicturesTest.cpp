// The home screen, the fullest table and a settlement, drawn at 1280x720 and compared pixel for pixel with pictures
// that the renderer made of the same scenes, to within a few levels a channel. However the renderer comes to draw them,
// a player must see the same.
//
// A change that is meant to be seen makes the pictures anew: Tools/remake-pictures.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetUserInfo.h"
#include "GameLib/GameNet/ImagicDownManager.h"
#include "StandIn/Brel/BrelDealer.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/FullestTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using engine::Director;
using engine::Image;
using engine::Node;

/// Set by Tools/remake-pictures.
constexpr const char* kRemakeVariable = "MAHJONG_REMAKE_PICTURES";
constexpr int kFramesPerSecond = 60;

/// Widgets, by name or template, that start a loop when they are made and run it for as long as the client does, and
/// the loop. Where such a loop stands when a picture is taken depends on how long the servers took to answer.
constexpr std::pair<std::string_view, std::string_view> kEndlessLoops[] = {
    {"HomePanda", "Float"},  {"Pointer", "Bob"},      {"TableRays", "Turn"},   {"TimePoint0", "Blink"},
    {"TimePoint1", "Blink"}, {"TimePoint2", "Blink"}, {"TimePoint3", "Blink"}, {"Spinner", "Turn"}};

/// Such a widget as it was made, before its loop had moved it.
struct LoopAtStart {
    engine::Strong<Node> node;
    std::string_view loop;
    engine::Point position;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    std::uint8_t opacity = 0;
};

void findLoops(Node& node, std::vector<LoopAtStart>& found) {
    if (const WidgetUserInfo* info = WidgetFun::getUserInfo(&node)) {
        for (const auto& [widget, loop] : kEndlessLoops) {
            if (info->name != widget && info->skinTempName != widget) continue;
            found.push_back(
                {&node, loop, node.position(), node.rotation(), node.scaleX(), node.scaleY(), node.opacity()});
        }
    }
    for (const engine::Strong<Node>& child : node.children())
        findLoops(*child, found);
}

/// Deals no hand, so that the table shows only what the test gives it, on the frame that the test chooses.
class DealerWhoWaits final : public standin::Dealer {
public:
    explicit DealerWhoWaits(standin::Table& table) : m_dealer(table) {}

    void startHand() override {}
    bool onMessage(standin::Chair /*chair*/, WORD /*sub*/, const standin::Payload& /*payload*/) override {
        return true;
    }
    standin::GameScene scene(standin::Chair chair) const override { return m_dealer.scene(chair); }

private:
    standin::BrelDealer m_dealer;
};

std::string picturePath(const std::string& name) {
    return std::string(REFERENCE_PICTURES) + "/" + name + ".png";
}

/// How far a channel may stray: what smoothing and blending round differently on another GPU, or when a picture is
/// drawn from another texture, and far less than an eye can tell.
constexpr int kLevelsPerChannel = 4;

struct Difference {
    int pixels = 0;
    int firstX = 0;
    int firstY = 0;
    int mostLevels = 0;
};

Difference differenceOf(const Image& expected, const Image& actual) {
    Difference difference;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const engine::Rgb a = expected.at(x, y).rgb();
            const engine::Rgb b = actual.at(x, y).rgb();
            const int levels = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (levels <= kLevelsPerChannel) continue;
            if (difference.pixels++ == 0) difference = {1, x, y, 0};
            difference.mostLevels = std::max(difference.mostLevels, levels);
        }
    }
    return difference;
}

class ReferencePictures : public ClientTest {
protected:
    ReferencePictures() : ClientTest(withDealerWhoWaits()) {
        engine::GLView::setOptions({.size = {1280, 720}, .offscreen = true});
    }

    static standin::Options withDealerWhoWaits() {
        standin::Options options = defaultOptions();
        for (standin::GameKind& game : options.games) {
            if (game.id == BrelMJ_KIND_ID)
                game.makeDealer = [](standin::Table& table) { return std::make_unique<DealerWhoWaits>(table); };
        }
        return options;
    }

    /// Starts the client, which makes every screen on its first frame, and notes the widgets that loop for ever.
    void start() {
        client.run("frames 1");
        findLoops(*Director::instance().scene(), m_loops);
    }

    /// At the table of a room of its own, with no hand dealt.
    void sitDown() {
        start();
        sitAtAFullBrelTable();
        if (HasFatalFailure()) return;
        settle();
    }

    /// Runs frames until nothing is on its way or moving, and starts the endless loops again from where they were
    /// made. Head images come over HTTP, on threads of their own, in their own time.
    void settle() {
        client.run("frames " + std::to_string(kFramesPerSecond));
        ASSERT_TRUE(client.runUntil([] { return ImagicDownManager::Instance()->isIdle(); }));
        for (const LoopAtStart& start : m_loops) {
            Node& node = *start.node;
            node.stopAllActions();
            node.setPosition(start.position);
            node.setRotation(start.rotation);
            node.setScaleX(start.scaleX);
            node.setScaleY(start.scaleY);
            node.setOpacity(start.opacity);
            WidgetFun::runWidgetAction(&node, start.loop);
        }
        client.run("frames " + std::to_string(kFramesPerSecond));
    }

    void expectLooksAsBefore(const std::string& name) {
        const std::optional<Image> frame = Director::instance().snapshot();
        ASSERT_TRUE(frame);
        if (std::getenv(kRemakeVariable)) {
            ASSERT_TRUE(frame->savePng(picturePath(name)));
            RecordProperty("remade", picturePath(name));
            return;
        }
        const std::optional<Image> expected = Image::load(picturePath(name));
        ASSERT_TRUE(expected) << "no picture " << picturePath(name) << "; Tools/remake-pictures makes it";
        ASSERT_EQ(expected->size(), frame->size());

        const Difference difference = differenceOf(*expected, *frame);
        if (difference.pixels == 0) return;
        const std::string actualFile = std::filesystem::absolute(name + ".actual.png");
        frame->savePng(actualFile);
        ADD_FAILURE() << name << ": " << difference.pixels << " pixels differ by more than " << kLevelsPerChannel
                      << " levels, by as many as " << difference.mostLevels << ", the first at (" << difference.firstX
                      << ", " << difference.firstY << ") from the top left; the frame is in " << actualFile;
    }

private:
    std::vector<LoopAtStart> m_loops;
};

TEST_F(ReferencePictures, TheHomeScreen) {
    start();
    client.signIn();
    settle();
    expectLooksAsBefore("Home");
}

TEST_F(ReferencePictures, TheFullestTable) {
    sitDown();
    showFullestTable();
    expectLooksAsBefore("FullestTable");
    // A phone's GPU driver takes far longer over a draw call than over a quad.
    constexpr int kMostDrawCalls = 20;
    EXPECT_LE(Director::instance().glView()->renderer().statistics().drawCalls, kMostDrawCalls);
}

TEST_F(ReferencePictures, ASettlement) {
    sitDown();
    showFullestTable();
    CMD_S_GameEnd end{};
    const CMD_S_StatusPlay play = fullestScene();
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        end.cbWeaveCount[chair] = play.cbWeaveCount[chair];
        std::ranges::copy(play.WeaveItemArray[chair], end.WeaveItemArray[chair]);
        end.cbCardCount[chair] = 2;
        end.cbCardData[chair][0] = mahjong::cardOf(chair);
        end.cbCardData[chair][1] = mahjong::cardOf(chair);
        end.wProvideUser[chair] = 0;
    }
    end.dwChiHuRight[0] = 0b101;
    end.lGameScore[0] = 24;
    end.lGameScore[1] = -8;
    end.lGameScore[2] = -8;
    end.lGameScore[3] = -8;
    BrelMJGameScence::Instance()->OnEventGameMessage(SUB_S_GAME_END, &end, sizeof end);
    client.run("wait GameJieSuanNode");
    client.run("frames " + std::to_string(3 * kFramesPerSecond));
    expectLooksAsBefore("Settlement");
}

} // namespace
