/*
 * Turns the player's taps and voice clips into talk messages, which the table sends under the
 * local player's chair. Filling the panel writes each phrase and each emoticon's file name into
 * the user info of its button, and the handlers read them back from there, so one handler serves
 * all buttons of a kind. The state of a recording lives in the "TalkImagic" widget: its visibility
 * says that a clip is running, and its user info holds the ID of the timer that limits it.
 */
#include "GameLib/Game/Game/Mahjong/TalkPanel.h"

#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/GameNet/JniFun.h"

using engine::Node;
using engine::RefCounted;

namespace {

constexpr int kPhraseCount = 10;
constexpr int kEmoticonPages = 6;
constexpr int kEmoticonsPerPage = 8;
constexpr float kLongestClipSeconds = 5;

} // namespace

void TalkPanel::init() {
    if (m_table.widget("GameTalkList")) {
        fillPhrases();
        fillEmoticons();
    }
    m_table.bindButton("Button_TalkDefine", this, &TalkPanel::Button_TalkDefine);
    m_table.bindButton("Button_Send_TalkStr", this, &TalkPanel::Button_Send_TalkStr);
    // The button names recur on every page, so there are only eight to bind; the "File" entry
    // tells the pages apart.
    for (int i = 0; i < kEmoticonsPerPage; ++i)
        m_table.bindButton(utility::toString(m_names.emoticonButton, i), this, &TalkPanel::Button_BiaoQing);
}

void TalkPanel::fillPhrases() {
    ListViewEx* list = WidgetFun::getListViewWidget(&m_table, "GameTalkList");
    if (!list) return;
    // Emptied first, so that filling the list again does not double the phrases.
    list->removeAllItems();
    for (int i = 0; i < kPhraseCount; ++i) {
        const std::string phrase = utility::getScriptString(utility::toString("GameTalkTxt", i));
        Node* item = WidgetManager::createWidget(m_names.phraseTemplate, list);
        WidgetFun::setText(item, "TalkListItemTxt", phrase);
        WidgetFun::setWidgetUserInfo(item, "Button_TalkDefine", "Idex", i);
        WidgetFun::setWidgetUserInfo(item, "Button_TalkDefine", "Txt", phrase);
    }
    list->layOutItems();
}

void TalkPanel::fillEmoticons() {
    for (int page = 0; page < kEmoticonPages; ++page) {
        Node* pageNode = m_table.widget(utility::toString("BiaoQing", page));
        for (int i = 0; i < kEmoticonsPerPage; ++i) {
            Node* button = WidgetFun::getChildWidget(pageNode, utility::toString(m_names.emoticonButton, i));
            // Buttons are numbered afresh on each page, but images run on through all of them:
            // button 3 of page 2 gets image 2 * 8 + 3 = 19.
            const std::string file = utility::toString(m_names.emoticonImage, page * kEmoticonsPerPage + i, ".png");
            WidgetFun::setButtonImagic(button, file, true);
            WidgetFun::setWidgetUserInfo(button, "File", file);
        }
    }
}

int TalkPanel::localChair() const {
    return m_table.seatView(0).GetChairID();
}

bool TalkPanel::isRecording() const {
    return WidgetFun::isWidgetVisble(&m_table, "TalkImagic");
}

void TalkPanel::startRecording() {
    SoundFun::Instance()->PaseBackMusic();
    WidgetFun::setVisible(&m_table, "TalkImagic", true);
    JniFun::startSoundRecord();
    const auto* limit = TimeManager::Instance()->addCerterTimeCB(&TalkPanel::endButtonTalk, this, kLongestClipSeconds);
    // stopTimeLimit() needs this ID to remove the timer when the clip ends before the limit.
    WidgetFun::setWidgetUserInfo(&m_table, "TalkImagic", "TimeID", limit->id);
}

// Hiding the indicator also ends the recording state, since isRecording() looks at nothing else.
void TalkPanel::stopTimeLimit() {
    Node* indicator = m_table.widget("TalkImagic");
    TimeManager::Instance()->removeByID(mahjong::userInt(indicator, "TimeID"));
    WidgetFun::setVisible(indicator, false);
}

void TalkPanel::cancelRecording() {
    if (!isRecording()) return;
    stopTimeLimit();
    // The clip that this returns is dropped, which is the difference from endButtonTalk().
    JniFun::stopSoundRecord();
    SoundFun::Instance()->OnResumeBackMusic();
}

// Reached both from outside and from the time limit. Once a clip has been ended or cancelled, a
// further call finds the indicator hidden and sends nothing, though it still resumes the music.
void TalkPanel::endButtonTalk() {
    SoundFun::Instance()->OnResumeBackMusic();
    if (!isRecording()) return;
    stopTimeLimit();
    m_table.sendTalkFile(localChair(), JniFun::stopSoundRecord());
}

void TalkPanel::Button_TalkDefine(RefCounted*, WidgetUserInfo* info) {
    // Phrases count from 0 but their sounds from 1, so "Idex" 0 asks for sound "1" and 9 for "10".
    const std::string number = std::to_string(WidgetFun::getUserInfoInt(info, "Idex") + 1);
    const std::string sound = m_names.phraseSound(m_table.seatView(0).GetGender(), number);
    m_table.sendTalkDefine(localChair(), sound + ":" + WidgetFun::getUserInfoValue(info, "Txt"));
    WidgetFun::setVisible(&m_table, "GameTalkPlane", false);
}

void TalkPanel::Button_Send_TalkStr(RefCounted*, WidgetUserInfo*) {
    m_table.sendTalkString(localChair(), WidgetFun::getEditeText(&m_table, "GameTalkEdit"));
    WidgetFun::setVisible(&m_table, "GameTalkPlane", false);
    WidgetFun::setEditeText(&m_table, "GameTalkEdit", "");
}

void TalkPanel::Button_BiaoQing(RefCounted*, WidgetUserInfo* info) {
    m_table.sendTalkBiaoQing(localChair(), WidgetFun::getUserInfoValue(info, "File"));
    WidgetFun::setVisible(&m_table, "GameTalkPlane", false);
}
