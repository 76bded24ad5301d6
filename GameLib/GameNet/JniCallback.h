// The Java side's five answers. Any thread may call them; the work is done in the main thread's next frame.
#pragma once

#include <string>

class JniCallback {
public:
    /// App id, app secret, code and grant type, joined by ":".
    static void WxLoginGetAccessToken(std::string authorisation);
    static void WxLoginGetFailToken(std::string reason);
    /// "0" means paid.
    static void WxPayResp(std::string code);
    /// "01" means paid.
    static void HuiPayResp(std::string code);
    static void GPSGetPos(std::string location);
};
