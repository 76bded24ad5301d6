#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/Deployment.h"
#include "GameLib/Platform/PFDefine/PacketHelper.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"

#include <algorithm>
#include <array>

namespace {

/// The texts of a change, in the order they are sent.
auto textsOf(const tagModifyIndividual& change) {
    return std::to_array<std::pair<WORD, std::span<const char>>>({
        {FIELD_GP_NICK_NAME, change.szNickName},
        {FIELD_GP_UNDER_WRITE, change.szUnderWrite},
        {FIELD_GP_TEXT2, change.szText2},
        {FIELD_GP_TEXT8, change.szText8},
        {FIELD_GP_TEXT6, change.szText6},
        {FIELD_GP_PHONE_NUMBER, change.szPhoneNumber},
        {FIELD_GP_TEXT4, change.szText4},
        {FIELD_GP_TEXT5, change.szText5},
        {FIELD_GP_TEXT9, change.szText9},
        {FIELD_GP_HEAD_HTTP, change.szHeadHttp},
        {FIELD_GP_CHANNEL, change.szUserChannel},
        {FIELD_GP_GPS, change.szUserGps},
    });
}

struct IndividualField {
    WORD type;
    WORD longest; ///< A longer field is skipped.
    std::string TAG_UserIndividual::*text;
};

constexpr std::array<IndividualField, 4> kIndividualFields{{
    {FIELD_GP_HEAD_HTTP, 256, &TAG_UserIndividual::strHeadHttp},
    {FIELD_GP_USER_IP, 32, &TAG_UserIndividual::strUserIP},
    {FIELD_GP_CHANNEL, 32, &TAG_UserIndividual::strChannel},
    {FIELD_GP_GPS, 32, &TAG_UserIndividual::strGps},
}};

/// Whether any text was taken.
bool readTexts(CRecvPacketHelper fields, TAG_UserIndividual& individual) {
    bool taken = false;
    while (auto field = fields.GetText()) {
        const auto known = std::ranges::find(kIndividualFields, field->type, &IndividualField::type);
        if (known == kIndividualFields.end() || field->size > known->longest) continue;
        individual.*known->text = std::move(field->text);
        taken = true;
    }
    return taken;
}

CGlobalUserInfo& ownUser() {
    return *CGlobalUserInfo::GetInstance();
}

void setUnlessEmpty(std::span<char> field, std::span<const char> source) {
    if (const std::string text = fieldText(source); !text.empty()) setFieldText(field, text);
}

void logHandler(const char* name) {
    engine::logInfo("CGPIndividualMission::%s\n", name);
}

} // namespace

CGPIndividualMission::CGPIndividualMission(const std::string& address, int port)
    : CCallMission("CGPIndividualMission", address, port) {
    addNetCall(std::bind_front(&CGPIndividualMission::onSubUserAccountInfo, this), SUB_GP_ACCOUNT_INFO);
    addNetCall(std::bind_front(&CGPIndividualMission::onSubUserIndividual, this), SUB_GP_USER_INDIVIDUAL);
    addNetCall(std::bind_front(&CGPIndividualMission::onSubSpreaderResoult, this), SUB_GP_SPREADER_RESULT);
    addNetCall(std::bind_front(&CGPIndividualMission::onSubOperateSuccess, this), SUB_GP_OPERATE_SUCCESS);
    addNetCall(std::bind_front(&CGPIndividualMission::onSubOperateFailure, this), SUB_GP_OPERATE_FAILURE);
}

void CGPIndividualMission::query(int userId) {
    request([this, userId] {
        m_mode = ModeIndividual;
        send(MDM_GP_SERVICE, SUB_GP_QUERY_INDIVIDUAL, CMD_GP_QueryUser{static_cast<DWORD>(userId)});
    });
}

void CGPIndividualMission::queryAccountInfo(int userId) {
    request([this, userId] {
        m_mode = ModeAccount;
        const CMD_GP_QueryUser query{userId < 0 ? ownUser().getUserID() : static_cast<DWORD>(userId)};
        send(MDM_GP_SERVICE, SUB_GP_ACCOUNT_INFO, query);
    });
}

template <std::size_t Size>
void CGPIndividualMission::modifyText(Mode mode, char (tagModifyIndividual::*field)[Size], const std::string& text) {
    request([this, mode, field, text] {
        tagModifyIndividual change{};
        // Read only now: a change of the gender that was queued earlier must not be undone.
        change.cbGender = ownUser().getGender();
        setFieldUtf8(change.*field, text);
        sendModifyInfo(mode, change);
    });
}

void CGPIndividualMission::modifyName(const std::string& name) {
    modifyText(ModeProfile, &tagModifyIndividual::szNickName, name);
}

void CGPIndividualMission::modifyGender(BYTE gender) {
    request([this, gender] {
        tagModifyIndividual change{};
        change.cbGender = gender;
        sendModifyInfo(ModeProfile, change);
    });
}

void CGPIndividualMission::modifyPhoneNumber(const std::string& number) {
    modifyText(ModeProfile, &tagModifyIndividual::szPhoneNumber, number);
}

void CGPIndividualMission::modifyUserGps(const std::string& location) {
    modifyText(ModeProfile, &tagModifyIndividual::szUserGps, location);
}

void CGPIndividualMission::modifyHeadHttp(const std::string& url) {
    modifyText(ModeHeadHttp, &tagModifyIndividual::szHeadHttp, url);
}

void CGPIndividualMission::modifyUserChannel(const std::string& channel) {
    modifyText(ModeChannel, &tagModifyIndividual::szUserChannel, channel);
}

void CGPIndividualMission::modifySpreader(const std::string& text) {
    request([this, text] {
        const auto parts = utility::split(text, ":");
        const bool forAnother = parts.size() == 2;

        CMD_GP_ModifySpreader change{};
        change.dwUserID = forAnother ? utility::parseUInt(parts[0]) : ownUser().getUserID();
        setFieldText(change.szPassword, forAnother ? Deployment::current().accountPassword : ownUser().getPassword());
        setFieldText(change.szSpreader, forAnother ? parts[1] : text);
        m_mode = ModeSpreader;
        send(MDM_GP_SERVICE, SUB_GP_MODIFY_SPREADER, change);
    });
}

void CGPIndividualMission::sendModifyInfo(Mode mode, const tagModifyIndividual& change) {
    m_mode = mode;
    m_change = change;

    CMD_GP_ModifyIndividual head{change.cbGender, ownUser().getUserID(), {}};
    setFieldText(head.szPassword, ownUser().getPassword());

    const auto texts = textsOf(change);
    std::array<BYTE, sizeof change + texts.size() * sizeof(tagDataDescribe)> buffer{};
    CSendPacketHelper fields(buffer.data(), buffer.size());
    for (const auto& [type, text] : texts)
        fields.AddPacket(fieldText(text), type);
    if (change.szNickName[0] != '\0') engine::logInfo("szNickName:%s \n", change.szNickName);
    if (change.szUnderWrite[0] != '\0') engine::logInfo("szUnderWrite:%s \n", change.szUnderWrite);

    datastream payload(&head, sizeof head);
    payload.pushValue(buffer.data(), fields.GetDataSize());
    send(MDM_GP_SERVICE, SUB_GP_MODIFY_INDIVIDUAL, payload);
}

void CGPIndividualMission::applyChange() const {
    tagGlobalUserData& user = *ownUser().GetGlobalUserData();
    user.cbGender = m_change.cbGender;
    setUnlessEmpty(user.szNickName, m_change.szNickName);
    setUnlessEmpty(user.szUnderWrite, m_change.szUnderWrite);
    setUnlessEmpty(user.szUserChannel, m_change.szUserChannel);

    tagIndividualUserData& individual = *ownUser().GetIndividualUserData();
    setUnlessEmpty(individual.szText2, m_change.szText2);
    setUnlessEmpty(individual.szText8, m_change.szText8);
    setUnlessEmpty(individual.szText6, m_change.szText6);
    setUnlessEmpty(individual.szPhoneNumber, m_change.szPhoneNumber);
    setUnlessEmpty(individual.szText4, m_change.szText4);
    setUnlessEmpty(individual.szText5, m_change.szText5);
}

void CGPIndividualMission::onSubUserAccountInfo(const void* data, int size) {
    logHandler(__func__);
    const auto info = readPrefix<CMD_GP_UserAccountInfo>(data, size);
    if (!info) return;

    if (info->dwUserID == ownUser().getUserID()) {
        ownUser().setAccount(*info, utility::a_u8(fieldText(info->szNickName)));
        setFieldText(ownUser().GetGlobalUserData()->szUserIP, fieldText(info->szUserIP));
        CGlobalUserInfo::upPlayerInfo();
    }
    if (m_sink) m_sink->onGPAccountInfo(&*info);
    stop();
}

void CGPIndividualMission::onSubUserIndividual(const void* data, int size) {
    logHandler(__func__);
    const auto head = readPrefix<CMD_GP_UserIndividual>(data, size);
    if (!head) return;

    TAG_UserIndividual individual;
    individual.dwUserID = head->dwUserID;
    individual.dwInfoValue1 = head->dwInfoValue1;
    individual.dwInfoValue2 = head->dwInfoValue2;
    const CRecvPacketHelper fields(static_cast<const BYTE*>(data) + sizeof *head,
                                   static_cast<WORD>(size - sizeof *head));
    const bool hasText = readTexts(fields, individual);

    if (individual.dwUserID == ownUser().getUserID()) {
        tagGlobalUserData& user = *ownUser().GetGlobalUserData();
        setUnlessEmpty(user.szUserIP, individual.strUserIP);
        setUnlessEmpty(user.szHeadHttp, individual.strHeadHttp);
        setUnlessEmpty(user.szUserChannel, individual.strChannel);
        CGlobalUserInfo::upPlayerInfo();
    }
    if (m_sink && hasText) m_sink->onGPAccountInfoHttpIP(&individual);
    if (m_sink) m_sink->onGPIndividualInfo(m_mode);
    stop();
}

void CGPIndividualMission::onSubSpreaderResoult(const void* data, int size) {
    logHandler(__func__);
    const auto head = readPrefix<CMD_GP_SpreaderResoult>(data, size);
    if (!head) return;

    if (m_sink) m_sink->onGPIndividualSuccess(m_mode, trailingText(data, size, sizeof *head).c_str());
    stop();
}

void CGPIndividualMission::onSubOperateSuccess(const void* data, int size) {
    logHandler(__func__);
    const auto result = readOperateResult(data, size);
    if (!result) return;

    const bool keptLocally = m_mode == ModeProfile || m_mode == ModeChannel;
    if (keptLocally) applyChange();
    if (keptLocally || m_mode == ModeSpreader) CGlobalUserInfo::upPlayerInfo();
    if (m_sink) m_sink->onGPIndividualSuccess(m_mode, result->szDescribeString.c_str());
    stop();
}

void CGPIndividualMission::onSubOperateFailure(const void* data, int size) {
    logHandler(__func__);
    const auto result = readOperateResult(data, size);
    if (!result) return;

    if (m_sink) m_sink->onGPIndividualFailure(m_mode, result->szDescribeString.c_str());
    stop();
}
