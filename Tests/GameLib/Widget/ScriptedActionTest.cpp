/*
 * Runs actions described in XML on a freshly built widget and checks its state during and after
 * them. Each test puts action elements into a template named Actor, creates it under the root and
 * steps frames, which starts the elements not marked as saved. Elements nested in a step run after
 * it, while saved ones wait to be called by name. Building again throws the former actor and its
 * templates away, so a returned reference holds no longer than that.
 */
#include "Engine/Nodes/ProgressTimer.h"
#include "Tests/Support/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ScriptedActionTest : public WidgetTest {
protected:
    /// A fresh widget at (100, 100) whose template holds the elements.
    Node& build(const std::string& elements, const std::string& type = "WidgetNode",
                const std::string& attributes = {}) {
        // The old actor and its template go first, so that the name Actor stands for the new one
        // in templates and lookups alike.
        root->removeAllChildren();
        WidgetManager::Instance()->clearWidgetSkin();
        // Spark is a spare template for the steps that create widgets. The position is set ahead
        // of the elements, so relative moves start from (100, 100).
        loadSkin("<WidgetNode Name='Spark'/><" + type + " Name='Actor' " + attributes +
                 "><Property Key='Pos' Value='100 100'/>" + elements + "</" + type + ">");
        return *WidgetManager::createWidget("Actor", root);
    }

    /// The same, a second and a few frames later.
    Node& play(const std::string& elements, const std::string& type = "WidgetNode",
               const std::string& attributes = {}) {
        Node& node = build(elements, type, attributes);
        // A step of one second needs a little more than that, as its first frame merely starts it.
        runSeconds(1.2F);
        return node;
    }
};

TEST_F(ScriptedActionTest, MovesPassThroughTheirMiddleAndReachTheirEnd) {
    struct Case {
        const char* step;
        Point middle;
        Point end;
    };
    // Moves start at (100, 100). DestX and DestY make one axis relative: x ends at 100 + 200 =
    // 300. With a speed, the time follows from the distance: (30, 40) is 50 long and takes a
    // second at 50; without one the widget jumps. The spline's points end at the first gap in
    // their numbers, so Pos4 is ignored after the missing Pos3. "Key:To" takes the value from the
    // widget's own user info.
    for (const auto& [step, middle, end] : std::initializer_list<Case>{
             {"<SetPos Pos='1 2'/>", {1, 2}, {1, 2}},
             {"<MoveTo Time='1' Pos='200 0'/>", {150, 50}, {200, 0}},
             {"<MoveTo Time='1' Pos='200 0' DestX='1'/>", {200, 50}, {300, 0}},
             {"<MoveTo Time='1' Pos='200 0' DestY='1'/>", {150, 100}, {200, 100}},
             {"<MoveBy Time='1' Pos='20 40'/>", {110, 120}, {120, 140}},
             {"<MoveToBySpd MoveSpd='50' Pos='130 140'/>", {115, 120}, {130, 140}},
             {"<MoveToBySpd Pos='130 140'/>", {130, 140}, {130, 140}},
             {"<BizerTo Time='1' Pos1='100 180' DestPos='180 100'/>", {110, 130}, {180, 100}},
             {"<BizerBy Time='1' Pos1='0 80' DestPos='80 0'/>", {125, 130}, {180, 100}},
             {"<SplineTo Time='1' Pos0='0 0' Pos1='10 50' Pos2='20 0' Pos4='9 9'/>", {10, 50}, {20, 0}},
             {"<UserInfo Key='To' Value='0 50'/><MoveTo Time='1' Pos='Key:To'/>", {50, 75}, {0, 50}},
         }) {
        SCOPED_TRACE(step);
        const Node& node = build(step);
        // One frame starts the step and thirty make up half a second. The next 31 leave one frame
        // to spare at the end.
        runFrames(31);
        EXPECT_LT((node.position() - middle).length(), 0.1);
        runFrames(31);
        EXPECT_LT((node.position() - end).length(), 0.1);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ScriptedActionTest, TheOtherStepsSetWhatTheyName) {
    EXPECT_EQ(play("<SetScale Scale='2'/>").scaleY(), 2);
    EXPECT_EQ(play("<ScaleTo Time='1' Scale='3'/>").scaleY(), 3);
    EXPECT_EQ(play("<SetSize Size='4 5'/>").contentSize(), (Size{4, 5}));
    EXPECT_EQ(play("<SizeTo Time='1' Size='4 5'/>").contentSize(), (Size{4, 5}));
    // 0.5 of 255 is 127.5 and is cut down to 127. The huge negative number has to be clamped
    // first, because converting a float outside an integer's range is undefined in C++.
    EXPECT_EQ(play("<SetAple Aple='0.5'/>").opacity(), 127);
    EXPECT_EQ(play("<ApleTo Time='1' Aple='-1e30'/>").opacity(), 0);
    // The inner step begins from what the outer one left: turning by 20 ends at 50, turning to 20
    // ends at 20.
    EXPECT_EQ(play("<SetRota Rota='30'><RotaBy Time='1' Rota='20'/></SetRota>").rotation(), 50);
    EXPECT_EQ(play("<SetRota Rota='30'><RotaTo Time='1' Rota='20'/></SetRota>").rotation(), 20);
    EXPECT_EQ(play("<SetOder Oder='7'/>").zOrder(), 7);
    EXPECT_FALSE(play("<SetVisible/>").isVisible());
    EXPECT_LT(play("<Gravity Time='1' Gravity='10'/>").position().y, 80);

    // The two steps run one after the other, 0.6 seconds together, and the second must leave the x
    // scale alone.
    const Node& stretched = play("<ScaleXTo Time='0.3' ScaleX='2'><ScaleYTo Time='0.3' ScaleY='3'/></ScaleXTo>");
    EXPECT_EQ((Point{stretched.scaleX(), stretched.scaleY()}), (Point{2, 3}));

    build("<SetProgress Percent='50'><ProgressTo Time='1' Percent='100'/></SetProgress>", "WidgetProgressTimer",
          "Texture='small.png'");
    // Halfway from 50 to 100 is 75. A frame adds less than one percent, so the tolerance covers
    // about one frame of delay.
    runFrames(32);
    EXPECT_NEAR(widget<ProgressTimer>("Actor").percentage(), 75, 1);

    play("<SetTxt Txt='1:0'/>", "WidgetTxt", "FontSize='20'");
    EXPECT_EQ(textOf("Actor"), "1:0");
    play("<RunAnim AnimName='small.png'/>", "WidgetAnimation");
    EXPECT_EQ(widget<Sprite>("Actor").imageName(), "small.png");
    // The new picture is shown at the old one's size: 16 / 64 = 0.25.
    EXPECT_EQ(play("<SetImage ImageFile='large.png'/>", "WidgetImagic", "TextureInfo='small.png'").scaleX(), 0.25);
    EXPECT_THAT(log.errors(), IsEmpty());

    play("<PlaySound SoundName='ding.mp3'/>");
    EXPECT_THAT(audio.effects(), ElementsAre(HasSubstr("ding.mp3")));
}

TEST_F(ScriptedActionTest, ChildrenStartTogetherWhenTheirStepEnds) {
    // Both children begin when the wait is over, not one after the other. SaveAction does not hold
    // back a step that is nested in a running one.
    const Node& node = build(R"(
        <WaiteTime Time="1"><MoveBy Time="1" Pos="100 0"/><ScaleTo Time="1" Scale="3" SaveAction="true"/></WaiteTime>)");
    runSeconds(1);
    EXPECT_EQ(node.position().x, 100);
    runSeconds(0.5F);
    // Half a second into the children, the move has covered 50 of 100 and the scale is halfway
    // from 1 to 3.
    EXPECT_NEAR(node.position().x, 150, 5);
    EXPECT_NEAR(node.scaleX(), 2, 0.1);
}

TEST_F(ScriptedActionTest, SavedActionsStartByNameBesideOrInPlaceOfOthers) {
    // Slow needs a full second before it changes the order, which leaves time to start or stop
    // something else. Nested has no SaveAction of its own but can still be called by its name.
    Node& node = play(R"(
        <EmptyAction Name="Slow" SaveAction="true"><WaiteTime Time="1"><SetOder Oder="1"/></WaiteTime></EmptyAction>
        <EmptyAction SaveAction="true"><SetScale Name="Nested" Scale="2"/></EmptyAction>
        <StopAllAction Name="Stop" SaveAction="true"><SetRota Rota="9"/></StopAllAction>)");
    EXPECT_EQ(node.zOrder(), 0);

    WidgetFun::CallAction(&node, "Slow");
    // runWidgetAction takes the place of what is running, so Slow never gets to set the order.
    WidgetFun::runWidgetAction(&node, "Nested");
    runSeconds(1.2F);
    EXPECT_EQ(node.scaleX(), 2);
    EXPECT_EQ(node.zOrder(), 0);

    WidgetFun::CallAction(&node, "Slow");
    // Stop cancels the waiting Slow, yet its own child still runs and sets the rotation.
    WidgetFun::CallAction(&node, "Stop");
    runSeconds(1.2F);
    EXPECT_EQ(node.rotation(), 9);
    EXPECT_EQ(node.zOrder(), 0);

    WidgetFun::CallAction(&node, "Slow");
    // CallAction starts Nested beside Slow, which therefore finishes this time.
    WidgetFun::CallAction(&node, "Nested");
    runSeconds(1.2F);
    EXPECT_EQ(node.zOrder(), 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ScriptedActionTest, CallActionLoopsAndReachesOtherWidgets) {
    // OtherActionName runs an action that the other widget owns, while SelfActionName lends it one
    // of the caller's. Lent therefore turns the child and leaves the actor at 0. Loop calls itself
    // again after each move of one unit, and a position above 105 shows that it went round more
    // than five times.
    const Node& node = play(R"(
        <WidgetNode Name="Child"><SetOder Name="Own" SaveAction="1" Oder="3"/></WidgetNode>
        <SetRota Name="Lent" SaveAction="1" Rota="5"/>
        <CallAction OtherNodeName="Child" OtherActionName="Own"/>
        <CallAction OtherNodeName="Child" SelfActionName="Lent"/>
        <MoveBy Name="Loop" Time="0.1" Pos="1 0"><EmptyAction><CallAction ActionParentName="Loop"/></EmptyAction></MoveBy>)");
    EXPECT_EQ(widget("Child").zOrder(), 3);
    EXPECT_EQ(widget("Child").rotation(), 5);
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_GT(node.position().x, 105);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ScriptedActionTest, AStepThatCannotRunIsOneFailedCheck) {
    for (const char* step : {
             "<SetRota Name='A' SaveAction='1' Rota='5'/><CallAction SelfActionName='A' OtherActionName='B'/>",
             "<CallAction OtherNodeName='Nobody' SelfActionName='A'/>",
             "<RemoveSelf ParentTag='77'/>",
             "<SetProgress Percent='1'/>",
             "<SplineTo Time='1'/>",
         }) {
        SCOPED_TRACE(step);
        // Clearing the log makes the count below belong to this step alone.
        log.clear();
        EXPECT_EQ(play(step).rotation(), 0);
        EXPECT_EQ(log.failedChecks(), 1);
    }
}

TEST_F(ScriptedActionTest, WidgetsAreCreatedAndRemoved) {
    const Node& actor = play("<CreateWidget WidgetName='Spark'/>");
    EXPECT_EQ(widget("Spark").parent(), &actor);

    // The actor removes itself while frames run, so a plain reference would dangle; the weak one
    // turns null. Spark hangs under the root and outlives it. Creating the unknown widget does not
    // stop the second step, and the removal does not wait for the nine seconds nested in it.
    const Weak<Node> removed = &build(R"(
        <CreateWidget WidgetName="Missing" RootNode="1"/>
        <CreateWidget WidgetName="Spark" RootNode="1" OffectPos="1 2"><RemoveSelf><WaiteTime Time="9"/></RemoveSelf></CreateWidget>)");
    runFrames(4);
    EXPECT_EQ(removed.get(), nullptr);
    EXPECT_EQ(widget("Spark").parent(), root);
    EXPECT_EQ(widget("Spark").position(), (Point{201, 202}));

    // The step sits in an inner widget but removes the ancestor whose tag is 7, here the actor,
    // and the root ends up empty.
    build("<Property Key='Tag' Value='7'/><WidgetNode><RemoveSelf ParentTag='7'/></WidgetNode>");
    runFrames(2);
    EXPECT_THAT(root->children(), IsEmpty());
}

TEST_F(ScriptedActionTest, CallButtonPassesNoRecordAndSurvivesItsHandlers) {
    std::vector<std::string> values;
    // The handler pulls away what the running call might rely on: the sender's place in the tree,
    // its record and the templates. It also registers a second handler under its own name while it
    // is running.
    WidgetManager::addButtonCB("Done", [&](RefCounted* sender, WidgetUserInfo*) {
        castNode<Node>(sender)->removeFromParent();
        castNode<Node>(sender)->setUserObject(nullptr);
        WidgetManager::Instance()->clearWidgetSkin();
        WidgetManager::addButtonCB("Done", [&](RefCounted*, WidgetUserInfo* info) {
            values.push_back(WidgetFun::getUserInfoValue(info, "K"));
        });
    });
    build("<UserInfo Key='K' Value='V'/><CallButton ButtonName='Done'><SetScale Scale='2'/></CallButton>");
    runFrames(3);
    // The single entry shows that the second handler ran once, and that the widget's K was not to
    // be had from the record it was given.
    EXPECT_THAT(values, ElementsAre("Not Find"));
}

} // namespace
