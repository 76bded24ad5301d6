// All that the shared library exports: the hook that runs when it is loaded, and the native methods of `Native`.
#include "Classes/StartHook.h"
#include "Engine/Java/JniJavaSide.h"
#include "GameLib/GameNet/JniCallback.h"
#include "GameLib/GameNet/JniFun.h"

using engine::fromJavaString;

extern "C" {

// The JniJavaSide object is made first, so it exists by the time the delegate is constructed. The
// returned number tells the virtual machine which JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    new engine::JniJavaSide(vm, JniFun::kNativeClass);
    onLibraryLoaded();
    return JNI_VERSION_1_6;
}

// The virtual machine finds this function by its exported name, so renaming the Java method, its
// class or its package must be matched here. `text` is a local reference that ends with the call,
// so JniCallback is given the converted text instead.
JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_WxLoginGetAccessToken(JNIEnv* env, jclass, jstring text) {
    JniCallback::WxLoginGetAccessToken(fromJavaString(env, text));
}

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_WxLoginGetFailToken(JNIEnv* env, jclass, jstring text) {
    JniCallback::WxLoginGetFailToken(fromJavaString(env, text));
}

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_WxPayResp(JNIEnv* env, jclass, jstring text) {
    JniCallback::WxPayResp(fromJavaString(env, text));
}

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_HuiPayResp(JNIEnv* env, jclass, jstring text) {
    JniCallback::HuiPayResp(fromJavaString(env, text));
}

JNIEXPORT void JNICALL Java_com_lumo_mahjong_Native_GPSGetPos(JNIEnv* env, jclass, jstring text) {
    JniCallback::GPSGetPos(fromJavaString(env, text));
}

} // extern "C"
