// The messages of private rooms. The private-room screen hears each of them before the game does.
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Kernel/kernel/server/IServerPrivateSink.h"
#include "GameLib/Platform/PFDefine/datastream.h"

// Decodes each private-room message into a local record and hands the sinks a pointer to it. The
// pointer is good only during the call, so a sink has to copy what it wants to keep. Info and
// creation go to the private-room sink alone; room info, dismissal and end go to the game as well.
// A missing sink is skipped and the message still counts as handled, as does an unknown sub.
bool CServerItem::OnSocketMainPrivate(int sub, const void* data, int size) {
    switch (sub) {
    case SUB_GR_PRIVATE_INFO: return OnSocketSubPrivateInfo(data, size);
    case SUB_GR_CREATE_PRIVATE_SUCESS: return OnSocketSubPrivateCreateSuceess(data, size);
    case SUB_GF_PRIVATE_ROOM_INFO: return OnSocketSubPrivateRoomInfo(data, size);
    case SUB_GR_PRIVATE_DISMISS: return OnSocketSubPrivateDismissInfo(data, size);
    case SUB_GF_PRIVATE_END: return OnSocketSubPrivateEnd(data, size);
    default: return true;
    }
}

bool CServerItem::OnSocketSubPrivateInfo(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubPrivateInfo\n");
    // This reader reports no failure, so the message is never refused for its size, unlike the
    // creation and dismissal messages.
    const auto info = readPadded<CMD_GR_Private_Info>(data, size);
    if (m_privateSink) m_privateSink->OnSocketSubPrivateInfo(&info);
    return true;
}

bool CServerItem::OnSocketSubPrivateCreateSuceess(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubPrivateCreateSuceess\n");
    const auto info = readExact<CMD_GR_Create_Private_Sucess>(data, size);
    if (!info) return false;
    if (m_privateSink) m_privateSink->OnSocketSubPrivateCreateSuceess(&*info);
    return true;
}

bool CServerItem::OnSocketSubPrivateRoomInfo(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubPrivateRoomInfo\n");
    const auto info = fromStream<CMD_GF_Private_Room_Info>(data, size);
    if (m_privateSink) m_privateSink->OnSocketSubPrivateRoomInfo(&info);
    // The game sink is tested only now because the call before may have closed the game and
    // cleared it.
    if (m_kernelSink) m_kernelSink->OnSocketSubPrivateRoomInfo(&info);
    return true;
}

bool CServerItem::OnSocketSubPrivateDismissInfo(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubPrivateDismissInfo\n");
    auto info = readExact<CMD_GF_Private_Dismiss_Info>(data, size);
    if (!info) return false;
    // Changes the record, so it has to run before either sink sees the counts.
    info->cutCounts();
    if (m_privateSink) m_privateSink->OnSocketSubPrivateDismissInfo(&*info);
    if (m_kernelSink) m_kernelSink->OnSocketSubPrivateDismissInfo(&*info);
    return true;
}

bool CServerItem::OnSocketSubPrivateEnd(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubPrivateEnd\n");
    const auto info = fromStream<CMD_GF_Private_End_Info>(data, size);
    if (m_privateSink) m_privateSink->OnSocketSubPrivateEnd(&info);
    // Both sinks get the same record, decoded once. As above, the game may be gone by now.
    if (m_kernelSink) m_kernelSink->OnSocketSubPrivateEnd(&info);
    return true;
}
