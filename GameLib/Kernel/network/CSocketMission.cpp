/*
 * Owns one engine and puts a time limit on the answer to a request. awaitReply() sets a flag and a
 * timer; stopAwaiting() clears both, and if the timer runs out first, onNoReply() closes the link
 * and raises the same error event as a lost connection.
 */
#include "GameLib/Kernel/network/CSocketMission.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "GameLib/Game/Script/ScriptData.h"

namespace {

constexpr std::string_view kReplyTimer = "reply";

} // namespace

std::string plazaAddress() {
    return ScriptData<std::string>("address").Value();
}

int plazaPort() {
    return ScriptData<int>("Port").Value();
}

CSocketMission::CSocketMission(const std::string& address, int port) : m_engine(ISocketEngine::create()) {
    m_engine->setTCPValidate(false);
    m_engine->setSocketEngineSink(this);
    setUrl(address.c_str(), port);
}

CSocketMission::~CSocketMission() {
    // The timer's callback captures this object, so it must leave the scheduler first.
    stopAwaiting();
}

void CSocketMission::setUrl(const char* address, int port) {
    // A null address becomes empty text. A link that is already up is not moved; the values count
    // from the next connect.
    setFieldText(m_address, address ? address : "");
    m_port = port;
}

bool CSocketMission::start() {
    if (!isAlive()) return m_engine->connect(m_address, m_port);
    onEventTCPSocketLink();
    return true;
}

void CSocketMission::stop() {
    stopAwaiting();
    m_engine->disconnect();
}

void CSocketMission::awaitReply() {
    m_awaitsReply = true;
    engine::Scheduler::instance().scheduleOnce(std::string(kReplyTimer), this, kReplyTimeLimit,
                                               [this](float /*dt*/) { onNoReply(); });
}

void CSocketMission::stopAwaiting() {
    m_awaitsReply = false;
    engine::Scheduler::instance().unschedule(kReplyTimer, this);
}

void CSocketMission::onNoReply() {
    // A link that has failed meanwhile has said so already.
    if (!isAlive()) return stopAwaiting();
    engine::logInfo("No answer from %s:%d in %g s", m_address, m_port, static_cast<double>(kReplyTimeLimit));
    m_engine->disconnect();
    // The wait flag is still set here, which tells CCallMission that a sent request has failed.
    onEventTCPSocketError(kTimeLimitError);
}

bool CSocketMission::send(int mainCmd, int subCmd, const void* data, int size) {
    return m_engine->send(mainCmd, subCmd, data, size);
}
