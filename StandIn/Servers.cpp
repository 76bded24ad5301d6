#include "StandIn/Servers.h"

#include "StandIn/Room/Bots.h"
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
    : m_options(options), m_deployment(withFreshSecrets()), m_web(m_options.certificateFile),
      m_plaza(m_loop, m_deployment.cipher, m_state) {
    m_deployment.scriptValues = {{"address", kLoopback}, {"Port", m_plaza.port()}};
    m_web.describe(m_deployment);

    const std::vector<Account*> bots = addBots(m_state, m_web);
    for (const GameKind& game : m_options.games) {
        if (!game.idKey.empty()) m_deployment.scriptValues[game.idKey] = int{game.id};
        const auto serverId = static_cast<WORD>(m_roomServers.size() + 1);
        m_roomServers.push_back(
            std::make_unique<RoomServer>(Venue{m_loop, m_state, m_options, game, bots, serverId}, m_deployment.cipher));
    }
}

Servers::~Servers() = default;

} // namespace standin
