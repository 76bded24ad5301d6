/*
 * Looks up static Java methods by name and wraps each as a callable that native code can run from
 * whichever thread it is on. Classes are found once and kept as global references, and a callable
 * holds the virtual machine, class and method it needs. Each call fetches the current thread's
 * environment, attaching the thread if necessary, converts text between UTF-8 and UTF-16, and
 * clears any Java exception before returning.
 */
#include "Engine/Java/JniJavaSide.h"

#include "Engine/Base/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000; ///< From here on a character takes two UTF-16 units.
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

bool isSurrogate(char32_t unit, char32_t kind) {
    // The ten low bits carry the payload and the rest tell the kind: 0xDE00 without them is
    // 0xDC00, a low surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

char32_t joinSurrogates(char32_t high, char32_t low) {
    return kFirstPaired + ((high & kSurrogateMask) << kSurrogateBits) + (low & kSurrogateMask);
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::u16string units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give 0xD83D, and its lower
            // ten, 0x200, give 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate + ((character - kFirstPaired) >> kSurrogateBits));
            // No subtraction is needed here, as 0x10000 has none of the ten low bits set.
            units += static_cast<char16_t>(kLowSurrogate + (character & kSurrogateMask));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

/// Makes a thread that native code started known to the virtual machine, until the thread ends.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : m_vm(vm) {
        // The desktop's headers declare the parameter as void**, Android's as JNIEnv**.
        attach(&JavaVM::AttachCurrentThread);
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    // Runs on the thread that was attached, because the only instance is thread-local.
    ~Attachment() { m_vm->DetachCurrentThread(); }

private:
    template <class Env>
    void attach(jint (JavaVM::*attachThread)(Env**, void*)) {
        Env* env = nullptr;
        (m_vm->*attachThread)(&env, nullptr);
    }

    JavaVM* m_vm;
};

/// Null when the virtual machine refuses the thread.
JNIEnv* environment(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // Made only for a thread found detached, so one that Java started is never detached from
        // here. Later calls on this thread find it attached and skip this branch.
        thread_local const Attachment attachment(vm);
        vm->GetEnv(&env, JNI_VERSION_1_6);
    }
    return static_cast<JNIEnv*>(env);
}

bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::string invoke(JNIEnv* env, jclass owner, jmethodID method, bool returnsText, const JavaArguments& arguments) {
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument))
            values.push_back({.l = toJavaString(env, *text)});
        else
            values.push_back({.i = std::get<int>(argument)});
        // NewString() can leave an exception pending, and JNI forbids most further calls until it
        // is cleared.
        if (threw(env)) return {};
    }

    jobject result = nullptr;
    if (returnsText)
        result = env->CallStaticObjectMethodA(owner, method, values.data());
    else
        env->CallStaticVoidMethodA(owner, method, values.data());
    // The result is read only once no exception is pending. A void method leaves it null, which
    // becomes the empty text.
    return threw(env) ? std::string() : fromJavaString(env, static_cast<jstring>(result));
}

} // namespace

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The second half is looked at only if there is one. The increment below consumes it, so a
        // pair yields one character.
        if (isSurrogate(unit, kHighSurrogate) && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate))
            characters += joinSurrogates(unit, units[++i]);
        else if (isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate))
            characters += kReplacementMark;
        else
            characters += unit;
    }
    return encodeUtf8(characters);
}

JniJavaSide::JniJavaSide(JavaVM* vm, const std::string& bridgeClassPath) : m_vm(vm) {
    if (JNIEnv* env = environment(vm)) findClass(env, bridgeClassPath);
}

jclass JniJavaSide::findClass(JNIEnv* env, const std::string& classPath) {
    // A failed lookup leaves a null entry, which makes the next call for this class try again.
    jclass& kept = m_classes[classPath];
    if (kept) return kept;
    jclass found = env->FindClass(classPath.c_str());
    if (threw(env)) return nullptr;
    // A local reference would be valid only on this thread and for a limited time; the global one
    // serves later calls from other threads.
    kept = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    return kept;
}

JavaMethod JniJavaSide::findStaticMethod(const std::string& classPath, const std::string& name,
                                         const std::string& signature) {
    JNIEnv* env = environment(m_vm);
    jclass owner = env ? findClass(env, classPath) : nullptr;
    if (!owner) return nullptr;
    jmethodID method = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    env->ExceptionClear(); // The caller reports a missing method.
    if (!method) return nullptr;

    const bool returnsText = signature.ends_with(")Ljava/lang/String;");
    // Captures no pointer to this object, so the callable does not depend on its lifetime.
    return [vm = m_vm, owner, method, returnsText](const JavaArguments& arguments) -> std::string {
        // A frame loop may never return to Java, which is what would free the local references.
        JNIEnv* caller = environment(vm);
        if (!caller) return {};
        // Room for one reference per argument and one for the result: two arguments ask for three.
        caller->PushLocalFrame(static_cast<jint>(arguments.size()) + 1);
        // When the push fails there is no frame to pop, hence the return before the call.
        if (threw(caller)) return {};
        std::string result = invoke(caller, owner, method, returnsText, arguments);
        // The text has been copied into a native string by now, so releasing the Java one is
        // harmless.
        caller->PopLocalFrame(nullptr);
        return result;
    };
}

} // namespace engine
