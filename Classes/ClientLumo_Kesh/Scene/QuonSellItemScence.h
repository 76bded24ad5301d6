// What agents do: hand room cards to another user and list those transfers. The chief agent also appoints agents.
// The panel asks for the user, for a transfer then for the number of cards, and last for a confirmation.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"
#include "GameLib/Platform/PFKernel/CGSellItemMission.h"

#include <string>

struct WidgetUserInfo;

class QuonSellItemScence final : public engine::Node,
                                 public TimeNode,
                                 public CGSellItemMissionSink,
                                 public IGPIndividualMissionSink,
                                 public YubSingleton<QuonSellItemScence> {
public:
    QuonSellItemScence();

    bool init() override;
    /// The list of transfers stays as it is.
    void hideAll();
    /// Shows the entry buttons that the user may press.
    void updataPlayerInfo();

    void onGPSellTimeResoult(int code, const std::string& text) override;
    void onGPBackSellOderList(const CMD_GP_BackSellOderList* list) override;
    void onGPSellAnswerLost() override;
    void onGPAccountInfo(const CMD_GP_UserAccountInfo* info) override;
    void onGPAccountInfoHttpIP(const TAG_UserIndividual* individual) override;
    void onGPIndividualSuccess(int mode, const char* text) override;
    void onGPIndividualFailure(int mode, const char* text) override;

private:
    using Sender = engine::RefCounted*;

    enum class SellMode { RoomCards, Agents };

    void bindButtons();
    void open(SellMode mode);
    void showPage(std::string_view name);
    void upUserIDTxt();
    void upScoreTxt();
    DWORD targetId() const;
    /// Asks for the target's profile and account. The account's arrival turns to the confirmation.
    void queryTarget();
    void setTargetSpreader(DWORD spreaderId);
    void CB_GetRecordList();

    void Button_SellItem(Sender, WidgetUserInfo*);
    void Button_DaiLi(Sender, WidgetUserInfo*);
    void Button_SellItemRecord(Sender, WidgetUserInfo*);

    void StepIDPlane_Button_JoinNum(Sender, WidgetUserInfo* info);
    void StepIDPlane_Button_JoinNumDel(Sender, WidgetUserInfo*);
    void StepIDPlane_Button_JoinNumReset(Sender, WidgetUserInfo*);
    void StepIDPlane_Button_Next(Sender, WidgetUserInfo*);

    void StepSocrePlane_Button_JoinNum(Sender, WidgetUserInfo* info);
    void StepSocrePlane_Button_JoinNumDel(Sender, WidgetUserInfo*);
    void StepSocrePlane_Button_JoinNumReset(Sender, WidgetUserInfo*);
    void StepSocrePlane_Button_Next(Sender, WidgetUserInfo*);

    void StepSurePlane_UP(Sender, WidgetUserInfo*);
    void StepSurePlane_Button_Sure(Sender, WidgetUserInfo*);
    void StepSurePlane_Button_SetDaiLi(Sender, WidgetUserInfo*);
    void StepSurePlane_Button_OutDaiLi(Sender, WidgetUserInfo*);

    CGSellItemMission m_kSellItemMission;
    CGPIndividualMission m_kIndividualMission;
    // The digits as they were typed.
    std::string m_szUserID;
    std::string m_szScore;
    SellMode m_nSellMode = SellMode::RoomCards;
    /// A sale's answer was lost, and the balance is asked for again to tell how it went.
    bool m_checksLostSale = false;
};
