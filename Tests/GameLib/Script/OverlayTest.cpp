// Both overlays, with the layouts that the client ships.
#include "Engine/Nodes/Sprite.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "Tests/Support/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The fixture is also the target of the popup's callbacks. They append to answers, so a test can
// check which button was reported, how often and in what order.
class OverlayTest : public WidgetTest {
public:
    void onYes(RefCounted* sender, WidgetUserInfo* info) {
        // The popup hands its callbacks neither a sender nor any info, so a callback must not
        // dereference them.
        EXPECT_TRUE(!sender && !info);
        answers.emplace_back("yes");
    }
    void onNo(RefCounted* /*sender*/, WidgetUserInfo* /*info*/) { answers.emplace_back("no"); }
    void askAgain(RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
        popup->showAccessPlane("really?", this, &OverlayTest::onYes, nullptr);
    }

protected:
    OverlayTest() {
        loadPackagedScripts();
        popup = add(PopScence::Instance());
        notice = add(NoticeMsg::Instance());
    }
    // Runs after each test body, so an error logged by an overlay fails the test even if its own
    // checks pass.
    ~OverlayTest() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    /// Waits for the panel to open, taps, and waits for what follows.
    void answer(std::string_view button) const {
        runSeconds(1);
        // A failed ASSERT leaves only this helper. The calling test goes on without the tap.
        ASSERT_TRUE(widget(button).isShown());
        tapWidget(button);
        runSeconds(1);
    }

    PopScence* popup = nullptr;
    NoticeMsg* notice = nullptr;
    std::vector<std::string> answers;
};

TEST_F(OverlayTest, ASecondBannerReplacesTheFirstAndGetsItsFullTime) {
    // Each # is a placeholder, filled in the order of the arguments.
    ScriptDataManager::getInterface()->setValue<std::string>("Greeting", "# and #");
    const Node& banner = widget("TopNoticeMsgBack");
    notice->ShowTopMsg("first");
    runSeconds(1);
    notice->ShowTopMsgByScript("Greeting", "you", "me");

    // This is 4.4 s after the first banner and 3.4 s after the second. A banner is gone 4.1 s
    // after it was shown, so a timer left over from the first would already have hidden this one.
    runSeconds(3.4F);
    EXPECT_EQ(textOf("TopMsg"), "you and me");
    EXPECT_TRUE(banner.isShown());
    EXPECT_NEAR(banner.worldBoundingBox().top(), 720, 0.1);

    runSeconds(0.7F);
    EXPECT_FALSE(banner.isVisible());
    EXPECT_NEAR(banner.position().y, 0, 0.1);
}

TEST_F(OverlayTest, TheNoticeAndTheWaitPanelGoAwayByThemselves) {
    notice->ShowNoticeMsg("hello");
    notice->showWait(1);
    // The later call sets the time: the panel is still up after 2 s, although the first call asked
    // for only 1 s.
    notice->showWait(3);

    runSeconds(2);
    // The notice writes its text into two labels, hence the doubled word.
    EXPECT_EQ(textOf("NoticeMsg1") + textOf("NoticeMsg2"), "hellohello");
    EXPECT_EQ(widget("NoticeMsgBack").opacity(), 255);
    EXPECT_TRUE(widget("WaitePlane").isShown());

    runSeconds(2.1F);
    for (const char* name : {"NoticeMsgBack", "NoticeMsg1", "NoticeMsg2", "WaitePlane"})
        EXPECT_FALSE(widget(name).isVisible()) << name;
}

TEST_F(OverlayTest, EachButtonClosesThePanelAndCallsTheLatestCallback) {
    popup->showAccessPlane("old", this, &OverlayTest::onNo, &OverlayTest::onYes);
    // Replaces the text and both callbacks while the first question is still opening. Had the old
    // pair survived, the tap below would record "no".
    popup->showAccessPlane("new", this, &OverlayTest::onYes, &OverlayTest::onNo);
    // Both panels contain a Button_PopAccess, so the panel's name has to come first.
    answer("ACPlane2:Button_PopAccess");
    EXPECT_EQ(textOf("AccessTxt"), "new");

    popup->showAccessPlane("two", this, &OverlayTest::onYes, &OverlayTest::onNo);
    answer("Button_PopCancel");
    // Leaving out the last callback selects ACPlane1, the panel with one button. An explicit
    // nullptr, as in the call for "none", still opens ACPlane2.
    popup->showAccessPlane("one", this, &OverlayTest::onYes);
    EXPECT_FALSE(widget("ACPlane2").isVisible());
    answer("ACPlane1:Button_PopAccess");
    popup->showAccessPlane("none", this, nullptr, nullptr);
    // With null callbacks the tap just closes the panel, so answers stays at three entries.
    answer("ACPlane2:Button_PopAccess");

    EXPECT_THAT(answers, ElementsAre("yes", "no", "yes"));
    EXPECT_FALSE(widget("AccessPlane").isVisible());
}

TEST_F(OverlayTest, ACallbackMayAskTheNextQuestion) {
    popup->showAccessPlane("leave?", this, &OverlayTest::askAgain, nullptr);
    // The callback opens the panel again while the first question is being closed. That closing
    // must not hide the new question, or the second answer finds no button.
    answer("ACPlane2:Button_PopAccess");
    answer("ACPlane2:Button_PopAccess");
    EXPECT_THAT(answers, ElementsAre("yes"));
}

TEST_F(OverlayTest, ThePlayerCardTakesThePlaceOfAQuestionThatIsStillOpening) {
    WidgetFun::setImagic(popup, "HeadImagic", "small.png", true);
    // Measured with the small picture in place. The card then loads another picture, which has to
    // be scaled to the same width.
    const float headWidth = widget("HeadImagic").boundingBox().size.width;
    popup->showAccessPlane("leave?", this, nullptr, nullptr);
    popup->showIPInfo("张三", "000042", "10.0.0.1", "");
    runSeconds(1);

    EXPECT_FALSE(widget("AccessPlane").isVisible());
    EXPECT_TRUE(widget("PopName").isShown());
    EXPECT_THAT((std::vector{textOf("PopName"), textOf("PopID"), textOf("PopIP")}),
                ElementsAre("张三", "000042", "10.0.0.1"));
    // The empty last argument makes the card show the default picture named in the scripts.
    EXPECT_EQ(widget<Sprite>("HeadImagic").imageName(), ScriptData<std::string>("LumoMJHeadImgic").Value());
    EXPECT_NEAR(widget("HeadImagic").boundingBox().size.width, headWidth, 0.01);
}

} // namespace
