#include "Engine/Nodes/Label.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "Tests/GameLib/Widget/OwnNodeTest.h"

#include <limits>

using engine::Node;
using engine::Point;
using OwnActions = OwnNodeTest;

TEST_F(OwnActions, ACountdownShowsWholeSecondsAndEndsOnZero) {
    auto* clock = add(engine::Text::create("", "", 20));
    clock->runAction(MoveExTxtTime::create(15));
    runFrames(1);
    EXPECT_EQ(clock->text(), "15");
    runFrames(1, 0.1F);
    EXPECT_EQ(clock->text(), "14");
    runFrames(1, 20);
    EXPECT_EQ(clock->text(), "0");
    EXPECT_EQ(MoveExTxtTime::create(-3, 0, 10)->duration(), 3);
}

TEST_F(OwnActions, ARollingNumberHasThreeForms) {
    using Type = MoveExTxtTime::Type;
    const std::tuple<Type, float, const char*> cases[] = {
        {Type::MinutesAndSeconds, 125.7F, "2:5"},
        {Type::OneDecimal, 3.14159F, "3.1"},
        {Type::Integer, -7.9F, "-7"},
        {Type::Integer, 1e30F, "2147483647"},
        {Type::MinutesAndSeconds, std::numeric_limits<float>::quiet_NaN(), "0:0"},
    };
    auto* label = add(engine::Label::create("", "", 20));
    for (const auto& [type, value, text] : cases) {
        auto* roll = MoveExTxtTime::create(0, 0, value);
        roll->setStrType(type);
        label->runAction(roll);
        runFrames(1);
        EXPECT_EQ(label->string(), text);
    }
}

TEST_F(OwnActions, ATriggerFiresOnceAndMayStopItsOwnAction) {
    auto* label = add(engine::Label::create("", "", 20));
    int slow = 0;
    int missed = 0;
    label->runAction(MoveExTxtTimeCallBack::create(
        10, 0.005F, 0, [&] { ++slow; }, 0));
    label->runAction(MoveExTxtTimeCallBack::create(
        10, 10, 0, [&] { ++missed; }, 5.5F));
    label->runAction(MoveExTxtTimeCallBack::create(
        10, 10, 0, [&] { label->removeFromParent(); }, 0));
    runFrames(11, 1);
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(missed, 0);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(OwnActions, VisibilityChangesOnlyAtTheEndButRemovalAlsoWhenCutShort) {
    Node* node = add(Node::create());
    node->runAction(VisibleAction::create(1, false));
    runSeconds(0.9F);
    EXPECT_TRUE(node->isVisible());
    runSeconds(0.2F);
    EXPECT_FALSE(node->isVisible());

    Node* child = Node::create();
    node->addChild(child);
    child->runAction(RemoveAction::create(5));
    node->runAction(RemoveAction::create(5));
    node->stopAllActions();
    EXPECT_TRUE(scene->children().empty());
    runFrames(1);
}

TEST_F(OwnActions, GravitySizeAndRotationFollowTheirFormulas) {
    Node* node = add(Node::create());
    node->setContentSize({10, 10});
    node->runAction(GravityAction::create(1, 100));
    node->runAction(SizeTo::create(0.2F, {30, 0}));
    node->runAction(AutoRotation::create());
    runFrames(2, 0.1F);
    EXPECT_FLOAT_EQ(node->position().y, -50);
    EXPECT_EQ(node->contentSize(), (engine::Size{20, 5}));
    EXPECT_NEAR(node->rotation(), 90, 0.1);
}

TEST_F(OwnActions, ATrailFollowsItsNodeAndClearsAway) {
    Node* field = add(Node::create());
    Node* comet = Node::create();
    field->addChild(comet);
    comet->setPosition({5, 6});
    scene->runAction(TrailAction::create(0.1F, picture("spark.png"), comet));

    runFrames(4);
    ASSERT_EQ(field->children().size(), 3U) << "one copy every other frame";
    EXPECT_EQ(field->children().back()->position(), (Point{5, 6}));
    runSeconds(0.4F);
    EXPECT_EQ(field->children().size(), 1U);
}
