// The Java side behind a real virtual machine. Only the library's entry points include this.
#pragma once

#include "Engine/Java/JavaSide.h"

#include <jni.h>

#include <map>

namespace engine {

/// Null is the empty text. JNI's own "UTF-8" functions are of no use: they encode emoji in a way of their own.
std::string fromJavaString(JNIEnv* env, jstring text);

/// An exception thrown by a method is printed and goes no further.
class JniJavaSide : public JavaSide {
public:
    /// Call this while the library loads: a thread that native code started finds only the system's classes, so the
    /// application's bridge class is looked up here and kept.
    JniJavaSide(JavaVM* vm, const std::string& bridgeClassPath);

    JavaMethod findStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature) override;

private:
    jclass findClass(JNIEnv* env, const std::string& classPath);

    JavaVM* m_vm;
    std::map<std::string, jclass> m_classes; ///< Global references, which last as long as the process.
};

} // namespace engine
