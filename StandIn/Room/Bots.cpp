/*
 * Creates an account for each entry of a fixed table and returns them in table order. The pointers
 * lead to the accounts that State handed out, so they hold only as long as State keeps those in
 * place.
 */
#include "StandIn/Room/Bots.h"

#include "StandIn/Web/WebServices.h"

namespace standin {
namespace {

struct Bot {
    const char* nickname;
    Sex sex;
    const char* address; ///< From the range that is reserved for examples.
    const char* location;
};

constexpr Bot kBots[] = {
    {"湘江老李", Sex::Man, "203.0.113.17", "28.2282:112.9388"},
    {"辣妹子", Sex::Woman, "203.0.113.58", "27.8274:113.1340"},
    {"杠上开花阿强", Sex::Man, "203.0.113.146", "29.3571:113.1289"},
};

} // namespace

std::vector<Account*> addBots(State& state, const WebServices& web) {
    std::vector<Account*> accounts;
    for (const Bot& bot : kBots) {
        Account& account = state.addBot(gbk(bot.nickname));
        account.gender = bot.sex == Sex::Man ? 1 : 0;
        account.address = bot.address;
        account.location = bot.location;
        // The size before push_back() is this bot's index: 0, 1, then 2.
        account.headUrl = web.headUrl(bot.sex, static_cast<unsigned>(accounts.size()));
        accounts.push_back(&account);
    }
    return accounts;
}

} // namespace standin
