#include "StandIn/Servers.h"

#include "StandIn/Secrets.h"

namespace standin {
namespace {

constexpr std::size_t kPasswordLength = 32;

Deployment withFreshSecrets() {
    Deployment deployment;
    deployment.cipher = randomCipher();
    deployment.accountPassword = randomToken(kPasswordLength);
    return deployment;
}

} // namespace

Servers::Servers(const Options& options)
    : m_options(options), m_deployment(withFreshSecrets()), m_plaza(m_loop, m_deployment.cipher, m_state) {
    m_deployment.scriptValues = {{"address", kLoopback}, {"Port", m_plaza.port()}};
    m_web.describe(m_deployment);
}

Servers::~Servers() = default;

} // namespace standin
