#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"

#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

CGPublicNoticMission::CGPublicNoticMission(const std::string& address, int port)
    : CCallMission("CGPublicNoticMission", address, port) {
    addNetCall(std::bind_front(&CGPublicNoticMission::Net_PublicNotice, this), SUB_GP_PUBLIC_NOTICE);
    addNetCall(std::bind_front(&CGPublicNoticMission::Net_PublicNotice, this), SUB_GP_OPERATE_FAILURE);
}

void CGPublicNoticMission::PublicNotice(const std::string& key) {
    request([this, key] {
        m_sentKey = key;
        CMD_GP_QueryNotice query{};
        setFieldText(query.szKey, key);
        send(MDM_GP_SERVICE, SUB_GP_QUERY_NOTICE, query);
    });
}

void CGPublicNoticMission::Net_PublicNotice(const void* data, int size) {
    const auto result = readOperateResult(data, size);
    if (!result) return;
    if (m_sink) m_sink->onGPPublicNoticeResult(m_sentKey, result->code, result->szDescribeString.c_str());
    stop();
}
