// Linked beside the entry points into a second library, so that the Java test can play the main thread's part.
#include "Engine/Base/Scheduler.h"
#include "Engine/Java/JniJavaSide.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MissionWeiXin.h"
#include "GameLib/GameNet/PayMananger.h"

#include <thread>

namespace {

constexpr const char* kText = "红中🀄😀";

/// Arrives in the Java side's list of calls.
void report(const std::string& fact) {
    JniFun::shareTextWX(fact, -1);
}

struct ReportingSink : IWeiXinMissionSink {
    void onWxLoginFail(const std::string& reason) override { report(reason == kText ? "same text" : reason); }
};

void callEverything() {
    JniFun::longinWX("", kText);
    JniFun::shareImageWX("/shot.png", 1);
    JniFun::shareTextWX(std::string("a\0b\xFF", 4), 2);
    JniFun::shareUrlWX("https://host/", "title", "description", 3);
    JniFun::showWebView("https://host/page");
    JniFun::versionUpdate("throws", "notes", 4, 5);
    JniFun::startSoundRecord();
    report(JniFun::stopSoundRecord() == kText ? "same text" : "another text");
    JniFun::startWeiXinPay("wx|order");
    JniFun::startHuiPay("hui|order");
    JniFun::startGPS();
    report("null is \"" + JniFun::getGPSLocation() + '"');

    engine::JavaSide& java = *engine::JavaSide::current();
    report(java.findStaticMethod(JniFun::kNativeClass, "absent", "()V") ? "found" : "no such method");
    report(java.findStaticMethod(JniFun::kNativeClass, "showWebView", "(I)V") ? "found" : "no such signature");
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_prepare(JNIEnv* env, jclass, jstring resources) {
    static ReportingSink sink;
    MissionWeiXin::Instance()->setMissionSink(&sink);
    engine::Files::instance().addSearchFolder(engine::fromJavaString(env, resources));
    ScriptDataManager::getInterface()->setValue<std::string>("address", "127.0.0.1");
    ScriptDataManager::getInterface()->setValue("Port", 1);
}

/// From a thread that Java does not know, and whose class loader does not know `Native`.
JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_callEverything(JNIEnv*, jclass) {
    std::thread(callEverything).join();
}

/// Within one native call, which is what shows up local references that are not deleted.
JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_callOften(JNIEnv*, jclass, jint count) {
    for (jint i = 0; i < count; ++i)
        JniFun::shareUrlWX("url", "title", JniFun::stopSoundRecord(), i);
}

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_runFrame(JNIEnv*, jclass) {
    engine::Scheduler::instance().update(0);
}

JNIEXPORT jint JNICALL Java_com_lumo_mahjong_Native_servicesCreated(JNIEnv*, jclass) {
    return (PayMananger::pInstance() ? 1 : 0) + (UserInfo::pInstance() ? 1 : 0);
}

} // extern "C"
