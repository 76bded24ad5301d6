// The table of the XZDD game: the players swap three cards, each gives up a suit, and play goes on after a win.
// Its sources are split by concern: _CB (restoring a hand), _Net (messages), _Button (turns and answers), _JieSuan (the
// settlement of a hand), _Touch, _Private (the room's panels), _Record (replay) and _Master.
#pragma once

#include "GameLib/Game/Game/Mahjong/HandTouchLayer.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Game/Mahjong/Replay.h"
#include "GameLib/Game/Game/Mahjong/SettingsPanel.h"
#include "GameLib/Game/Game/Mahjong/TalkPanel.h"
#include "GameLib/Game/Game/XZDD/XZDDPlayer.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

// The option bits that only this table knows
inline constexpr int XZDD_OPTION_WARN_NEARBY = 10;  ///< Players who are near another, or hide where they are, turn red.
inline constexpr int XZDD_OPTION_HIDE_AN_GANG = 11; ///< Another player's concealed kong shows no card.

enum XZDDGameState { XZDD_STATE_FREE, XZDD_STATE_START, XZDD_STATE_HUANPAI, XZDD_STATE_PLAYING };

using XDZZTouchScence = HandTouchLayer;

class XZDDGameScence final : public MahjongTable, public YubSingleton<XZDDGameScence> {
public:
    XZDDGameScence() : XZDDGameScence(0, 0) {}
    XZDDGameScence(int variant, DWORD optionMask);

    bool init() override;

    /// Shows the empty table, for a game or a replay.
    void EnterScence();
    void HideAll();
    bool IsInGame() override;
    void ExitGame() override;
    /// Clears the table between hands.
    void defaultState();

    XZDDGameState getGameState() const { return m_nGameState; }
    /// 0 or 1; anything else is refused.
    void setGameType(int type);
    int getGameType() const { return m_iGameType; }
    int getPlayCount() const { return m_iPlayCount; }
    void setPlayCount(int count) { m_iPlayCount = count; }

    /// The variant with a wild card, and whether seven pairs win in it; they always win in the other.
    bool isDaoDaoHu() const { return hasRule(XZDD_RULE_DAO_DAO_HU); }
    bool isHuQiDui() const { return hasRule(XZDD_RULE_QI_DUI); }
    int getLocalQueColor() const { return m_pLocal->getQueColor(); }

    XZDDPlayer& seatView(int viewIndex) const override { return *m_pPlayer.at(static_cast<std::size_t>(viewIndex)); }
    /// Null for a chair that does not exist.
    XZDDPlayer* getPlayerByChairID(int chair) const { return static_cast<XZDDPlayer*>(seatOfChair(chair)); }
    /// Fills the player card from a seat view.
    void showRoomUserInfo(int viewIndex);

    /// False, with the table left, when the record is not of four players.
    bool StartRecord(datastream stream);

    // The clock and the dice

    /// Starts a chair's turn or, with a mask, its time to answer an offer.
    void setCurrentPlayer(int chair, int actionMask, int actionCard);
    void showClock(int seconds, bool show);
    /// Counts a label down, and calls back once when it passes the trigger.
    void showClockTimeCallBack(std::string_view widgetName, int seconds, std::function<void()> callback, float trigger);
    void killClock(std::string_view widgetName);
    void showSaiZi(unsigned value);
    void showSaiZi_HuanPai(WORD value);

    static std::string getStringHuRight(DWORD rights, int genCount);
    static std::string getStringGang(int chair, XZDD::Melds melds);
    static void pushGameRule(std::vector<std::string>& texts, DWORD rules, int bit, bool show);

    // From the room client

    bool OnEventSceneMessage(BYTE status, bool lookon, const void* data, int size) override;
    void OnEventUserStatus(GamePlayer* /*player*/) override { upSelfFreeReadState(); }
    using MahjongTable::OnEventUserStatus;
    void OnGameServerItem(CGameServerItem* server) override;
    void onGPAccountInfoHttpIP(const TAG_UserIndividual* info) override;
    void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) override;
    void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) override;
    void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) override;

    bool ccTouchBegan(engine::Point location) override;
    void SendOutCard(engine::Node* pCard) override;

    /// For six check boxes that ask for a number of bird cards. The table binds none to it.
    void MasterZhaNiao(engine::RefCounted* sender, WidgetUserInfo* info);
    /// This game has one dialect only, so a choice of dialect changes nothing.
    void LumoMJ_Button_Hua(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {}

private:
    using Sender = engine::RefCounted*;

    /// How long the table waits before it plays for a local player who has won.
    static constexpr float kAutoPlaySeconds = 3;

    bool hasRule(DWORD rule) const { return (m_kPrivateRoomInfo.dwGameRuleMask & rule) != 0; }
    XZDDPlayer* namedPlayer(int chair) const { return static_cast<XZDDPlayer*>(namedSeat(chair)); }
    void showBanker();
    void showHints();
    /// The server waits for the local player's own move: a discard, or an answer to an offer.
    void awaitOwnMove() { m_bAwaitsOwnMove = true; }
    /// The server has made the local player's move. When the table sent none, his time ran out and the server played
    /// for him, which he is told.
    void noteOwnMove();
    /// The ready area offers the first hand at the table, or the next one once a hand has ended.
    void offerReady(bool nextHand);
    void colourNamesByDistance();

    void initTouch();
    void onHuanPaiTouchEvent(engine::Point location);
    void initSetButton();

    // Restoring a hand

    void OnFreeScence(const void* data, std::size_t size);
    void OnPlayScence(const void* data, std::size_t size);
    void OnHuanPaiScence(const void* data, std::size_t size);
    void OnXuanQueScence(const void* data, std::size_t size);
    void restoreSeat(int chair, const XZDD_CMD_S_StatusPlay& play);
    void restoreTurn(const XZDD_CMD_S_StatusPlay& play);
    void restoreDeal(const XZDD_CMD_S_StateHuanPai& deal);

    // Messages

    void initNet();
    void OnSubGameStart(const void* data, WORD size);
    void OnSubOutCard(const void* data, WORD size);
    void OnSubSendCard(const void* data, WORD size);
    void OnSubOperateNotify(const void* data, WORD size);
    void OnSubOperateResult(const void* data, WORD size);
    void OnSubUserChiHu(const void* data, WORD size);
    void OnSubGangScore(const void* data, WORD size);
    void OnSubTrustee(const void* /*data*/, WORD /*size*/) {}
    void OnSubHuanPaiNotice(const void* /*data*/, WORD /*size*/) { showHuanPai(); }
    void OnSubHuanPai(const void* data, WORD size);
    void OnSubHuanPaiChengDu(const void* data, WORD size);
    void OnSubXuanQueNotice(const void* data, WORD size);
    void OnSubXuanQue(const void* data, WORD size);

    /// For the live table and a replay alike.
    static void showWin(XZDDPlayer& winner, XZDDPlayer& provider, BYTE card);
    void showPayments(const std::vector<SCORE>& byChair);
    void showHuanPai();
    /// Gives the local hand, once a swap has laid it out anew, the tints of the moment: a swap by dice lands only as
    /// its dice come to rest, which may be during the choice of the missing suit or after the first draw.
    void tintAfterSwap();
    void DoXuanQueNotice();
    void XuanQueTimeOut();

    // Answers

    void initButton();
    void showActionRow(int actionMask, int card);
    void sendOperation(BYTE code, BYTE card);
    void sendDiscard(BYTE card);
    void chooseMissingSuit(BYTE colour);
    void answerLater(BYTE actionMask);
    void discardLater(BYTE card);
    void OnAutoOperate(int actionMask);
    void OnAutoOutCard(int card);
    void remmoveAutoAction();

    void XZDDButton_Ready(Sender, WidgetUserInfo*);
    void XZDDButton_OnceAgain(Sender, WidgetUserInfo*) { XZDDButton_Ready(nullptr, nullptr); }
    void XZDDButton_GuoAction(Sender, WidgetUserInfo*);
    void XZDDButton_GangAction(Sender, WidgetUserInfo*);
    void XZDDButton_PengAction(Sender, WidgetUserInfo*) { sendOperation(XZDD_ACTION_PENG, notifiedCard()); }
    void XZDDButton_HuAction(Sender, WidgetUserInfo*) { sendOperation(XZDD_ACTION_HU, 0); }
    void XZDDButton_ReChoice(Sender, WidgetUserInfo*);
    void XZDDButton_OkChoice(Sender, WidgetUserInfo*);
    void XZDDButton_QueWan(Sender, WidgetUserInfo*) { chooseMissingSuit(CARD_COLOR_WAN); }
    void XZDDButton_QueTong(Sender, WidgetUserInfo*) { chooseMissingSuit(CARD_COLOR_TONG); }
    void XZDDButton_QueTiao(Sender, WidgetUserInfo*) { chooseMissingSuit(CARD_COLOR_TIAO); }
    void XZDDButton_Set(Sender, WidgetUserInfo*);
    void XZDDButton_RoomHead(Sender sender, WidgetUserInfo*);
    void XZDDButton_TalkBegin(Sender, WidgetUserInfo*);
    void XZDDButton_TalkEnd(Sender, WidgetUserInfo*) { m_talk.endButtonTalk(); }
    // Run by the layout's scripted actions
    void XZDDButtonAction_ShowCard(Sender, WidgetUserInfo*);
    void XZDDButtonAction_ShowNext(Sender, WidgetUserInfo*);
    void XZDDButtonAction_HuanPaiChengDu(Sender, WidgetUserInfo*);

    // The settlement of a hand

    /// Each player's lines of the settlement show a bar once they run beyond their list.
    void initJieSuan();
    void OnSubGameEnd(const void* data, WORD size);
    void showJieSuanInfo(const XZDD_AllEndInfo* end);
    void setGameResoultPlayerInfo(const XZDD_AllEndInfo* end, const XZDDPlayer* seat, engine::Node* list);
    static void setGameResoultStateInfo(engine::Node* row, const std::string& name, const std::string& description,
                                        int amount);
    void XZDDButton_JieSuanStart(Sender, WidgetUserInfo*);
    void XZDDButton_JieSuanClose(Sender, WidgetUserInfo*);
    void XZDDButton_JieSuanShare(Sender, WidgetUserInfo*) { XZDDButton_WeiXinImagic(nullptr, nullptr); }

    // The room's panels

    void initPrivate();
    void defaultPrivateState();
    void setPrivateInfo(const CMD_GF_Private_Room_Info* info);
    std::vector<std::string> ruleTexts(int lastBit) const;
    void XZDDButton_WeiXinFriend(Sender, WidgetUserInfo*);
    void XZDDButton_WeiXinImagic(Sender, WidgetUserInfo*);
    void onWeiXinImagicCaptured(bool saved, const std::string& path);
    void Button_PrivateReturnHome(Sender, WidgetUserInfo*);

    void defaultRecordState();
    void playRecordAction(const XZDDGameRecordOperateResult& action);

    // The master panel

    bool actsAsMaster();
    void updateUserRight();
    void initMaster();
    void showMater();
    void defaultMaster(bool reset);
    void setMasterCheakCard(BYTE card);
    void showAllHands(bool faceUp);
    void LumoMJButton_Master(Sender, WidgetUserInfo*);
    void Button_MasterClose(Sender, WidgetUserInfo*);
    void QeltMJ_MASTER_LEFTCARD(Sender, WidgetUserInfo* info);
    void OnMasterHandCard(const void* data, WORD size);
    void OnMasterLeftCard(const void* data, WORD size);

    std::array<std::unique_ptr<XZDDPlayer>, MAX_PLAYER> m_pPlayer;
    XZDDPlayer* m_pLocal = nullptr;
    TalkPanel m_talk;
    SettingsPanel m_settings{*this};
    Replay m_replay{*this};
    XZDDGameRecord m_kGameRecord;
    CMD_GF_Private_Room_Info m_kPrivateRoomInfo;

    XZDDGameState m_nGameState = XZDD_STATE_FREE;
    int m_iBankerUser = 0;
    int m_iCurrentUser = 0;
    WORD m_wResumeUser = 0;  ///< Who plays on when the last offer is passed.
    int m_iXuanQueTime = 0;  ///< Seconds to choose the missing suit.
    bool m_bQueSent = false; ///< The local player's choice of the missing suit has gone, for the choice open now.
    int m_iPlayCount = 0;
    int m_iGameType = 1;
    bool m_bAwaitsOwnMove = false; ///< Until the table sends the move, or the server makes it.
};
