// The plaza's public notices: the speaker line, the shop's title and the address that invitations link to.
#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "Engine/Action/Actions.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

using namespace engine;

namespace {

// The same keys serve for the request and for recognising the reply.
constexpr const char* kSpeakerNotice = "LUMO_KESH_NOTICE";
constexpr const char* kShopNotice = "QUON_SHOP_TXT";
constexpr const char* kDownloadNotice = "DownLoadHttp";

constexpr const char* kSpeakerColour = "255 255 255";
/// What stays free behind a line that has scrolled to its end.
constexpr float kEndMargin = 10;

// In seconds.
constexpr float kSlideTime = 0.5F;
constexpr float kReadingTime = 6;
constexpr float kScrollTime = 2;

/// Up into the strip, and up out of it. A line that does not fit scrolls to its end half-way.
Action* passThrough(Size strip, float lineWidth) {
    Action* const enter = act::moveTo(kSlideTime, {});
    // A line that fits takes 0.5 + 6 + 0.5 = 7 seconds. One exactly as wide as the strip is
    // already treated as too long.
    if (lineWidth < strip.width)
        return act::sequence({enter, act::delay(kReadingTime), act::moveTo(kSlideTime, {0, strip.height})});

    // Negative, as the line moves left. With a strip of 300 and a line of 500 it is 300 - 500 - 10
    // = -210, which puts the end of the line at 290, 10 short of the edge.
    const float end = strip.width - lineWidth - kEndMargin;
    // The reading time is split around the scroll: 0.5 + 3 + 2 + 3 + 0.5 = 9 seconds. The last
    // move keeps x at the end position, so the line leaves straight up.
    return act::sequence({enter, act::delay(kReadingTime / 2), act::moveTo(kScrollTime, {end, 0}),
                          act::delay(kReadingTime / 2), act::moveTo(kSlideTime, {end, strip.height})});
}

} // namespace

void LumoHomeScence::requestNotices() {
    for (const char* key : {kSpeakerNotice, kShopNotice, kDownloadNotice})
        m_noticeMission.PublicNotice(key);
}

void LumoHomeScence::onGPPublicNoticeResult(const std::string& key, int code, const char* text) {
    // After a failure, whatever was shown or stored before stays.
    if (code != 0) return;
    const std::string notice = utility::a_u8(text);
    if (key == kSpeakerNotice) {
        // "A|B" gives two lines. They replace the old list, and the first is shown at once, even
        // if an older line is still running.
        m_speakerLines = utility::split(notice, "|");
        NextSpeaker();
    } else if (key == kShopNotice) {
        WidgetFun::setText(this, "BuyShopTitle", notice);
    } else if (key == kDownloadNotice) {
        for (const char* shareUrlKey : {"WeiXinSharUrl", "LumoWeiXinSharUrl"})
            ScriptDataManager::getInterface()->setValue(shareUrlKey, notice);
    }
}

void LumoHomeScence::NextSpeaker() {
    if (m_speakerLines.empty()) return;
    // Rotates first and then shows the last entry: A, B, C becomes B, C, A and A is shown, next
    // time B. The list thus repeats without an index, and a single line follows itself.
    std::rotate(m_speakerLines.begin(), m_speakerLines.begin() + 1, m_speakerLines.end());
    showSysSpeakerTxt(m_speakerLines.back(), kSpeakerColour);
}

void LumoHomeScence::showSysSpeakerTxt(const std::string& text, const std::string& colour) {
    Node* const line = WidgetFun::getChildWidget(this, "SysSpeakerTxt");
    const Node* strip = WidgetFun::getChildWidget(this, "LayoutNode");
    // Without these widgets the cycle ends here, because the next line is only started by the
    // sequence below.
    if (!VERIFY(line && strip)) return;

    WidgetFun::setText(line, text);
    WidgetFun::setTextColor(line, colour);
    // Starts one strip height below the visible position, from where passThrough moves it up.
    line->setPosition({0, -strip->contentSize().height});
    // Ends a sequence that is still running. Its final call would otherwise start the next line in
    // the middle of this one.
    line->stopAllActions();
    line->setVisible(true);
    // The width is measured after the new text has been set, since it decides whether the line
    // scrolls. The call to NextSpeaker comes last and keeps the cycle going, also after a line
    // shown from elsewhere.
    line->runAction(act::sequence({passThrough(strip->contentSize(), line->contentSize().width),
                                   VisibleAction::create(0, false), act::call([this] { NextSpeaker(); })}));
}
