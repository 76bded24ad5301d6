/*
 * Turns a Deployment into indented JSON and passes the text to writePrivateFile(). configText()
 * sets the order and names of the keys, and JsonText keeps the outer object open between its
 * constructor and finish(). The text carries the account password and service keys as they are, so
 * it belongs in no log.
 */
#include "StandIn/ConfigWriter.h"

#include "GameLib/Platform/PFDefine/Text.h"
#include "StandIn/PrivateFile.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace standin {
namespace {

class JsonText {
public:
    JsonText() { m_writer.StartObject(); }

    void add(const std::string& key, const std::string& value) {
        m_writer.Key(key.c_str());
        m_writer.String(value.c_str());
    }
    void add(const std::string& key, std::int64_t value) {
        m_writer.Key(key.c_str());
        m_writer.Int64(value);
    }
    // The callback must add its members to this same object, since they land wherever the writer
    // stands.
    void addObject(const char* key, const auto& addMembers) {
        m_writer.Key(key);
        m_writer.StartObject();
        addMembers();
        m_writer.EndObject();
    }

    // Closes the outer object, so call it once and add nothing afterwards.
    std::string finish() {
        m_writer.EndObject();
        return std::string(m_buffer.GetString()) + '\n';
    }

private:
    // Declared before the writer, which refers to it and so must be built later and destroyed
    // sooner.
    rapidjson::StringBuffer m_buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> m_writer{m_buffer};
};

std::string configText(const Deployment& deployment) {
    JsonText json;
    json.addObject("script_values", [&] {
        for (const auto& entry : deployment.scriptValues) {
            // The type held by the variant picks the overload: text becomes a JSON string, an
            // integer a bare number.
            std::visit([&](const auto& value) { json.add(entry.first, value); }, entry.second);
        }
    });
    json.addObject("cipher", [&] {
        json.add("send_table", hexText(deployment.cipher.sendTable));
        json.add("receive_table", hexText(deployment.cipher.receiveTable));
        json.add("offset_step", deployment.cipher.offsetStep);
        json.add("multiplier", deployment.cipher.multiplier);
        json.add("addend", deployment.cipher.addend);
        json.add("mix", deployment.cipher.mix);
    });
    json.add("account_password", deployment.accountPassword);
    // With no CA file the key is left out altogether rather than written empty.
    if (!deployment.caFile.empty()) json.add("ca_file", deployment.caFile);
    json.addObject("wechat", [&] {
        json.add("oauth_host", deployment.weChat.oauthHost);
        json.add("pay_host", deployment.weChat.payHost);
        json.add("appid", deployment.weChat.appId);
        json.add("secret", deployment.weChat.secret);
    });
    json.add("heepay_host", deployment.heepayHost);
    json.addObject("account_service", [&] {
        json.add("url", deployment.accountService.url);
        json.add("appid", deployment.accountService.appId);
        json.add("appkey", deployment.accountService.appKey);
    });
    return json.finish();
}

} // namespace

void writeConfig(const Deployment& deployment, const std::filesystem::path& file) {
    // The text is complete before the writer is called, so a failure while building it leaves the
    // file untouched.
    writePrivateFile(file, configText(deployment));
}

} // namespace standin
