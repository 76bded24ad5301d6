// Fetches the public notices of the plaza server, each by its key.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"

class CGPublicNoticMissionSink {
public:
    virtual ~CGPublicNoticMissionSink() = default;

    /// With the code 0 the text is the notice. It is GBK, as it was received.
    virtual void onGPPublicNoticeResult(const std::string& /*key*/, int /*code*/, const char* /*text*/) {}
};

class CGPublicNoticMission : public CCallMission {
public:
    CGPublicNoticMission(const std::string& address, int port);

    void setMissionSink(CGPublicNoticMissionSink* sink) { m_sink = sink; }

    void PublicNotice(const std::string& key);

private:
    void Net_PublicNotice(const void* data, int size);

    std::string m_sentKey; ///< A reply does not repeat it.
    CGPublicNoticMissionSink* m_sink = nullptr;
};
