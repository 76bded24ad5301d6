/*
 * Sends queued requests one at a time, with the link event doubling as the step that sends the
 * next one. That event takes the front call, starts the wait and runs it; the reply's handler then
 * calls stop(), which raises the event again or closes once the queue is empty.
 */
#include "GameLib/Kernel/network/CCallMission.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"

#include <algorithm>

CCallMission::CCallMission(std::string name, const std::string& address, int port)
    : CSocketMission(address, port), m_name(std::move(name)) {}

void CCallMission::addLinkCallFun(std::function<void()> call) {
    m_calls.push_back(std::make_unique<CallVoid>(std::move(call)));
}

void CCallMission::addNetCall(NetCall::Handler handler, int subCmd) {
    m_netCalls.push_back({subCmd, std::move(handler)});
}

void CCallMission::request(std::function<void()> call) {
    addLinkCallFun(std::move(call));
    start();
}

bool CCallMission::start() {
    // The base start() would raise the link event on a live link and so send a second request
    // before the first is answered.
    return isAlive() || CSocketMission::start();
}

void CCallMission::stop() {
    if (m_calls.empty())
        CSocketMission::stop();
    else
        onEventTCPSocketLink();
}

void CCallMission::onEventTCPSocketLink() {
    logEvent("onEventTCPSocketLink");
    if (m_calls.empty()) return;
    // Taken off the queue before it runs, so a call that clears the queue does not destroy itself.
    const auto call = std::move(m_calls.front());
    m_calls.pop_front();
    awaitReply();
    call->CallFun();
}

void CCallMission::onEventTCPSocketShut() {
    logEvent("onEventTCPSocketShut");
}

void CCallMission::onEventTCPSocketError(int /*code*/) {
    logEvent("onEventTCPSocketError");
    // A request that was sent or waited to be has failed. Those that wait go out with the next request.
    const bool requestFailed = awaitsReply() || !m_calls.empty();
    // Must follow the test above, since it clears the flag read there.
    stopAwaiting();
    if (m_failureSink && requestFailed) m_failureSink->onCallMissionFailed(m_name);
}

bool CCallMission::onEventTCPSocketRead(int mainCmd, int subCmd, const void* data, int size) {
    logEvent("onEventTCPSocketRead");
    // Only the sub command selects the handler; the main command just appears in the log.
    const auto found = std::ranges::find(m_netCalls, subCmd, &NetCall::subCmd);
    if (found == m_netCalls.end()) {
        engine::logWarning("%s: a reply of main command %d, sub %d, answers nothing that it asks; the link is closed",
                           m_name.c_str(), mainCmd, subCmd);
        return false;
    }
    found->handler(data, size);
    return true;
}

void CCallMission::logEvent(const char* event) const {
    utility::log("%s:%s", m_name.c_str(), event);
}
