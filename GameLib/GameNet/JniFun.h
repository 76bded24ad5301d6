// Calls into the Java side's bridge class `Native`. Main thread only. The answers arrive through JniCallback.
#pragma once

#include <string>

class JniFun {
public:
    static constexpr const char* kNativeClass = "com/lumo/mahjong/Native";

    /// Starts WeChat's authorisation.
    static void longinWX(const std::string& appId, const std::string& appSecret);
    static void shareImageWX(const std::string& path, int scene);
    static void shareTextWX(const std::string& text, int scene);
    static void shareUrlWX(const std::string& url, const std::string& title, const std::string& description, int scene);

    static void showWebView(const std::string& url);
    static void versionUpdate(const std::string& url, const std::string& description, int size, int mandatory);

    static void startSoundRecord();
    /// The path of the recorded AMR-NB clip; empty when there is none.
    static std::string stopSoundRecord();

    static void startWeiXinPay(const std::string& order);
    static void startHuiPay(const std::string& order);

    static void startGPS();
    /// "Error" when the Java side has no such method.
    static std::string getGPSLocation();
};
