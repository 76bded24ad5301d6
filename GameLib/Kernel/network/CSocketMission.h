// A short conversation with the plaza server: connect, ask, take the answer, close.
#pragma once

#include "GameLib/Kernel/network/ISocketEngine.h"
#include "GameLib/Platform/PFDefine/Record.h"
#include "GameLib/Platform/PFDefine/datastream.h"

#include <string>

/// The plaza server, as the script values name it.
std::string plazaAddress();
int plazaPort();

/// A server that has taken a request and never answers it fails the mission as a lost link would: the connection
/// closes, and the mission hears of an error with the code of a time limit.
class CSocketMission : public ISocketEngineSink {
public:
    /// In seconds of frame time, from the request, or from the last message of an answer that comes in parts.
    static constexpr float kReplyTimeLimit = 10;

    CSocketMission(const std::string& address, int port);
    CSocketMission(const CSocketMission&) = delete;
    CSocketMission& operator=(const CSocketMission&) = delete;
    ~CSocketMission() override;

    void setUrl(const char* address, int port);

    /// Connects; when connected already, acts as if the link had just come up.
    virtual bool start();
    virtual void stop();
    bool isAlive() const { return m_engine->isAlive(); }

    bool send(int mainCmd, int subCmd, const void* data, int size);
    bool send(int mainCmd, int subCmd, const datastream& stream) {
        return send(mainCmd, subCmd, stream.data(), static_cast<int>(stream.size()));
    }
    template <WireRecord T>
    bool send(int mainCmd, int subCmd, const T& record) {
        return send(mainCmd, subCmd, &record, sizeof record);
    }

protected:
    /// Starts the wait for an answer, or starts it again. stop() ends it, and so must the handler of an error.
    void awaitReply();
    void stopAwaiting();
    bool awaitsReply() const { return m_awaitsReply; }

private:
    void onNoReply();

    bool m_awaitsReply = false;
    ISocketEngine::Owner m_engine;
    char m_address[260]{};
    int m_port = 0;
};
