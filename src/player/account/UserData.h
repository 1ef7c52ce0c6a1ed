#pragma once
// The root of the signed-in player's data: one instance for the whole run, bound as
// a single instance of the application context ("Vek.Core.UserData"). Features read
// the own player's record through `Account`, which is made with it and never replaced.
//
//   auto user = injector.Get<UserData>();
//   hud.Show(user->Account.level, user->Account.gold);

#include "nationwar/status/NationWarStatus.h"
#include "player/account/AccountVO.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <cstdint>
#include <string>

namespace Vek::Core {

class UserData : public Module::CommonUI::IOwnAccount {
public:
    Module::Account::AccountVO Account;
    // Names of the servers the account plays on; empty when made and after Clear.
    std::string serverNames;
    // Days since the server opened; the activities overwrite it.
    int serverOpenDay = 20;
    // The player information has arrived (set by the account model).
    bool isAccountInfoInited = false;
    // The first quest list of a login has arrived (set by the quest manager).
    bool isGameInfoInited = false;
    // The server's level caps (confineOpen of the player information).
    std::uint32_t levelLimit = 0;
    // Caches of the coloured own name; Refresh forgets them.
    std::string htmlName;
    std::string factionHtmlName;

    // Forgets both cached names.
    void Refresh();
    // The nation war's status record; the union-war service writes it.
    Module::NationWar::NationWarStatus nationWarStatus;

    // Forgets the server names and returns the nation-war status to its initial values.
    void Clear();

    // The own name coloured for chat and lists; with `faction`, the faction's name
    // before it. Cached until Refresh.
    const std::string& PlayerHtmlName(bool faction);

    // Gold left after spending `amount` (64-bit: large counts do not wrap); when it
    // is negative the player is told there is not enough gold (system message 1).
    std::int64_t TrySpendGold(std::int64_t amount) const;

    // The server the own player is logged in to, as other players' records compare it.
    std::string ServerName() const override { return Account.serverName_; }
};

} // namespace Vek::Core
