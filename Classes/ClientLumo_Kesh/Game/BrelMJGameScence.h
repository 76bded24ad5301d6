// The table of the Brel game, the one that the lobby leads to. It is built once and shown for each game and replay.
// Its sources are split by concern: _Net (messages), _Action (turns and offers), _JieSuan (the settlement of a hand),
// _Private (the room's panels) and _Record (replay).
#pragma once

#include "Classes/ClientLumo_Kesh/Game/BrelMJPlayer.h"
#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Game/Mahjong/HandTouchLayer.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Game/Mahjong/Replay.h"
#include "GameLib/Game/Game/Mahjong/SettingsPanel.h"
#include "GameLib/Game/Game/Mahjong/TalkPanel.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

// The option bits that only this table knows
inline constexpr int BrelMJ_OPTION_AUTO_DISCARD = 1; ///< The drawn card goes when the turn's time is up.
inline constexpr int BrelMJ_OPTION_AUTO_HU = 3;      ///< A win on offer is claimed after two seconds.
inline constexpr int BrelMJ_OPTION_MUST_HU = 6;      ///< A win on offer cannot be passed.

inline constexpr int BrelMJ_STATE_FREE = 0;
inline constexpr int BrelMJ_STATE_PLAYING = 3; ///< The player whose turn it is may discard.

using BrelMJTouchScence = HandTouchLayer;

class BrelMJGameScence final : public MahjongTable, public YubSingleton<BrelMJGameScence> {
public:
    static constexpr int kVariantHZ = 2;
    static constexpr int kVariantTHJ = 3;

    /// The variant chooses the layout files.
    BrelMJGameScence(int variant, DWORD options);
    /// What asking for the instance too early comes to: a failed check, and a table that is not built.
    BrelMJGameScence();

    bool init() override;
    bool isHZ() const { return variant() == kVariantHZ; }
    bool isTHJ() const { return variant() == kVariantTHJ; }

    /// Shows the empty table, for a game or a replay.
    void EnterScence();
    void HideAll();
    bool IsInGame() override;
    void OnGFGameClose(int /*reason*/) { ExitGame(); }
    /// Clears the table between hands.
    void defaultState();

    int getGameState() const { return m_gameState; }
    void setGameState(int state) { m_gameState = state; }
    int getPlayCount() const { return m_playCount; }
    void setPlayCount(int count) { m_playCount = count; }

    BrelMJPlayer& seatView(int viewIndex) const override { return *m_seats.at(static_cast<std::size_t>(viewIndex)); }
    /// Null for a chair that does not exist.
    BrelMJPlayer* getPlayerByChairID(int chair) const { return static_cast<BrelMJPlayer*>(seatOfChair(chair)); }

    /// False, with the table left, when the record is not of four players.
    bool StartRecord(datastream stream);

    /// Starts a chair's turn or, with a mask, its time to answer an offer.
    void setCurrentPlayer(int chair, DWORD actionMask, int card);
    /// Two throws of two dice: the high half now, the low half when the layout asks for the next.
    void showSaiZi(DWORD value);

    static std::string getStringHuRight(DWORD rights);
    static std::string getStringGang(int chair, BrelMJ::Melds melds);
    static void getGameRuleStr(std::vector<std::string>& texts, DWORD rules);
    static void pushGameRule(std::vector<std::string>& texts, DWORD rules, int bit, bool on);

    // From the room client

    bool OnEventSceneMessage(BYTE status, bool lookon, const void* data, int size) override;
    void OnEventUserStatus(GamePlayer* player) override;
    using MahjongTable::OnEventUserStatus;
    void onGPAccountInfoHttpIP(const TAG_UserIndividual* info) override;
    void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) override;
    void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) override;
    void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) override;

    bool ccTouchBegan(engine::Point location) override;
    void SendOutCard(engine::Node* card) override;

private:
    using Sender = engine::RefCounted*;

    BrelMJGameScence(DWORD variant, DWORD options, std::nullptr_t /*unbuilt*/);

    BrelMJPlayer& local() const { return seatView(0); }
    BrelMJPlayer* namedPlayer(int chair) const { return static_cast<BrelMJPlayer*>(namedSeat(chair)); }

    void buildLayout();
    void initButton();
    void initTouch();
    void initSetButton();
    void BrelMJButton_TalkBegin(Sender, WidgetUserInfo*);
    void BrelMJButton_TalkEnd(Sender, WidgetUserInfo*);

    // Messages

    void initNet();
    void OnPlayScence(const CMD_S_StatusPlay& play);
    void restoreTurn(const CMD_S_StatusPlay& play);
    void OnSubGameStart(const void* data, WORD size);
    void OnSubOutCard(const void* data, WORD size);
    void OnSubSendCard(const void* data, WORD size);
    void OnSubSendCard_CSGang(const void* data, WORD size);
    void OnSubOperateNotify(const void* data, WORD size);
    void OnSubOperateResult(const void* data, WORD size);
    void OnSubGameEnd(const void* data, WORD size);
    void OnSubTrustee(const void* data, WORD size);
    void OnSubUserChiHu(const void* data, WORD size);
    // The table shows nothing of these.
    void OnSubOutCardCSGang(const void* /*data*/, WORD /*size*/) {}
    void OnSubGangScore(const void* /*data*/, WORD /*size*/) {}
    void OnSubXiaoHu(const void* /*data*/, WORD /*size*/) {}
    void OnMasterHandCard(const void* /*data*/, WORD /*size*/) {}
    void OnMasterLeftCard(const void* /*data*/, WORD /*size*/) {}

    // What the live table and a replay do alike

    static bool showOperation(BrelMJPlayer& seat, BrelMJPlayer* provider, const CMD_S_OperateResult& result);
    static void showWin(BrelMJPlayer& winner, BrelMJPlayer* provider, BYTE card);
    void showHints();

    // Turns and offers

    /// The one discard of the local player's turn.
    void sendDiscard(BYTE card);
    void remmoveAutoAction();
    void removeWaringSound();
    void AutoCard();
    void HuPaiAutoAction();
    void OnPlayWaring();
    void AutoOutCSGangCard();

    void checkActionBtns(DWORD mask, int card);
    void checkActionBtn(bool show, std::string_view name, int card, engine::Point& position);
    static void setActionBtnCard(engine::Node* button, int card, std::string_view prefix);
    static void showChiCheckNode(engine::Node* panel, BYTE type, BYTE card, int count);
    void sendOperateCMD(DWORD code, int card);
    void sendKong(DWORD code);
    void sendSmallWin(DWORD code);

    void BrelMJButton_Ready(Sender, WidgetUserInfo*);
    void BrelMJButton_GuoAction(Sender, WidgetUserInfo* info);
    void BrelMJButton_ChiAction(Sender, WidgetUserInfo* info);
    void BrelMJButton_ChiCardList(Sender sender, WidgetUserInfo*);
    void BrelMJButton_PengAction(Sender, WidgetUserInfo*) { sendOperateCMD(BrelMJ_ACTION_PENG, 0); }
    void BrelMJButton_HuAction(Sender, WidgetUserInfo*) { sendOperateCMD(BrelMJ_ACTION_HU, 0); }
    void BrelMJButton_GangAction(Sender, WidgetUserInfo*) { sendKong(BrelMJ_ACTION_GANG); }
    void BrelMJButton_BuAction(Sender, WidgetUserInfo*) { sendKong(BrelMJ_ACTION_BU); }
    void BrelMJButton_GangCS(Sender, WidgetUserInfo*) { sendKong(BrelMJ_ACTION_CS_GANG); }
    void BrelMJButton_XiaoHuAction(Sender, WidgetUserInfo*) { sendSmallWin(BrelMJ_ACTION_XIAO_HU); }
    void BrelMJButton_QuXiaoTuoGuan(Sender, WidgetUserInfo*);
    void BrelMJButtonAction_ShowCard(Sender, WidgetUserInfo*);
    void BrelMJButtonAction_ShowNext(Sender, WidgetUserInfo*);

    // The settlement of a hand

    void showJieSuanInfo(const CMD_S_GameEnd* end);
    void fillJieSuanRow(engine::Node* row, const BrelMJPlayer& seat, const CMD_S_GameEnd& end) const;
    bool jieSuanIsPending();
    void BrelMJButton_JieSuanStart(Sender, WidgetUserInfo*);
    void BrelMJButton_JieSuanClose(Sender, WidgetUserInfo*);
    void BrelMJButton_JieSuanShare(Sender, WidgetUserInfo*) { Button_WeiXinImagic(nullptr, nullptr); }

    // The room's panels

    void initPrivate();
    void defaultPrivateState();
    void setPrivateInfo(const CMD_GF_Private_Room_Info* info);
    void Button_WeiXinFriend(Sender, WidgetUserInfo*) override;
    void Button_WeiXinImagic(Sender, WidgetUserInfo*);

    void playRecordAction(const BrelMJGameRecordOperateResult& action);

    std::array<std::unique_ptr<BrelMJPlayer>, MAX_PLAYER> m_seats;
    TalkPanel m_talk;
    SettingsPanel m_settings{*this};
    Replay m_replay{*this};
    BrelMJGameRecord m_record;
    CMD_GF_Private_Room_Info m_room;

    int m_gameState = BrelMJ_STATE_FREE;
    int m_bankerChair = 0;
    int m_currentChair = 0;
    int m_playCount = 0;
    CMD_C_CSGangOutCard m_kongDraw{}; ///< The two cards that go back after a two-card kong.
};
