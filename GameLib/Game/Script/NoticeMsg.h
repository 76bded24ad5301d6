// The overlay for short messages: a banner from the top, a notice in the centre and a wait panel.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <string>

/// A new message replaces the one on display.
class NoticeMsg : public engine::Node, public YubSingleton<NoticeMsg> {
public:
    NoticeMsg();

    void ShowNoticeMsg(const std::string& text);
    void ShowNoticeMsgByScript(const std::string& key);

    void ShowTopMsg(const std::string& text);
    void ShowTopMsgByScript(const std::string& key);
    /// Each argument takes the place of the next "#" in the script text.
    void ShowTopMsgByScript(const std::string& key, const std::string& first);
    void ShowTopMsgByScript(const std::string& key, const std::string& first, const std::string& second);

    /// Shows the wait panel for that long.
    void showWait(float seconds);

private:
    static void ShowNoticeAction(engine::Node* node);
};
