#include "GameLib/Kernel/network/CSocketMission.h"

#include "GameLib/Game/Script/ScriptData.h"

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

void CSocketMission::setUrl(const char* address, int port) {
    setFieldText(m_address, address ? address : "");
    m_port = port;
}

bool CSocketMission::start() {
    if (!isAlive()) return m_engine->connect(m_address, m_port);
    onEventTCPSocketLink();
    return true;
}

void CSocketMission::stop() {
    m_engine->disconnect();
}

bool CSocketMission::send(int mainCmd, int subCmd, const void* data, int size) {
    return m_engine->send(mainCmd, subCmd, data, size);
}
