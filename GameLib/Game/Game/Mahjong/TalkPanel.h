// The sending side of table talk: the push-to-talk button, the preset phrases, the text field and the emoticons.
#pragma once

#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Game/Widget/ButtonHandler.h"

#include <string>
#include <string_view>

class MahjongTable;

class TalkPanel : public TimeNode {
public:
    /// What each game names differently.
    struct Names {
        std::string_view phraseTemplate;
        std::string_view emoticonButton; ///< Followed by its number on the page.
        std::string_view emoticonImage;  ///< Followed by its number and ".png".
        std::string (*phraseSound)(int gender, const std::string& number);
    };

    TalkPanel(MahjongTable& table, const Names& names) : m_table(table), m_names(names) {}

    /// Fills the phrases and the emoticons in, if the layout has them, and binds their buttons.
    void init();

    /// A recording runs for as long as "TalkImagic" is shown.
    bool isRecording() const;
    /// The clip is sent when endButtonTalk() is called, or after five seconds.
    void startRecording();
    void cancelRecording();
    void endButtonTalk();

private:
    void fillPhrases();
    void fillEmoticons();
    void stopTimeLimit();
    int localChair() const;

    void Button_TalkDefine(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_Send_TalkStr(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_BiaoQing(engine::RefCounted* sender, WidgetUserInfo* info);

    MahjongTable& m_table;
    const Names m_names;
};
