#include "Engine/Action/Actions.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "Tests/Support/SceneTest.h"

#include <cmath>
#include <set>

using engine::Node;
using engine::Point;

namespace {

class Bubble : public SceneTest {
protected:
    Bubble() {
        WidgetFun::setName(frame, "Frame");
        WidgetFun::setName(label, "Text");
        frame->addChild(label);
    }

    void say(float spareWidth) {
        frame->setContentSize({label->contentSize().width + spareWidth, 40});
        utility::runPaoMaDeng(scene, "Text", "Frame", "快点出牌", engine::act::call([this] { ++ends; }));
    }

    Node* frame = add(Node::create());
    engine::Text* label = engine::Text::create("快点出牌", "", 20);
    int ends = 0;
};

} // namespace

TEST(RandomValues, ARangeIsDrawnInTenthsShortOfItsUpperEnd) {
    for (const char* range : {"1:2", "2:1"}) {
        std::set<long> tenths;
        for (int i = 0; i < 1000; ++i)
            tenths.insert(std::lround(utility::getRandFloat(utility::parseRandFloat(range), nullptr) * 10));
        EXPECT_EQ(tenths, (std::set<long>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19})) << range;
    }
    EXPECT_EQ(utility::getRandFloat(utility::parseRandFloat("3"), nullptr), 3);
    EXPECT_TRUE(std::isfinite(utility::getRandFloat(utility::parseRandFloat("3e38:-3e38"), nullptr)));
}

TEST(RandomValues, AKeyReadsTheWidgetsUserInfo) {
    Node* node = Node::create();
    WidgetFun::setWidgetUserInfo(node, "Speed", "2.5");
    WidgetFun::setWidgetUserInfo(node, "Home", "3 4");
    EXPECT_EQ(utility::getRandFloat(utility::parseRandFloat("Key:Speed"), node), 2.5F);
    EXPECT_EQ(utility::getRandFloat(utility::parseRandFloat("Key:Absent"), node), 0);
    EXPECT_EQ(utility::getRandPos(utility::parseRandPos("Key:Home"), node), (Point{3, 4}));
    EXPECT_EQ(utility::getUserString(utility::parseUserString("Key:Home"), node), "3 4");
}

TEST_F(Bubble, ATextThatFitsStandsStill) {
    say(1);
    EXPECT_EQ(label->position(), (Point{0, -40}));
    runSeconds(6.4F);
    EXPECT_EQ(label->position(), Point{});
    runSeconds(0.9F);
    EXPECT_EQ(label->position(), (Point{0, 40}));
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(ends, 1);
}

TEST_F(Bubble, AWideTextScrollsToItsEndAndReplacesTheOneBefore) {
    say(1);
    runSeconds(3);
    say(0);
    runSeconds(8.4F);
    EXPECT_NEAR(label->position().x, -10, 0.01);
    EXPECT_TRUE(label->isVisible());
    runSeconds(0.9F);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(ends, 1);
}
