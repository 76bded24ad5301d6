#include "GameLib/GameNet/JniFun.h"

#include "Engine/Base/Log.h"
#include "Engine/Java/JavaSide.h"

#include <ctime>
#include <optional>

namespace {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTextAndInt = "(Ljava/lang/String;I)V";
constexpr const char* kReturnsText = "()Ljava/lang/String;";

/// None when the method is missing.
std::optional<std::string> invoke(const char* name, const char* signature, const engine::JavaArguments& arguments) {
    engine::JavaSide* java = engine::JavaSide::current();
    const engine::JavaMethod method = java ? java->findStaticMethod(JniFun::kNativeClass, name, signature) : nullptr;
    if (method) return method(arguments);
    engine::logError("JniFun call %s error!", name);
    return std::nullopt;
}

std::optional<std::string> call(const char* name, const char* signature, const engine::JavaArguments& arguments = {}) {
    auto result = invoke(name, signature, arguments);
    if (result) engine::logInfo("JniFun call %s over!", name);
    return result;
}

} // namespace

void JniFun::longinWX(const std::string& appId, const std::string& appSecret) {
    call("LoginWX", "(Ljava/lang/String;Ljava/lang/String;)V", {appId, appSecret});
}

void JniFun::shareImageWX(const std::string& path, int scene) {
    call("ShareImageWX", kTakesTextAndInt, {path, scene});
}

void JniFun::shareTextWX(const std::string& text, int scene) {
    call("ShareTextWX", kTakesTextAndInt, {text, scene});
}

void JniFun::shareUrlWX(const std::string& url, const std::string& title, const std::string& description, int scene) {
    call("ShareUrlWX", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {url, title, description, scene});
}

void JniFun::showWebView(const std::string& url) {
    if (call("showWebView", kTakesText, {url})) engine::logInfo("JniFun call showWebView over!111");
}

void JniFun::versionUpdate(const std::string& url, const std::string& description, int size, int mandatory) {
    call("versionUpdate", "(Ljava/lang/String;Ljava/lang/String;II)V", {url, description, size, mandatory});
}

void JniFun::startSoundRecord() {
    call("startSoundRecord", kTakesText, {std::to_string(std::time(nullptr)) + ".wav"});
}

std::string JniFun::stopSoundRecord() {
    const auto path = invoke("stopSoundRecord", kReturnsText, {});
    if (!path) return {};
    engine::logInfo("JniFun call stopSoundRecord over :");
    engine::logInfo("%s", path->c_str());
    return *path;
}

void JniFun::startWeiXinPay(const std::string& order) {
    call("startWeiXinPay", kTakesText, {order});
}

void JniFun::startHuiPay(const std::string& order) {
    call("startHuiPay", kTakesText, {order});
}

void JniFun::startGPS() {
    call("startGPS", kReturnsText);
}

std::string JniFun::getGPSLocation() {
    return call("getGPSLocation", kReturnsText).value_or("Error");
}
