// The home screen's mission for uploading a head image. Head images come from WeChat, so nothing starts it.
#pragma once

#include "GameLib/Kernel/network/CSocketMission.h"

class CGPFaceMission : public CSocketMission {
public:
    using CSocketMission::CSocketMission;

    void onEventTCPSocketLink() override {}
    void onEventTCPSocketShut() override {}
    void onEventTCPSocketError(int /*code*/) override {}
    bool onEventTCPSocketRead(int /*mainCmd*/, int /*subCmd*/, const void* /*data*/, int /*size*/) override {
        return false;
    }
};
