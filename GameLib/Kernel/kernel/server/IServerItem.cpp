#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"

namespace {
// A plain pointer: a client that is never released must not be torn down at exit, after the sinks that it would call.
CServerItem* gServerItem = nullptr;
int gServerItemRefCount = 0;
} // namespace

IServerItem* IServerItem::create() {
    if (gServerItemRefCount++ == 0) gServerItem = new CServerItem;
    engine::logInfo("IServerItem::create ref:%d\n", gServerItemRefCount);
    return gServerItem;
}

void IServerItem::destory() {
    if (gServerItemRefCount > 0 && --gServerItemRefCount == 0) {
        delete gServerItem;
        gServerItem = nullptr;
    }
    engine::logInfo("IServerItem::destory ref:%d\n", gServerItemRefCount);
}

IServerItem* IServerItem::get() {
    return gServerItem;
}
