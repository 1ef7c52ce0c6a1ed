// The default answers of the development game and chat servers.

#include "tools/devserver/game/AccessoryDesk.h"
#include "tools/devserver/game/ActivityDesk.h"
#include "tools/devserver/game/ArenaDesk.h"
#include "tools/devserver/game/AwakeDesk.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/CartDesk.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/DungeonDesk.h"
#include "tools/devserver/game/EventDesk.h"
#include "tools/devserver/game/FireworkDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/GemBossDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/GuildClashDesk.h"
#include "tools/devserver/game/GuildTrialDesk.h"
#include "tools/devserver/game/GuildWarDesk.h"
#include "tools/devserver/game/HeroArmyDesk.h"
#include "tools/devserver/game/HeroGrowthDesk.h"
#include "tools/devserver/game/HomeCity.h"
#include "tools/devserver/game/HorseFarm.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/LegendDesk.h"
#include "tools/devserver/game/LordDesk.h"
#include "tools/devserver/game/MerchantDesk.h"
#include "tools/devserver/game/NationWarDesk.h"
#include "tools/devserver/game/NationWarTaskDesk.h"
#include "tools/devserver/game/NobilityDesk.h"
#include "tools/devserver/game/PlayerBookDesk.h"
#include "tools/devserver/game/PveBossDesk.h"
#include "tools/devserver/game/RaceDesk.h"
#include "tools/devserver/game/RankDesk.h"
#include "tools/devserver/game/SealDesk.h"
#include "tools/devserver/game/SiegeDesk.h"
#include "tools/devserver/game/SnatchDesk.h"
#include "tools/devserver/game/StoreDesk.h"
#include "tools/devserver/game/TemperDesk.h"
#include "tools/devserver/game/TimedActivityDesk.h"
#include "tools/devserver/game/TournamentDesk.h"
#include "tools/devserver/game/TournamentExDesk.h"
#include "tools/devserver/game/TowerDesk.h"
#include "tools/devserver/game/TrialDesk.h"
#include "tools/devserver/game/TrionesDesk.h"

#include "proto/C_Core_OnPause_0x12.h"
#include "proto/C_Core_Ping2_0x14.h"
#include "proto/C_Core_Ping_0x13.h"
#include "proto/C_GM_GameCommand_0x40.h"
#include "proto/C_HeroFight_OpenReplay_0x1027.h"
#include "proto/C_Library_Travel_0x1001.h"
#include "proto/C_Mail_List_0x200.h"
#include "proto/C_Mail_Send_0x202.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/C_Manor_Collect_0x153.h"
#include "proto/C_Manor_InstantUpLevel_0x154.h"
#include "proto/C_Manor_UpLevel_0x152.h"
#include "proto/C_Player_ChangeFaction_0x25.h"
#include "proto/C_Player_GuideStep_0x24.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/C_User_ReLogin_0x03.h"
#include "proto/C_User_Register_0x02.h"
#include "proto/Codec.h"
#include "proto/MailData.h"
#include "proto/R_User_AudioInfo_0x8007.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_JoinGroup_0x8001.h"
#include "proto/R_User_LoginInfo_0x800A.h"
#include "proto/R_User_PersonalMsg_0x8004.h"
#include "proto/S_Core_Ping2_0x14.h"
#include "proto/S_Core_Ping_0x13.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_HeroFight_OpenReplayRes_0x1027.h"
#include "proto/S_Library_LoginInfo_0x1000.h"
#include "proto/S_Library_Travel_0x1001.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Mail_Send_0x202.h"
#include "proto/S_Mail_Take_0x201.h"
#include "proto/S_Player_ChangeFactionRes_0x25.h"
#include "proto/S_Player_DailyUpdate_0x29.h"
#include "proto/S_Player_GuideStep_0x24.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_System_SysNotOpen_0x43.h"
#include "proto/S_User_Kick_0x04.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_ReLogin_0x03.h"
#include "proto/S_User_Register_0x02.h"
#include "proto/T_User_AudioInfo_0x8007.h"
#include "proto/T_User_ChannelMsg_0x8002.h"
#include "proto/T_User_ChannelReturn_0x8003.h"
#include "proto/T_User_JoinGroup_0x8001.h"
#include "proto/T_User_LoginInfo_0x800A.h"
#include "proto/T_User_Login_0x8000.h"
#include "proto/T_User_PersonalMsg_0x8004.h"
#include "proto/T_User_PersonalReturn_0x8005.h"
#include "tools/devserver/game/GmDesk.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vek::DevServer {

namespace PB = Core::PB;

// The lord's information, the guild war desk and the guild clash's home all take their server name
// from here, so the three agree. A name written out in one of those places instead would let them
// drift apart.
constexpr const char* kServerName = "Development 1";

// The state behind the game server's handlers: who is signed in, the check numbers, the scripted
// login results and the desks that answer requests. Members are built in the order they are
// declared, and many desks are handed an earlier one (`items`, `guilds`, `battles`), so a desk has
// to stand below whatever its initializer names. Handlers hold a raw pointer to this object, and
// lambdas inside it hold `this`, so it has to stay at one address. The server therefore keeps it
// behind a unique_ptr.
struct GameServer::Logins {
    // Guards the plain fields at the end of the struct (users, revision, key check, scripted
    // result, check numbers, random engine) and, by the handlers' agreement, `gm`. The desks are
    // called without it. It is not recursive and the methods below lock it themselves, so code
    // already holding it must not call UserOn, CheckNumber or the like. It is mutable because
    // const readers lock it too.
    mutable std::mutex mutex;
    // Has to come before `guilds`, whose initializer looks up the demo lord here and dereferences
    // the result without a test. The demo user must therefore exist as soon as the role book is
    // built.
    RoleBook roles;
    // The one inventory. The horse farm, store, merchant, seal, temper, awakening and nation war
    // task desks are built over this same object, and handlers of desks built without it pass it
    // along with the call.
    ItemBook items;
    HorseFarm horses{items};
    LordDesk lord;
    EventDesk events;
    HeroArmyDesk army;
    ActivityDesk activities;
    StoreDesk store{items};
    MerchantDesk merchant{items};
    SealDesk seals{items};
    TemperDesk tempers{items};
    AwakeDesk awakening{items};
    // The demo lord leads the first guild.
    GuildBook guilds{*roles.Find(RoleBook::kDemoUser)};
    GuildWarDesk guildWar{guilds, kServerName};
    // The battle desk asks for a lord's level through this lookup at the time it needs it, so a
    // level that has changed since the server started is seen. A user without a role counts as
    // level 0.
    BattleDesk battles{[this](const std::string& user) {
        const auto role = roles.Find(user);
        return role ? role->level : 0u;
    }};
    GuildTrialDesk guildTrial{guilds, battles};
    GuildClashDesk guildClash{guilds, battles};
    HeroGrowthDesk growth;
    TimedActivityDesk timed;
    RankDesk ranks;
    AccessoryDesk accessories;
    // Unlike the other desks this one is used under `mutex`: both the daily update (0x29) and the
    // command request (0x40) take the lock around their calls to it. A new use has to do the same.
    GmDesk gm;
    DungeonDesk dungeon{battles, roles};
    TrialDesk trial{battles};
    RaceDesk race;
    TowerDesk tower{battles};
    TrionesDesk triones{battles};
    NationWarDesk nationWar{battles};
    NationWarTaskDesk nationWarTasks{items};
    GemBossDesk gemBoss{battles};
    PveBossDesk pveBosses{battles};
    LegendDesk legend{battles};
    CartDesk carts{battles};
    SnatchDesk snatch{battles};
    FireworkDesk firework{battles};
    SiegeDesk siege{battles};
    PlayerBookDesk players;
    // The desk receives only user names and frame bodies from its handlers, so the player id, name
    // and level come through this lookup. An unknown user yields a default Lord rather than an
    // error.
    TournamentDesk tournament{battles, [this](const std::string& user) {
                                  const auto role = roles.Find(user);
                                  return role ? TournamentDesk::Lord{role->playerId, role->name, role->level}
                                              : TournamentDesk::Lord{};
                              }};
    TournamentExDesk tournamentEx{battles, [this](const std::string& user) {
                                      const auto role = roles.Find(user);
                                      return role ? TournamentExDesk::Lord{role->playerId, role->name,
                                                                           role->level}
                                                  : TournamentExDesk::Lord{};
                                  }};
    ArenaDesk arena{battles};
    NobilityDesk nobility{battles};
    // Who logged in on which connection, for the item requests.
    std::map<int, std::string> users;
    // The revision that logins are compared with. While it is empty the comparison is switched off
    // and no login is refused as outdated, whatever its version text says.
    std::string revision;
    // An empty function accepts any key. A set one runs while `mutex` is held, so it must not call
    // back into members that lock it, such as SetRevision, ScriptLoginResult or CheckNumber, or
    // the login would block on its own lock.
    KeyCheck keyCheck;
    std::uint32_t scriptedResult = 0;
    // How many more logins get `scriptedResult`: 0 means none, a positive number counts down, and
    // a negative one never runs out. With 2, two logins get the result and the third is judged
    // normally; with -1 it goes on until ScriptLoginResult is called with another count.
    int scriptedTimes = 0;
    // The last check number given to each user. A new login overwrites the entry, so a number from
    // an earlier login no longer lets a connection log in again.
    std::map<std::string, std::uint32_t> checkNumbers;
    // Seeded from the system's random device, so the check numbers normally differ from one server
    // run to the next. The engine changes with each draw and has no locking of its own, hence
    // NewCheckNumber draws under `mutex`.
    std::mt19937 random{std::random_device{}()};

    // The hero list of every login carries the accessories as the desk holds them now.
    Logins() { growth.accessories = &accessories; }

    // Asking uses up one of the scripted results, so it must be called once per login and not
    // merely to look. The result comes back as an optional because 0 is itself a possible scripted
    // value and could not also mean that nothing is scripted.
    std::optional<std::uint32_t> TakeScripted() {
        std::lock_guard lock(mutex);
        if (scriptedTimes == 0) return std::nullopt;
        if (scriptedTimes > 0) --scriptedTimes;
        return scriptedResult;
    }

    // Used by the login and the registration alike, with an absent user id or key passed on as
    // empty text. The check decides what to do with those; nothing is filtered beforehand.
    bool KeyAccepted(const std::string& userId, std::uint32_t serverId, const std::string& key) {
        std::lock_guard lock(mutex);
        return !keyCheck || keyCheck(userId, serverId, key);
    }

    // The version text of a login names another revision than the server's.
    bool Outdated(const PB::C_User_Login_0x01& request) {
        // The text that has to stand before the revision in a version string. With revision
        // "1234", "#@@@1234" passes, while "1234" (no mark), "#@@@1235" and the bare "#@@@" all
        // count as outdated.
        static constexpr std::string_view kMark = "#@@@";
        std::lock_guard lock(mutex);
        // A login without any version text is let through, even when a revision is set: only a
        // text that names something else is outdated.
        if (revision.empty() || !request.versionStrSpecified()) return false;
        const std::string& text = request.versionStr();
        // The order of the two tests matters. Only a text known to begin with the mark is at least
        // four characters long, and substr would throw on a shorter one.
        return !text.starts_with(kMark) || text.substr(kMark.size()) != revision;
    }

    // The number lies between 2 and 1000001: a draw of 1000000 leaves remainder 0 and gives 2, a
    // draw of 999999 gives 1000001. It is stored before it is returned, so the number the client
    // is told is already the one a later relogin is compared with.
    std::uint32_t NewCheckNumber(const std::string& userId) {
        std::lock_guard lock(mutex);
        // Never 0 (no login) and never 1 (what a fresh registration carries).
        const std::uint32_t number = 2 + random() % 1000000;
        checkNumbers[userId] = number;
        return number;
    }

    // Stores a number chosen by the caller instead of a random one. The registration uses it for
    // the fixed 1, which NewCheckNumber cannot produce.
    void SetCheckNumber(const std::string& userId, std::uint32_t number) {
        std::lock_guard lock(mutex);
        checkNumbers[userId] = number;
    }

    // Returns 0 for a user who has no number yet. The relogin handler depends on that: it refuses
    // a request carrying 0 before comparing, since 0 would otherwise match a user who never logged
    // in.
    std::uint32_t CheckNumber(const std::string& userId) const {
        std::lock_guard lock(mutex);
        const auto it = checkNumbers.find(userId);
        return it == checkNumbers.end() ? 0 : it->second;
    }

    // A second sign-in on the same connection replaces the first user. The same user may stand
    // under several connections, which is what a relogin on a new connection leads to.
    void SignIn(int connection, const std::string& userId) {
        std::lock_guard lock(mutex);
        users[connection] = userId;
    }

    // Returns a copy, so the name stays usable after the lock is released while another login
    // changes the map. A connection nobody signed in on yields an empty name, which the handlers
    // pass on to the desks like any other.
    std::string UserOn(int connection) const {
        std::lock_guard lock(mutex);
        const auto it = users.find(connection);
        return it == users.end() ? std::string() : it->second;
    }

    std::string Revision() const {
        std::lock_guard lock(mutex);
        return revision;
    }
};

// The lords' shared mailbox and the id changes the next list reports.
struct GameServer::Mailbox {
    std::mutex mutex;
    std::vector<PB::MailData> mails;
    // A flat list in which the old and the new id alternate: ChangeMailId(2, 9) appends 2 and then
    // 9. Entries are added in pairs and have to stay so for a reader to match them up.
    std::vector<std::uint32_t> idChanges;
    // Which lord has already sent to which target. Entries are only added here, so the limit of
    // one broadcast holds for as long as the mailbox exists.
    std::set<std::pair<std::string, std::uint32_t>> broadcasts;

    // Sends copies and leaves the mails in place, so asking again shows them again until Take
    // removes them. The id changes behave differently and go out once.
    Reply List() {
        std::lock_guard lock(mutex);
        PB::S_Mail_List_0x200 list;
        for (const PB::MailData& mail : mails) list.mails.push_back(Copy(mail));
        // The exchange hands over the collected changes and empties the list in one step. After
        // ChangeMailId(2, 9) the next list carries 2 and 9, and the one after it carries no
        // changes, so a client does not apply the same change twice.
        list.mailIdChanges = std::exchange(idChanges, {});
        return Reply::Of(list);
    }

    // The taken mails' item words go to `items`.
    Reply Take(std::uint32_t id, std::vector<std::uint64_t>& items) {
        // An id of 0 takes the whole mailbox, any other id just the mails with that uid. `items`
        // is appended to and not cleared, so the caller starts with an empty vector.
        std::lock_guard lock(mutex);
        PB::S_Mail_Take_0x201 taken;
        // The result is 0 even if no mail matched. The client learns what was really taken from
        // the id list, which is empty in that case.
        taken.result = 0;
        // The predicate does the collecting while it decides: before it answers true it notes the
        // mail's id and its items, because the mail is gone once the erase has finished. With id 2
        // in the demo mailbox, the ids become {2}, its two item words are appended and two mails
        // remain.
        std::erase_if(mails, [&](const PB::MailData& mail) {
            if (id != 0 && mail.uid != id) return false;
            taken.id.push_back(mail.uid);
            items.insert(items.end(), mail.items.begin(), mail.items.end());
            return true;
        });
        return Reply::Of(taken);
    }

    // One broadcast per lord and target (0 country, 1 guild): a second is refused with 2,
    // an unknown target with 1.
    Reply Send(const std::string& userId, const PB::C_Mail_Send_0x202& request) {
        std::lock_guard lock(mutex);
        PB::S_Mail_Send_0x202 answer;
        // The target is echoed before it is checked, so a refusal names the type it refers to as
        // well.
        answer.type = request.type;
        // The checks come before the insertion below, so a request refused for its target or its
        // empty text does not use up the lord's one broadcast. A lord sending twice with type 0
        // gets 0 and then 2, and can still send once with type 1.
        if (request.type > 1 || request.content.value_or("").empty())
            answer.result = 1;
        else
            answer.result = broadcasts.insert({userId, request.type}).second ? 0 : 2;
        return Reply::Of(answer);
    }

    // Copies a mail by encoding and decoding it, which yields an independent object with the
    // fields the codec carries. List needs this because its reply takes the mails over while the
    // mailbox has to keep its own.
    static PB::MailData Copy(const PB::MailData& mail) {
        PB::MailData copy;
        PB::Decode(copy, PB::Encode(mail));
        return copy;
    }
};

namespace {

// An item word: the item id in bits 0 to 15, the count from bit 16.

std::vector<PB::MailData> DemoMailbox(std::uint32_t now) {
    // Three mails with different ages, two of them sharing type 1. The ages are subtracted from an
    // unsigned time, so `now` has to be at least 86400, or the oldest mail's time would wrap round
    // to a far later one.
    PB::MailData welcome;
    welcome.uid = 1;
    welcome.typeId = 1;
    welcome.time = now - 3600;
    welcome.iparams = {7};
    welcome.sparams = {"lord"};
    PB::MailData reward;
    reward.uid = 2;
    reward.typeId = 2;
    reward.time = now - 60;
    reward.iparams = {3};
    // Only this mail carries items. Taking mail 1 or 3 therefore shows a take without any gain,
    // and taking mail 2, or 0 for all, shows one that changes the inventory.
    reward.items = {ItemWord(501, 5), ItemWord(502, 1)};
    PB::MailData notice;
    notice.uid = 3;
    notice.typeId = 1;
    notice.time = now - 86400;
    notice.iparams = {7};
    notice.sparams = {"lord"};
    std::vector<PB::MailData> mails;
    // Added oldest first: the notice is a day old, the welcome an hour, the reward a minute, so
    // the uids stand as 3, 1, 2. List keeps this order.
    mails.push_back(std::move(notice));
    mails.push_back(std::move(welcome));
    mails.push_back(std::move(reward));
    return mails;
}

// What makes the client's game ready after an accepted login or registration: the
// lord's information (with the chat salt and the avatars the inventory holds), the
// inventory, the login information of the library module (a module only the scripts
// handle) and the first quest list.
std::vector<Reply> GameReady(const Role& role, const std::string& user, const std::string& serverName,
                             ItemBook& inventory, std::vector<Reply> heroes, Reply quests) {
    // The inventory list is built first but sent second, after the lord's information, which is
    // filled from the inventory in the lines that follow.
    Reply items = inventory.FullList(user, role);
    PB::S_Player_Info_0x20 info;
    info.avatar = inventory.Avatars(user);
    const auto [topupStatus, vipMonthEnd] = inventory.Topup(user);
    info.topupStatus = topupStatus;
    // The end of the VIP month is an optional field. It is set only when there is one, so a lord
    // without it gets a message lacking the field instead of one carrying 0.
    if (vipMonthEnd != 0) info.vipMonthEnd(vipMonthEnd);
    info.facAndSex = role.sex;
    info.level = role.level;
    info.exp = role.exp;
    info.lord = role.lord;
    info.serverName = serverName;
    // Derived from the player id alone: player 1001 gets "salt-1001". The same lord thus has the
    // same salt after each login and after a restart, as long as the id is unchanged.
    info.chatSalt = "salt-" + std::to_string(role.playerId);
    PB::S_Library_LoginInfo_0x1000 library;
    library.pageId = 3;
    library.trainCount = {5, 7};
    // The order of the result is fixed: lord, inventory, heroes, library, quests. Callers append
    // what refers to these, such as the formation that names heroes, so new replies with such
    // references belong after this sequence and not inside it before the heroes.
    std::vector<Reply> ready{Reply::Of(info), std::move(items)};
    for (Reply& hero : heroes) ready.push_back(std::move(hero));
    ready.push_back(Reply::Of(library));
    ready.push_back(std::move(quests));
    return ready;
}

// Returns a reference into the request, or to one shared empty string when the field is absent.
// The reference lasts only as long as the request itself, which the handlers keep as a local until
// they return. The static string is what makes the absent case valid, as a temporary would be gone
// on return.
const std::string& Text(const std::optional<std::string>& field) {
    static const std::string empty;
    return field ? *field : empty;
}

// What a desk method's parameter of this type is handed from a request: the frame's body
// for bytes, the sender's user otherwise.
template <class Param, class Users>
decltype(auto) FrameArgument(const Users& users, const ClientFrame& frame) {
    // The type is compared without its const and reference, so a parameter written as `const
    // Bytes&` counts as Bytes. The parentheses in the return below matter: with decltype(auto)
    // they yield a reference to the frame's body, whereas the bare member would be returned as a
    // copy. The other branch returns a fresh string, which lives until the desk method has
    // finished.
    if constexpr (std::is_same_v<std::decay_t<Param>, Bytes>)
        return (frame.body);
    else
        return users.UserOn(frame.connection);
}

// A handler answering a request with one desk method, handed what its parameters ask for.
template <class... Params, class Users, class Desk, class Method>
FrameServer::Handler AnswerBy(const Users* users, Desk* desk, Method method) {
    // Captures two pointers and the method pointer by value. The desk comes in as a pointer for
    // that reason, since capturing a reference by value would copy the desk itself and the handler
    // would work on the copy. For a method taking (const std::string&, const Bytes&) the pack
    // expands to the sender's name followed by the body, in the order of the method's own
    // parameters.
    return [=](const ClientFrame& frame) { return (desk->*method)(FrameArgument<Params>(*users, frame)...); };
}

// Reads the parameter types off the method pointer, so a registration names just the desk and the
// method. A desk method can swap or drop its user and body parameters without a change to its
// registration.
template <class Users, class Desk, class... Params>
FrameServer::Handler Answer(const Users* users, Desk& desk, std::vector<Reply> (Desk::*method)(Params...)) {
    return AnswerBy<Params...>(users, &desk, method);
}

// A pointer to a const method has a type of its own and does not match the overload above, so
// const desk methods need this one.
template <class Users, class Desk, class... Params>
FrameServer::Handler Answer(const Users* users, Desk& desk,
                            std::vector<Reply> (Desk::*method)(Params...) const) {
    return AnswerBy<Params...>(users, &desk, method);
}

// The same for a method asking for the sender's role too: it is handed the role there.
template <class Param, class Users>
decltype(auto) RoleArgument(const Users& users, const ClientFrame& frame, const Role& role) {
    // The role is returned by reference, again through the parentheses. It refers to the local
    // that the handler below holds for the length of the call. Any other parameter type is passed
    // on to FrameArgument, so a method may mix role, user and body in any order.
    if constexpr (std::is_same_v<std::decay_t<Param>, Role>)
        return (role);
    else
        return FrameArgument<Param>(users, frame);
}

// A handler answering the request of a connection's registered role with one desk method,
// handed what its parameters ask for; a connection without a role is answered nothing.
template <class... Params, class Users, class Desk, class Method>
FrameServer::Handler AnswerRoleBy(const Users* users, Desk* desk, Method method) {
    return [=](const ClientFrame& frame) {
        // The role is looked up afresh for each request and not remembered from the login, so a
        // changed level or faction applies from the next request on. The empty vector below is
        // also what an unknown connection gets, because its empty user name goes through the same
        // lookup.
        const auto role = users->roles.Find(users->UserOn(frame.connection));
        return role ? (desk->*method)(RoleArgument<Params>(*users, frame, *role)...) : std::vector<Reply>{};
    };
}

// The counterpart of Answer for methods that have a Role among their parameters. The visible
// difference for a client is that a connection without a role gets no reply at all here, while
// Answer still calls the desk.
template <class Users, class Desk, class... Params>
FrameServer::Handler AnswerRole(const Users* users, Desk& desk,
                                std::vector<Reply> (Desk::*method)(Params...)) {
    return AnswerRoleBy<Params...>(users, &desk, method);
}

template <class Users, class Desk, class... Params>
FrameServer::Handler AnswerRole(const Users* users, Desk& desk,
                                std::vector<Reply> (Desk::*method)(Params...) const) {
    return AnswerRoleBy<Params...>(users, &desk, method);
}

} // namespace

// Every desk that plays battles hears each battle's end, in the order given, and its
// replies follow the battle desk's.
template <class... Desks>
void HearBattleEnd(std::vector<Reply>& replies, const std::string& user, const Bytes& body, Desks&... desks) {
    // The desks are unrelated types, so they are visited by a fold over the parameter pack instead
    // of a loop. The comma fold runs from left to right, which makes the argument order the order
    // of the replies. Each desk is handed the same user and the same undecoded body.
    const auto hear = [&](auto& desk) {
        for (Reply& reply : desk.BattleEnded(user, body)) replies.push_back(std::move(reply));
    };
    (hear(desks), ...);
}

// The tournament's requests 0x700 to 0x732 (0x709 asks for the status, 0x700 for the stage's information).
void GameServer::PlugTournament(Logins* logins) {
    // These handlers pass only the user name and the body. The desk reaches the lord's id, name
    // and level through the lookup it was given in Logins, so Answer is enough and AnswerRole is
    // not needed.
    TournamentDesk& desk = logins->tournament;
    SetHandler(0x709, Answer(logins, desk, &TournamentDesk::Status));
    SetHandler(0x700, Answer(logins, desk, &TournamentDesk::Info));
    SetHandler(0x705, Answer(logins, desk, &TournamentDesk::Reports));
    SetHandler(0x732, Answer(logins, desk, &TournamentDesk::Stage3Reports));
    SetHandler(0x711, Answer(logins, desk, &TournamentDesk::Opponents));
    SetHandler(0x712, Answer(logins, desk, &TournamentDesk::Refresh));
    SetHandler(0x702, Answer(logins, desk, &TournamentDesk::AddSupport));
    SetHandler(0x703, Answer(logins, desk, &TournamentDesk::Battle));
    SetHandler(0x721, Answer(logins, desk, &TournamentDesk::Stage2Group));
    SetHandler(0x708, Answer(logins, desk, &TournamentDesk::BuyCount));
    SetHandler(0x701, Answer(logins, desk, &TournamentDesk::Quit));
    SetHandler(0x706, Answer(logins, desk, &TournamentDesk::History));
    SetHandler(0x707, Answer(logins, desk, &TournamentDesk::SupportRank));
    SetHandler(0x713, Answer(logins, desk, &TournamentDesk::Vassals));
    SetHandler(0x731, Answer(logins, desk, &TournamentDesk::Stage3Register));
    // Leaving a stage-2 group awaits no answer.
    SetNoReply(0x722);
}

// The second tournament's requests 0x742 to 0x755; its status comes with the login, and
// its other statuses, final bracket and flower items are pushed by the tests and scripts.
void GameServer::PlugTournamentEx(Logins* logins) {
    TournamentExDesk& desk = logins->tournamentEx;
    SetHandler(0x746, Answer(logins, desk, &TournamentExDesk::SubGroup));
    SetHandler(0x748, Answer(logins, desk, &TournamentExDesk::Attack));
    SetHandler(0x752, Answer(logins, desk, &TournamentExDesk::AddSupport));
    SetHandler(0x744, Answer(logins, desk, &TournamentExDesk::Enter));
    SetHandler(0x742, Answer(logins, desk, &TournamentExDesk::Reports));
    SetHandler(0x750, Answer(logins, desk, &TournamentExDesk::SupportRank));
    SetHandler(0x743, Answer(logins, desk, &TournamentExDesk::Register));
    SetHandler(0x747, Answer(logins, desk, &TournamentExDesk::SubGroupExit));
    SetHandler(0x755, Answer(logins, desk, &TournamentExDesk::History));
    // Leaving the entry window awaits no answer.
    SetNoReply(0x745);
}

// The three state objects are made in the initializer list, before the body takes raw pointers to
// them for the handlers. The body then registers one handler per opcode. Desk methods whose
// parameters are just user, body and role go through Answer or AnswerRole; a handler is written
// out where a desk needs something more, such as the clock, the inventory or another desk.
GameServer::GameServer()
    : FrameServer("game", 0x08),
      logins_(std::make_unique<Logins>()),
      mailbox_(std::make_unique<Mailbox>()),
      city_(std::make_unique<HomeCity>()) {
    // The mails get their times once, at this point. A later SetNow or SetClock does not move
    // them, so a test that needs other times has to put in its own mails with SetMailbox.
    mailbox_->mails = DemoMailbox(Now());
    // The desks receive a function and not a time, so they follow a later SetNow or SetClock just
    // as the server does.
    logins_->carts.SetClock([this] { return Now(); });
    logins_->guildClash.SetClock([this] { return Now(); });
    // The home is the demo lord's faction as it is now; this call does not follow a later change
    // of faction through request 0x25.
    logins_->guildClash.SetHome(kServerName, logins_->roles.Find(RoleBook::kDemoUser)->faction);
    Mailbox* mailbox = mailbox_.get();
    HomeCity* city = city_.get();
    // A function and not a finished reply, so each answer carries the time at which it is made. It
    // is copied into the handlers that use it, because this local ends with the constructor.
    auto timeStamp = [this] {
        PB::S_Core_TimeStamp_0x11 stamp;
        stamp.now = Now();
        return Reply::Of(stamp);
    };
    Logins* logins = logins_.get();
    // The checks run from the outside in: scripted result, decoding, revision, key, role. The
    // first that applies decides the answer. Only the branch with a role signs the connection in
    // and returns the long list of replies; the others fall through to the short answer at the
    // end.
    SetHandler(0x01, [this, timeStamp, logins, mailbox, city](const ClientFrame& frame) {
        PB::S_User_Login_0x01 reply;
        const auto request = PB::DecodeAs<PB::C_User_Login_0x01>(frame.body);
        // A scripted result outranks all checks and is used up even by a request that cannot be
        // decoded. It only sets the result: no role data follows and nobody is signed in, whatever
        // value was scripted.
        if (const auto scripted = logins->TakeScripted()) {
            reply.result = *scripted;
        } else if (!request) {
            reply.result = kLoginMisc;
        } else if (logins->Outdated(*request)) {
            reply.result = kLoginOutdated;
        } else if (!logins->KeyAccepted(Text(request->userId), request->serverId, Text(request->passhash))) {
            // The key is checked before the role is looked up, so a wrong key gets the same answer
            // whether or not the user has a role.
            reply.result = kLoginBadKey;
        } else if (const auto role = logins->roles.Find(Text(request->userId))) {
            reply.result = kLoginOk;
            reply.playerId(role->playerId);
            reply.playerName(role->name);
            reply.guideSteps = role->guideSteps;
            // This replaces the user's previous number, so from here on a relogin has to present
            // the one sent in this reply.
            reply.checkNum = logins->NewCheckNumber(Text(request->userId));
            // The login result and the time stamp go first, ahead of the replies that carry times
            // of their own, such as the activity lists and the home city.
            std::vector<Reply> replies{Reply::Of(reply), timeStamp()};
            const std::string& user = Text(request->userId);
            // The connection has to be tied to the user before the replies go out, because later
            // requests on it carry no user id and find their lord only through this entry.
            logins->SignIn(frame.connection, user);
            for (Reply& ready :
                 GameReady(*role, user, kServerName, logins->items, logins->growth.LoginReplies(user),
                           logins->activities.QuestList(user)))
                replies.push_back(std::move(ready));
            // The formation names heroes of the hero list, so it follows it.
            for (Reply& army : logins->army.LoginReplies(user)) replies.push_back(std::move(army));
            // The merchant's record of the day, as its info reply.
            for (Reply& merchant : logins->merchant.Info(user)) replies.push_back(std::move(merchant));
            // The seal record: the assisting-hero and horoscope state.
            for (Reply& seal : logins->seals.LoginReplies(user)) replies.push_back(std::move(seal));
            // The iron salary's last payment, from which the client counts the next.
            replies.push_back(NobilityDesk::Salary());
            for (Reply& next : logins->activities.LoginReplies(user, Now()))
                replies.push_back(std::move(next));
            // The activity list is given the time as an argument, because the desk itself was
            // built without a clock. Requests 0x940, 0x942, 0x953 and 0x1055 pass it along in the
            // same way.
            replies.push_back(logins->timed.List(user, Now()));
            replies.push_back(logins->timed.TurntableInfo(user));
            // The mailbox arrives unasked after every login.
            replies.push_back(mailbox->List());
            // The day's worship counts and gem choice, as the day update would bring them.
            for (Reply& worship : logins->events.WorshipInfo(user)) replies.push_back(std::move(worship));
            for (Reply& shop : logins->store.Lists(user)) replies.push_back(std::move(shop));
            // The home city after the game's readiness messages.
            for (Reply& next : city->LoginReplies(Now())) replies.push_back(std::move(next));
            // A member's guild record and its members' online times.
            for (Reply& next : logins->guilds.LoginReplies(*role)) replies.push_back(std::move(next));
            // The guild clash's status follows the guild record it is read against.
            for (Reply& next : logins->guildClash.LoginReplies(*role)) replies.push_back(std::move(next));
            // The campaign's progress arrives unasked.
            replies.push_back(logins->dungeon.ChapterInfo(user));
            replies.push_back(logins->trial.TrialInfo(user));
            replies.push_back(logins->trial.DupCountInfo(user));
            // The daily board's counts, the race's phase and the quiz's status.
            for (Reply& next : logins->race.LoginReplies(user)) replies.push_back(std::move(next));
            // The firework event is open, with the user's progress.
            for (Reply& next : logins->firework.LoginReplies(user)) replies.push_back(std::move(next));
            replies.push_back(logins->tower.LoginInfo(user));
            // The gem boss's roster and the equipment boss's state arrive unasked.
            replies.push_back(logins->gemBoss.Info(user));
            replies.push_back(logins->pveBosses.EquipInfo(user));
            replies.push_back(logins->legend.BossInfo(user));
            // The nation war's status word follows the game's readiness, with the brief of
            // the day's task stage, and the second tournament's status.
            replies.push_back(logins->nationWar.Status());
            // A static call without a user: every lord gets the same brief, independent of the
            // task state that the desk keeps.
            replies.push_back(NationWarTaskDesk::LoginBrief());
            replies.push_back(logins->tournamentEx.LoginStatus(user));
            return replies;
        } else {
            // Reached only after revision and key have been accepted, so this result says that the
            // user is simply not registered yet. An absent user id is looked up as an empty name
            // and can end here too.
            reply.result = kLoginNoRole;
        }
        // The server's revision is sent only with the outdated result, scripted or real, so that
        // the client can tell which one is expected.
        if (reply.result == kLoginOutdated) reply.versionStr(logins->Revision());
        // Refusals carry the time stamp as well, so a client has the server's time even when it
        // did not get in.
        return std::vector<Reply>{Reply::Of(reply), timeStamp()};
    });
    SetHandler(0x02, [this, logins, city](const ClientFrame& frame) {
        PB::S_User_Register_0x02 reply;
        const auto request = PB::DecodeAs<PB::C_User_Register_0x02>(frame.body);
        if (!request) {
            // A registration that cannot be decoded is answered like a refused name, so the client
            // still gets an answer to the request.
            reply.result = RoleBook::kNameRefused;
            return std::vector<Reply>{Reply::Of(reply)};
        }
        if (!logins->KeyAccepted(Text(request->userId), request->serverId, Text(request->passhash))) {
            reply.result = kLoginBadKey;
            return std::vector<Reply>{Reply::Of(reply)};
        }
        // Anything but 0 is a refusal and goes back unchanged as the reply's result. Nothing has
        // been signed in or stored for the connection at that point.
        reply.result = logins->roles.Register(Text(request->userId), Text(request->playerName), request->sex);
        if (reply.result != 0) return std::vector<Reply>{Reply::Of(reply)};
        // Dereferenced without a test, which relies on Register returning 0 only after the role
        // has been stored under this same user id.
        const Role role = *logins->roles.Find(Text(request->userId));
        reply.playerId(role.playerId);
        // The client relogs in with 1 after a registration, whatever the reply says.
        reply.checkNum = 1;
        // Has to match the 1 that the client will send. Without this entry CheckNumber would
        // return 0 for the new user, and the first relogin after a registration would be refused.
        logins->SetCheckNumber(Text(request->userId), 1);
        std::vector<Reply> replies{Reply::Of(reply)};
        const std::string& user = Text(request->userId);
        logins->SignIn(frame.connection, user);
        // The registration carries no guide mask: a new lord that skips the guide hears
        // its finished mask before the game is ready.
        if (role.guideSteps != 0) {
            PB::S_Player_GuideStep_0x24 guide;
            guide.guideSteps = role.guideSteps;
            replies.push_back(Reply::Of(guide));
        }
        // This sequence is written out separately from the login's. A reply that is added to the
        // login does not reach a newly registered lord unless it is added here too.
        for (Reply& ready : GameReady(role, user, kServerName, logins->items,
                                      logins->growth.LoginReplies(user), logins->activities.QuestList(user)))
            replies.push_back(std::move(ready));
        for (Reply& army : logins->army.LoginReplies(user)) replies.push_back(std::move(army));
        for (Reply& merchant : logins->merchant.Info(user)) replies.push_back(std::move(merchant));
        for (Reply& seal : logins->seals.LoginReplies(user)) replies.push_back(std::move(seal));
        replies.push_back(NobilityDesk::Salary());
        for (Reply& next : logins->activities.LoginReplies(user, Now())) replies.push_back(std::move(next));
        replies.push_back(logins->timed.List(user, Now()));
        for (Reply& next : city->LoginReplies(Now())) replies.push_back(std::move(next));
        replies.push_back(logins->dungeon.ChapterInfo(user));
        replies.push_back(logins->trial.TrialInfo(user));
        replies.push_back(logins->trial.DupCountInfo(user));
        replies.push_back(logins->tower.LoginInfo(user));
        replies.push_back(logins->gemBoss.Info(user));
        replies.push_back(logins->pveBosses.EquipInfo(user));
        replies.push_back(logins->legend.BossInfo(user));
        replies.push_back(logins->nationWar.Status());
        replies.push_back(NationWarTaskDesk::LoginBrief());
        replies.push_back(logins->tournamentEx.LoginStatus(user));
        for (Reply& next : logins->firework.LoginReplies(user)) replies.push_back(std::move(next));
        return replies;
    });
    SetHandler(0x03, [logins](const ClientFrame& frame) {
        PB::S_User_ReLogin_0x03 reply;
        const auto request = PB::DecodeAs<PB::C_User_ReLogin_0x03>(frame.body);
        // The conditional covers both failures in one step: an undecodable request and an unknown
        // user each leave `role` empty. The branches below need `request` tested on its own only
        // to choose the text for the log.
        const auto role = request ? logins->roles.Find(Text(request->userId)) : std::nullopt;
        if (!request || !role) {
            reply.ret = kReloginNoAccount;
            std::fprintf(stderr, "vek-devserver: relogin refused: no lord for \"%s\"\n",
                         request ? Text(request->userId).c_str() : "(undecodable)");
        } else if (request->checkNum == 0 ||
                   request->checkNum != logins->CheckNumber(Text(request->userId))) {
            // Reached with a number of 0 or one that differs from the stored number. The 0 is
            // tested apart because a user without a login also reads as 0, and the two would
            // compare equal. The log shows both numbers, which tells an outdated number from a
            // missing one.
            reply.ret = kReloginBadCheck;
            std::fprintf(stderr, "vek-devserver: relogin of \"%s\" refused: check number %u, expected %u\n",
                         Text(request->userId).c_str(), request->checkNum,
                         logins->CheckNumber(Text(request->userId)));
        } else {
            // Only the result and the player id go back; the game data of a login is not repeated,
            // as the client is continuing a game. The check number stays as it is, so the same
            // number also works for a further relogin until the next full login replaces it.
            reply.ret = 0;
            reply.playerId(role->playerId);
            // The requests on the new connection are the lord's.
            logins->SignIn(frame.connection, Text(request->userId));
        }
        return std::vector<Reply>{Reply::Of(reply)};
    });
    SetHandler(0x12, [timeStamp](const ClientFrame& frame) {
        // The one message covers both pausing and resuming, told apart by its flag. An undecodable
        // notice is treated like a pause and gets no reply.
        auto pause = PB::DecodeAs<PB::C_Core_OnPause_0x12>(frame.body);
        // The resume notice asks for a fresh time stamp; the pause notice needs no answer.
        if (pause && !pause->pause) return std::vector<Reply>{timeStamp()};
        return std::vector<Reply>{};
    });
    SetHandler(0x13, [](const ClientFrame& frame) {
        PB::S_Core_Ping_0x13 pong;
        // The tick is echoed unchanged for the client to compare. If the request cannot be
        // decoded, the answer still goes out with the field at its default, so a waiting client is
        // not left without a reply.
        if (auto ping = PB::DecodeAs<PB::C_Core_Ping_0x13>(frame.body)) pong.tick = ping->tick;
        return std::vector<Reply>{Reply::Of(pong)};
    });
    SetHandler(0x14, [](const ClientFrame& frame) {
        PB::S_Core_Ping2_0x14 pong;
        if (auto ping = PB::DecodeAs<PB::C_Core_Ping2_0x14>(frame.body)) pong.tick = ping->tick;
        return std::vector<Reply>{Reply::Of(pong)};
    });
    // Here and in the similar lines below, the opcode and the method are the whole registration.
    // Two opcodes may lead to the same method, and one desk may appear in several places, so
    // search by desk name and not only by neighbourhood when changing one.
    SetHandler(0x3C, Answer(logins, logins->items, &ItemBook::Sync));
    SetHandler(0x3B, Answer(logins, logins->items, &ItemBook::Exchange));
    SetHandler(0x39, Answer(logins, logins->items, &ItemBook::Assemble));
    SetHandler(0x5A, Answer(logins, logins->items, &ItemBook::DarkHeroPellet));
    SetHandler(0x36, Answer(logins, logins->items, &ItemBook::Sell));
    SetHandler(0x35, Answer(logins, logins->items, &ItemBook::JewelDevour));
    SetHandler(0x51, Answer(logins, logins->merchant, &MerchantDesk::BuyEssence));
    SetHandler(0x52, Answer(logins, logins->merchant, &MerchantDesk::Craft));
    SetHandler(0x53, Answer(logins, logins->merchant, &MerchantDesk::Info));
    SetHandler(0x54, Answer(logins, logins->merchant, &MerchantDesk::DailyTrade));
    SetHandler(0x55, Answer(logins, logins->items, &ItemBook::Collapse));
    SetHandler(0x3A, Answer(logins, logins->items, &ItemBook::Break));
    SetHandler(0x32, Answer(logins, logins->items, &ItemBook::Equip));
    SetHandler(0x34, Answer(logins, logins->items, &ItemBook::JewelEquip));
    SetHandler(0x2F, Answer(logins, logins->items, &ItemBook::Signet));
    SetHandler(0x50, Answer(logins, logins->tempers, &TemperDesk::Open));
    SetHandler(0x3E, Answer(logins, logins->tempers, &TemperDesk::Temper));
    SetHandler(0x3F, Answer(logins, logins->tempers, &TemperDesk::Confirm));
    SetHandler(0x59, Answer(logins, logins->awakening, &AwakeDesk::Forge));
    SetHandler(0x3D, Answer(logins, logins->items, &ItemBook::Evolve));
    SetHandler(0x503, Answer(logins, logins->items, &ItemBook::SoulAwake));
    SetHandler(0x33, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        // Written out because the method needs the lord's level beside the body. A connection
        // without a role is still answered, with level 0, unlike the requests that go through
        // AnswerRole.
        return logins->items.Enchant(user, frame.body, role ? role->level : 0);
    });
    SetHandler(0x520, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        // The same lookup as for the enchanting above, but the level stands before the body here.
        // The two methods take their arguments in different orders.
        return logins->seals.RiseStar(user, role ? role->level : 0, frame.body);
    });
    SetHandler(0x521, Answer(logins, logins->seals, &SealDesk::Refine));
    SetHandler(0x529, Answer(logins, logins->seals, &SealDesk::Wake));
    SetHandler(0x52A, Answer(logins, logins->seals, &SealDesk::ActiveStripe));
    SetHandler(0x528, Answer(logins, logins->seals, &SealDesk::Horoscope));
    SetHandler(0x522, [logins](const ClientFrame& frame) {
        return logins->seals.succor.Select(logins->UserOn(frame.connection), frame.body,
                                           [](std::uint32_t uid) {
                                               // Translates the uid of a hero in the demo hero list
                                               // into that hero's id, which the succor desk cannot
                                               // do alone. A uid that is not in the list gives 0.
                                               for (const DemoHero& hero : DemoHeroList())
                                                   if (hero.uid == uid) return hero.id;
                                               // The suffix matters: both returns of the lambda
                                               // have to deduce the same unsigned type, and a plain
                                               // 0 would be an int and not compile.
                                               return 0u;
                                           });
    });
    SetHandler(0x523, Answer(logins, logins->seals.succor, &SuccorDesk::Activate));
    SetHandler(0x524, Answer(logins, logins->seals.succor, &SuccorDesk::LevelUp));
    SetHandler(0x525, Answer(logins, logins->seals.succor, &SuccorDesk::Reset));
    SetHandler(0x500, Answer(logins, logins->horses, &HorseFarm::Info));
    SetHandler(0x501, Answer(logins, logins->horses, &HorseFarm::Summon));
    SetHandler(0x502, Answer(logins, logins->horses, &HorseFarm::Identify));
    SetHandler(0x504, Answer(logins, logins->horses, &HorseFarm::Refine));
    SetHandler(0x505, Answer(logins, logins->horses, &HorseFarm::RefineSave));
    SetHandler(0x506, Answer(logins, logins->horses, &HorseFarm::Merge));
    SetHandler(0x507, Answer(logins, logins->horses, &HorseFarm::Awake));
    SetHandler(0x508, Answer(logins, logins->horses, &HorseFarm::Inherit));
    // The frame is ignored, since the mailbox is shared and the list is the same for whoever asks.
    SetHandler(0x200, [mailbox](const ClientFrame&) { return std::vector<Reply>{mailbox->List()}; });
    SetHandler(0x201, [mailbox, logins](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Mail_Take_0x201>(frame.body);
        if (!request) {
            PB::S_Mail_Take_0x201 refused;
            refused.result = 1;
            return std::vector<Reply>{Reply::Of(refused)};
        }
        // Filled by the mailbox with the item words of the taken mails, and then handed to the
        // inventory. This vector is the only link between the two, as neither knows the other.
        std::vector<std::uint64_t> items;
        Reply taken = mailbox->Take(request->id, items);
        // The mailbox has released its lock by now, so the inventory is not changed while the
        // mailbox is held. The finished take reply is handed in as well, and the inventory returns
        // the complete list of replies for the client.
        return logins->items.Receive(logins->UserOn(frame.connection), std::move(taken), items);
    });
    SetHandler(0x202, [mailbox, logins](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Mail_Send_0x202>(frame.body);
        if (!request) {
            PB::S_Mail_Send_0x202 refused;
            // A request that cannot be decoded gets the same 1 as an unknown target or an empty
            // text.
            refused.result = 1;
            return std::vector<Reply>{Reply::Of(refused)};
        }
        return std::vector<Reply>{mailbox->Send(logins->UserOn(frame.connection), *request)};
    });
    // Error reports are only recorded (Received, Count).
    SetNoReply(0x560);
    SetHandler(0x48, Answer(logins, logins->lord, &LordDesk::LockInfo));
    SetHandler(0x211, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        // The battle desk deals with the end first and its replies lead the answer. The others are
        // then told of the same end and add theirs.
        std::vector<Reply> replies = logins->battles.End(user, frame.body);
        // The end of a battle is passed on to exactly the desks named here. A new desk that waits
        // for the end of its battles has to be added to this list and offer BattleEnded(user,
        // body); its place in the list is the place of its replies.
        HearBattleEnd(replies, user, frame.body, logins->dungeon, logins->trial, logins->tower,
                      logins->triones, logins->guildTrial, logins->gemBoss, logins->pveBosses, logins->legend,
                      logins->carts, logins->snatch, logins->siege, logins->tournament, logins->arena,
                      logins->nobility, logins->firework, logins->tournamentEx, logins->nationWar);
        return replies;
    });
    PlugTournament(logins);
    PlugTournamentEx(logins);
    SetHandler(0x554, Answer(logins, logins->snatch, &SnatchDesk::Info));
    SetHandler(0x551, Answer(logins, logins->snatch, &SnatchDesk::Refresh));
    SetHandler(0x552, Answer(logins, logins->snatch, &SnatchDesk::Challenge));
    SetHandler(0xA43, Answer(logins, logins->snatch, &SnatchDesk::StorySquad));
    // A saved replay is kept; the client waits for no reply (0x212 from the server is a load).
    SetNoReply(0x212, [save = Answer(logins, logins->battles, &BattleDesk::SaveReplay)](
                          const ClientFrame& frame) { save(frame); });
    SetHandler(0x213, Answer(logins, logins->battles, &BattleDesk::LoadReplay));
    SetHandler(0x215, Answer(logins, logins->battles, &BattleDesk::ShareReplay));
    SetHandler(0x49, Answer(logins, logins->lord, &LordDesk::SetPassword));
    SetHandler(0x4A, Answer(logins, logins->lord, &LordDesk::Toggle));
    SetHandler(0x4B, Answer(logins, logins->lord, &LordDesk::ForceRemove));
    SetHandler(0x4D, Answer(logins, logins->lord, &LordDesk::Unlock));
    SetHandler(0x2E, [logins](const ClientFrame& frame) {
        // The lord desk is built without the role book, so it is handed over for the length of
        // this call. The purchase of stamina below does the same with the inventory.
        return logins->lord.Rename(logins->UserOn(frame.connection), frame.body, logins->roles);
    });
    SetHandler(0x23, [logins](const ClientFrame& frame) {
        return logins->lord.BuyStamina(logins->UserOn(frame.connection), frame.body, logins->items);
    });
    // The channel record after a registration awaits no answer.
    SetNoReply(0x5);
    SetHandler(0x29, [this, logins](const ClientFrame& frame) {
        PB::S_Player_DailyUpdate_0x29 update;
        {
            // The braces end the lock before the next statement. UserOn locks the same mutex,
            // which is not recursive, so holding it any longer would block the handler on itself.
            std::lock_guard lock(logins->mutex);
            update.dailyTime = logins->gm.DailyTime(Now());
        }
        // Has to be the first of the writes to `data`, because it assigns the whole of it. The
        // desks below only add their entries to what is there, and anything filled in earlier
        // would be lost.
        update.data = logins->events.DailyData(logins->UserOn(frame.connection));
        logins->activities.FillDailyData(logins->UserOn(frame.connection), update.data);
        // The store hands back just a number, so its entry is set here under the store's own key
        // instead of through a FillDailyData of its own.
        update.data[StoreDesk::kDayEntry] = logins->store.PaidRefreshes(logins->UserOn(frame.connection));
        logins->timed.FillDailyData(update.data);
        logins->dungeon.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->trial.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->tower.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->triones.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->merchant.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->seals.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->gemBoss.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->nationWar.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->pveBosses.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->legend.FillDailyData(logins->UserOn(frame.connection), update.data);
        logins->carts.FillDailyData(logins->UserOn(frame.connection), update.data);
        return std::vector<Reply>{Reply::Of(update)};
    });
    SetHandler(0x40, [logins](const ClientFrame& frame) {
        const auto command = PB::DecodeAs<PB::C_GM_GameCommand_0x40>(frame.body);
        if (!command) return std::vector<Reply>{};
        // The command and its desk are used under the lock that the daily update also takes, so a
        // command that changes the desk cannot run in the middle of an update reading it.
        std::lock_guard lock(logins->mutex);
        // An absent command text is treated as an empty one. The desk returns a notice only for
        // some commands; for the rest the client gets no reply, although the command may have
        // taken effect.
        const auto notOpen = logins->gm.Command(command->content.value_or(""));
        if (!notOpen) return std::vector<Reply>{};
        PB::S_System_SysNotOpen_0x43 notice;
        notice.msgId = notOpen->msgId;
        notice.system = notOpen->system;
        return std::vector<Reply>{Reply::Of(notice)};
    });
    SetHandler(0x152, [this, city](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Manor_UpLevel_0x152>(frame.body);
        // An undecodable request still goes to the city, with the id ~0u (4294967295), so that the
        // city itself produces the answer. The collecting and the instant upgrade below work the
        // same way.
        return std::vector<Reply>{city->UpLevel(request ? request->id : ~0u, Now())};
    });
    SetHandler(0x153, [this, city](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Manor_Collect_0x153>(frame.body);
        return std::vector<Reply>{city->Collect(request ? request->id : ~0u, Now())};
    });
    SetHandler(0x154, [city](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Manor_InstantUpLevel_0x154>(frame.body);
        return std::vector<Reply>{city->InstantUpLevel(request ? request->id : ~0u)};
    });
    SetHandler(0x53A, [this, city](const ClientFrame&) {
        // The farm is given the time with its fraction of a second, where the city's other
        // requests use whole seconds. Its plant, harvest and plant-all requests use the same
        // clock, so the times they leave behind and the ones shown here can be compared.
        return std::vector<Reply>{city->Farm().Info(PreciseNow())};
    });
    SetHandler(0x53B, [this, city, logins](const ClientFrame& frame) {
        return city->Farm().Plant(logins->items, logins->UserOn(frame.connection), frame.body, PreciseNow());
    });
    SetHandler(0x53C, [this, city, logins](const ClientFrame& frame) {
        return city->Farm().Harvest(logins->items, logins->UserOn(frame.connection), frame.body,
                                    PreciseNow());
    });
    SetHandler(0x53D, [city](const ClientFrame& frame) { return city->Farm().LevelUp(frame.body); });
    SetHandler(0x53E, [this, city, logins](const ClientFrame& frame) {
        return city->Farm().PlantAll(logins->items, logins->UserOn(frame.connection), frame.body,
                                     PreciseNow());
    });
    SetHandler(0x1056, Answer(logins, logins->items, &ItemBook::ChargeByVoucher));
    SetHandler(0x2A, Answer(logins, logins->events, &EventDesk::TakeVipGift));
    // The guide's finished steps set their bits of the lord's mask, which goes back whole.
    SetHandler(0x24, [logins](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Player_GuideStep_0x24>(frame.body);
        // Empty both when the request cannot be decoded and when the role book returns no mask for
        // the user. Neither case gets an answer, so a reply always means that a mask was returned.
        // It also means that `request` can be used without a further test below.
        const auto mask = request
                              ? logins->roles.MarkGuideStep(logins->UserOn(frame.connection), request->step)
                              : std::nullopt;
        if (!mask) return std::vector<Reply>{};
        std::fprintf(stderr, "vek-devserver: guide step %u of \"%s\" stored\n", request->step,
                     logins->UserOn(frame.connection).c_str());
        PB::S_Player_GuideStep_0x24 reply;
        reply.guideSteps = *mask;
        return std::vector<Reply>{Reply::Of(reply)};
    });
    SetHandler(0x25, [logins](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::C_Player_ChangeFaction_0x25>(frame.body);
        // The factions run from 1 to 3, so 0 and 4 are turned away. The tests stand in this order
        // because SetFaction changes the role: it must be reached only with a decoded request and
        // a number in range. A refusal gets no reply.
        if (!request || request->faction < 1 || request->faction > 3 ||
            !logins->roles.SetFaction(logins->UserOn(frame.connection), request->faction))
            return std::vector<Reply>{};
        PB::S_Player_ChangeFactionRes_0x25 reply;
        reply.faction = request->faction;
        return std::vector<Reply>{Reply::Of(reply)};
    });
    // The six shops; the new-goods mark (0x173) gets no answer.
    const std::pair<int, std::vector<Reply> (StoreDesk::*)(const std::string&, const Bytes&)> shopRequests[] =
        {{0x170, &StoreDesk::List},
         {0x171, &StoreDesk::Buy},
         {0x172, &StoreDesk::Refresh},
         {0x174, &StoreDesk::AutoBuy},
         {0x175, &StoreDesk::ChangeBuyState}};
    // The element type of such a table fixes one method signature for all its rows, which lets a
    // single loop register them. A method with other parameters does not fit in and needs a
    // SetHandler line of its own or a second table.
    for (const auto& [opcode, shopHandler] : shopRequests)
        SetHandler(opcode, Answer(logins, logins->store, shopHandler));
    SetNoReply(0x173);
    // The campaign: level information, attacks and sweeps, try purchases, chapter gifts.
    const std::pair<int, std::vector<Reply> (DungeonDesk::*)(const std::string&, const Bytes&)>
        campaignRequests[] = {{0x101, &DungeonDesk::LevelInfo},
                              {0x102, &DungeonDesk::LevelPass},
                              {0x104, &DungeonDesk::BuyCount},
                              {0x105, &DungeonDesk::ChapterGift}};
    for (const auto& [opcode, campaignHandler] : campaignRequests)
        SetHandler(opcode, Answer(logins, logins->dungeon, campaignHandler));
    SetHandler(0x106, Answer(logins, logins->dungeon, &DungeonDesk::WipeAll));
    // The trial and the red-hero dungeon: fights, sweeps, ranks, resets, unit states, purchases.
    const std::pair<int, std::vector<Reply> (TrialDesk::*)(const std::string&, const Bytes&)>
        trialRequests[] = {{0x231, &TrialDesk::Attack},  {0x233, &TrialDesk::Wipe},
                           {0x234, &TrialDesk::Rank},    {0x236, &TrialDesk::Reset},
                           {0x565, &TrialDesk::DupInfo}, {0x566, &TrialDesk::DupStart},
                           {0x568, &TrialDesk::DupBuy}};
    for (const auto& [opcode, trialHandler] : trialRequests)
        SetHandler(opcode, Answer(logins, logins->trial, trialHandler));
    // Other players' records for the city battles' name plates.
    const std::pair<int, std::vector<Reply> (PlayerBookDesk::*)(const std::string&, const Bytes&)>
        playerRequests[] = {{0x830, &PlayerBookDesk::NationWarPlayers},
                            {0x8B0, &PlayerBookDesk::BattlefieldPlayers}};
    for (const auto& [opcode, playerHandler] : playerRequests)
        SetHandler(opcode, Answer(logins, logins->players, playerHandler));
    // The tower: level information, fights, card purchases and the rank list.
    const std::pair<int, std::vector<Reply> (TowerDesk::*)(const std::string&, const Bytes&)>
        towerRequests[] = {{0x971, &TowerDesk::LevelInfo},
                           {0x972, &TowerDesk::Battle},
                           {0x974, &TowerDesk::BuyCard},
                           {0x975, &TowerDesk::RankList}};
    for (const auto& [opcode, towerHandler] : towerRequests)
        SetHandler(opcode, Answer(logins, logins->tower, towerHandler));
    // The triones ladder: its state, fights and boss sweeps, pass rewards, tier sweeps.
    const std::pair<int, std::vector<Reply> (TrionesDesk::*)(const std::string&, const Bytes&)>
        trionesRequests[] = {{0x1D0, &TrionesDesk::Info},
                             {0x1D1, &TrionesDesk::Battle},
                             {0x1D3, &TrionesDesk::Reward},
                             {0x1D4, &TrionesDesk::WipeAll}};
    for (const auto& [opcode, trionesHandler] : trionesRequests)
        SetHandler(opcode, Answer(logins, logins->triones, trionesHandler));
    // The escort carts: the state, the road, start, refresh, finish (and at once), robs,
    // reports, the cooldown and one cart's figures, for the lord on the asking connection.
    using CartRequest = std::vector<Reply> (CartDesk::*)(const std::string&, const Role&, const Bytes&);
    // These methods take the user name as well as the role, so the table goes through AnswerRole.
    // A connection without a role gets no reply to any of them.
    const std::pair<int, CartRequest> cartRequests[] = {
        {0x1A0, &CartDesk::Info},      {0x1A1, &CartDesk::Road},    {0x1A2, &CartDesk::Start},
        {0x1A3, &CartDesk::Refresh},   {0x1A4, &CartDesk::Finish},  {0x1AB, &CartDesk::QuickFinish},
        {0x1A5, &CartDesk::Rob},       {0x1A9, &CartDesk::Reports}, {0x1AC, &CartDesk::ClearCooldown},
        {0x1AD, &CartDesk::SingleInfo}};
    for (const auto& [opcode, cartHandler] : cartRequests)
        SetHandler(opcode, AnswerRole(logins, logins->carts, cartHandler));
    // The siege: cities, searches, robs and occupations, invitations, reports and the red
    // city, for the lord on the asking connection; the invitation mark (0x933) needs no answer.
    using SiegeRequest = std::vector<Reply> (SiegeDesk::*)(const std::string&, const Role&, const Bytes&);
    const std::pair<int, SiegeRequest> siegeRequests[] = {
        {0x920, &SiegeDesk::Enter},          {0x922, &SiegeDesk::Search},      {0x923, &SiegeDesk::Invite},
        {0x924, &SiegeDesk::RobInfo},        {0x921, &SiegeDesk::Rob},         {0x925, &SiegeDesk::Occupy},
        {0x926, &SiegeDesk::OfflineInvites}, {0x927, &SiegeDesk::Leave},       {0x930, &SiegeDesk::Reports},
        {0x931, &SiegeDesk::Check},          {0x932, &SiegeDesk::CheckInvite}, {0x935, &SiegeDesk::Collect},
        {0x937, &SiegeDesk::IntoRed},        {0x938, &SiegeDesk::LeaveRed}};
    for (const auto& [opcode, siegeHandler] : siegeRequests)
        SetHandler(opcode, AnswerRole(logins, logins->siege, siegeHandler));
    SetNoReply(0x933);
    // The nation war's world: the information request, for the lord on the asking connection.
    // The tasks, their claims and the siege boards.
    SetHandler(0x805, [logins](const ClientFrame& frame) {
        // The method returns a single reply, so it is wrapped in a vector by hand; Answer accepts
        // only methods that return a vector. The same goes for the board request and for several
        // of the nation war's requests below.
        return std::vector<Reply>{logins->nationWarTasks.Quests(logins->UserOn(frame.connection))};
    });
    SetHandler(0x820, Answer(logins, logins->nationWarTasks, &NationWarTaskDesk::Take));
    SetHandler(0x841, [](const ClientFrame& frame) {
        return std::vector<Reply>{NationWarTaskDesk::Board(frame.body)};
    });
    SetHandler(0x801, AnswerRole(logins, logins->nationWar, &NationWarDesk::Info));
    // The lord's march and actions in the world, for the lord on the asking connection.
    using Desk = NationWarDesk;
    const std::pair<int, std::vector<Reply> (Desk::*)(const std::string&, const Bytes&)> warRequests[] = {
        {0x813, &Desk::Move}, {0x814, &Desk::Rush}, {0x818, &Desk::BarAttack}};
    for (const auto& [opcode, warHandler] : warRequests)
        SetHandler(opcode, Answer(logins, logins->nationWar, warHandler));
    // A second table for the same desk, since these methods take the role too and their pointers
    // have a different type from those above. They go through AnswerRole and not Answer.
    const std::pair<int, std::vector<Reply> (Desk::*)(const std::string&, const Role&, const Bytes&)>
        roleRequests[] = {{0x812, &Desk::Arrive},
                          {0x815, &Desk::Retreat},
                          {0x810, &Desk::PublishCall},
                          {0x811, &Desk::AcceptCall}};
    for (const auto& [opcode, roleHandler] : roleRequests)
        SetHandler(opcode, AnswerRole(logins, logins->nationWar, roleHandler));
    SetHandler(0x81B, Answer(logins, logins->nationWar, &NationWarDesk::Revive));
    SetHandler(0x81A, Answer(logins, logins->nationWar, &NationWarDesk::ResetCondition));
    SetHandler(0x81C, [logins](const ClientFrame& frame) {
        // The nation war desk is built over the battle desk alone, so the inventory that a
        // purchase of food touches is passed in with the call.
        return logins->nationWar.BuyFood(logins->UserOn(frame.connection), frame.body, logins->items);
    });
    SetHandler(0x824, Answer(logins, logins->nationWar, &NationWarDesk::UseCard));
    SetHandler(0x816, Answer(logins, logins->nationWar, &NationWarDesk::Match));
    // The thousand-people war: apply, cheer (no reply awaited), the generals and the morale.
    SetHandler(0x834, [logins](const ClientFrame& frame) {
        return std::vector<Reply>{logins->nationWar.Apply(logins->UserOn(frame.connection))};
    });
    SetHandler(0x835, [logins](const ClientFrame& frame) {
        const std::string& user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        // A connection without a role is answered with faction 0, which lies outside the 1 to 3
        // that a lord can change to.
        return std::vector<Reply>{logins->nationWar.Cheer(user, role ? role->faction : 0)};
    });
    SetHandler(0x836, [logins](const ClientFrame& frame) {
        return std::vector<Reply>{logins->nationWar.GeneralRank(frame.body)};
    });
    SetHandler(0x837, [logins](const ClientFrame& frame) {
        return std::vector<Reply>{logins->nationWar.Morale(logins->UserOn(frame.connection))};
    });
    // The gem boss's fights, sweeps and get-all; the equipment boss, the hero-soul boss and
    // the dragon hunt.
    SetHandler(0x181, Answer(logins, logins->gemBoss, &GemBossDesk::Fight));
    const std::pair<int, std::vector<Reply> (PveBossDesk::*)(const std::string&, const Bytes&)>
        bossRequests[] = {{0x191, &PveBossDesk::EquipFight},     {0x910, &PveBossDesk::HeroSoulInfo},
                          {0x911, &PveBossDesk::HeroSoulAttack}, {0x994, &PveBossDesk::HuntInfo},
                          {0x995, &PveBossDesk::HuntBuy},        {0x996, &PveBossDesk::HuntRefresh},
                          {0x997, &PveBossDesk::HuntOpen},       {0x998, &PveBossDesk::HuntUseSign}};
    for (const auto& [opcode, bossHandler] : bossRequests)
        SetHandler(opcode, Answer(logins, logins->pveBosses, bossHandler));
    // The legend boss's fights, sweeps and purchases, and the legend equipment's stages.
    SetHandler(0x196, Answer(logins, logins->legend, &LegendDesk::BossFight));
    SetHandler(0x198, Answer(logins, logins->legend, &LegendDesk::BossBuy));
    // One method serves all six opcodes and tells them apart by the number it is handed. The
    // number is captured by value, because the loop variable is gone long before a request
    // arrives.
    for (const int opcode : {0x510, 0x512, 0x513, 0x515, 0x516, 0x517})
        SetHandler(opcode, [logins, opcode](const ClientFrame& frame) {
            return logins->legend.Stage(opcode, logins->UserOn(frame.connection), frame.body);
        });
    SetHandler(0x1040, Answer(logins, logins->events, &EventDesk::VipPlusAward));
    SetHandler(0x960, Answer(logins, logins->firework, &FireworkDesk::CityInfo));
    SetHandler(0x962, Answer(logins, logins->firework, &FireworkDesk::Fight));
    SetHandler(0x963, Answer(logins, logins->firework, &FireworkDesk::RankInfo));
    SetHandler(0x965, Answer(logins, logins->firework, &FireworkDesk::RankAward));
    SetHandler(0x641, Answer(logins, logins->race, &RaceDesk::RaceDetail));
    SetHandler(0x643, Answer(logins, logins->race, &RaceDesk::Bet));
    SetHandler(0x644, Answer(logins, logins->race, &RaceDesk::BetInfo));
    SetHandler(0x1C2, Answer(logins, logins->activities, &ActivityDesk::SubmitQuest));
    SetHandler(0x1C3, Answer(logins, logins->activities, &ActivityDesk::SubmitAllQuests));
    SetHandler(0x1CA, Answer(logins, logins->activities, &ActivityDesk::SubmitAdviceQuest));
    SetHandler(0x940, [this, logins](const ClientFrame& frame) {
        return std::vector<Reply>{logins->timed.List(logins->UserOn(frame.connection), Now())};
    });
    SetHandler(0x942, [this, logins](const ClientFrame& frame) {
        return logins->timed.GetAward(logins->UserOn(frame.connection), frame.body, Now());
    });
    SetHandler(0x953, [this, logins](const ClientFrame& frame) {
        return logins->timed.SingleInfo(logins->UserOn(frame.connection), frame.body, Now());
    });
    SetHandler(0x949, Answer(logins, logins->timed, &TimedActivityDesk::FestivalGet));
    SetHandler(0x943, Answer(logins, logins->timed, &TimedActivityDesk::Buy));
    SetHandler(0x950, Answer(logins, logins->timed, &TimedActivityDesk::TurntableStart));
    SetHandler(0xA50, Answer(logins, logins->timed, &TimedActivityDesk::RefineInfo));
    SetHandler(0xA51, Answer(logins, logins->timed, &TimedActivityDesk::Refine));
    SetHandler(0xA52, Answer(logins, logins->timed, &TimedActivityDesk::RefineTake));
    SetHandler(0x952, Answer(logins, logins->timed, &TimedActivityDesk::CheckBuy));
    // A handler without a reply: the request has an effect on the desk, but the client is not
    // waiting for an answer.
    SetNoReply(0x947, [logins](const ClientFrame& frame) {
        logins->timed.CleanNew(logins->UserOn(frame.connection), frame.body);
    });
    SetHandler(0x954, Answer(logins, logins->timed, &TimedActivityDesk::Order));
    SetHandler(0x955, Answer(logins, logins->timed, &TimedActivityDesk::OrderItems));
    SetHandler(0x93A, Answer(logins, logins->timed, &TimedActivityDesk::CodeInfo));
    SetHandler(0x93B, Answer(logins, logins->timed, &TimedActivityDesk::CodeUse));
    SetHandler(0x2C, Answer(logins, logins->timed, &TimedActivityDesk::GiftCode));
    SetHandler(0x96D, Answer(logins, logins->timed, &TimedActivityDesk::PollInfo));
    SetHandler(0x96E, Answer(logins, logins->timed, &TimedActivityDesk::PollVote));
    SetHandler(0x945, Answer(logins, logins->timed, &TimedActivityDesk::GetHero));
    SetHandler(0x1054, Answer(logins, logins->timed, &TimedActivityDesk::SendPhoneCode));
    SetHandler(0x1055, [this, logins](const ClientFrame& frame) {
        return logins->timed.BindPhone(logins->UserOn(frame.connection), frame.body, Now());
    });
    SetHandler(0x1057, Answer(logins, logins->timed, &TimedActivityDesk::Authenticate));
    SetHandler(0x1072, Answer(logins, logins->timed, &TimedActivityDesk::Questionnaire));
    SetHandler(0x561, Answer(logins, logins->activities, &ActivityDesk::SignIn));
    SetHandler(0x562, Answer(logins, logins->activities, &ActivityDesk::TakeTotalAward));
    SetHandler(0x563, Answer(logins, logins->activities, &ActivityDesk::SignInInfo));
    SetHandler(0x900, Answer(logins, logins->events, &EventDesk::WorshipInfo));
    SetHandler(0x901, Answer(logins, logins->events, &EventDesk::WorshipDraw));
    SetHandler(0x902, Answer(logins, logins->events, &EventDesk::WorshipGemChange));
    SetHandler(0x223, Answer(logins, logins->army, &HeroArmyDesk::TeamChange));
    SetHandler(0x132, Answer(logins, logins->army, &HeroArmyDesk::Equip));
    SetHandler(0x161, Answer(logins, logins->army, &HeroArmyDesk::TechLevelUp));
    SetHandler(0x127, Answer(logins, logins->army, &HeroArmyDesk::Tavern));
    SetHandler(0x128, Answer(logins, logins->army, &HeroArmyDesk::Recruit));
    SetHandler(0x125, Answer(logins, logins->growth, &HeroGrowthDesk::Upstep));
    SetHandler(0x124, Answer(logins, logins->growth, &HeroGrowthDesk::Growup));
    SetHandler(0x12B, Answer(logins, logins->growth, &HeroGrowthDesk::LightYoke));
    using GrowthAnswer = std::vector<Reply> (HeroGrowthDesk::*)(const std::string&, const Bytes&);
    const std::pair<int, GrowthAnswer> redHeroAnswers[] = {{0x240, &HeroGrowthDesk::RedHeroEvolve},
                                                           {0x241, &HeroGrowthDesk::RedHeroGrow},
                                                           {0x242, &HeroGrowthDesk::RedHeroGiftAssign},
                                                           {0x243, &HeroGrowthDesk::RedHeroGiftReset},
                                                           {0x245, &HeroGrowthDesk::RedHeroSpellRelease}};
    for (const auto& [opcode, answer] : redHeroAnswers)
        SetHandler(opcode, Answer(logins, logins->growth, answer));
    const std::pair<int, GrowthAnswer> treasureAnswers[] = {{0x990, &HeroGrowthDesk::PreciousPut},
                                                            {0x991, &HeroGrowthDesk::PreciousForge},
                                                            {0x992, &HeroGrowthDesk::PreciousUpgrade},
                                                            {0x993, &HeroGrowthDesk::PreciousRecast}};
    for (const auto& [opcode, answer] : treasureAnswers)
        SetHandler(opcode, Answer(logins, logins->growth, answer));
    SetHandler(0x122, Answer(logins, logins->growth, &HeroGrowthDesk::AvatarActivate));
    SetHandler(0x12D, Answer(logins, logins->growth, &HeroGrowthDesk::Inherit));
    SetHandler(0x12C, [logins](const ClientFrame& frame) {
        // The inventory is passed in because the growth desk is built without it. The remaining
        // growth requests need only the user and the body.
        return logins->growth.Revive(logins->UserOn(frame.connection), frame.body, logins->items);
    });
    SetHandler(0x511, Answer(logins, logins->growth, &HeroGrowthDesk::LegendActive));
    using AccessoryAnswer = std::vector<Reply> (AccessoryDesk::*)(const std::string&, const Bytes&);
    const std::pair<int, AccessoryAnswer> accessoryAnswers[] = {{0x138, &AccessoryDesk::Activate},
                                                                {0x139, &AccessoryDesk::Enhance},
                                                                {0x13A, &AccessoryDesk::Refine},
                                                                {0x13B, &AccessoryDesk::RefineConfirm}};
    for (const auto& [opcode, accessoryAnswer] : accessoryAnswers)
        SetHandler(opcode, Answer(logins, logins->accessories, accessoryAnswer));
    SetHandler(0x162, Answer(logins, logins->army, &HeroArmyDesk::TechInstant));
    // The guild requests, answered for the lord on the asking connection.
    using GuildAnswer = std::vector<Reply> (GuildBook::*)(const Role&, const Bytes&);
    using GuildQuery = std::vector<Reply> (GuildBook::*)(const Role&);
    // The guild book identifies a lord by role and not by user name, so these methods take no user
    // at all. RoleArgument hands them the role, and the body where they ask for it.
    const std::pair<int, GuildAnswer> guildAnswers[] = {
        {0x481, &GuildBook::Info},           {0x482, &GuildBook::Apply},
        {0x490, &GuildBook::Found},          {0x491, &GuildBook::Accept},
        {0x492, &GuildBook::Kick},           {0x493, &GuildBook::Transfer},
        {0x494, &GuildBook::ChangeJob},      {0x496, &GuildBook::ChangeClaim},
        {0x497, &GuildBook::ChangeAnnounce}, {0x49C, &GuildBook::TreasureList},
        {0x49D, &GuildBook::TreasureTake},   {0x4A0, &GuildBook::Build},
        {0x21, &GuildBook::ConfigChange},    {0x4A1, &GuildBook::Outpost},
        {0x4A3, &GuildBook::OutpostPraise}};
    for (const auto& [opcode, guildAnswer] : guildAnswers)
        SetHandler(opcode, AnswerRole(logins, logins->guilds, guildAnswer));
    // Apart from the table above because these methods take only the role. The body of such a
    // request is not looked at.
    const std::pair<int, GuildQuery> guildQueries[] = {
        {0x483, &GuildBook::Leave}, {0x489, &GuildBook::Happenings}, {0x495, &GuildBook::ApplyList}};
    for (const auto& [opcode, guildQuery] : guildQueries)
        SetHandler(opcode, AnswerRole(logins, logins->guilds, guildQuery));
    // Registered with Answer, unlike the guild's role requests around it, so a connection whose
    // user has no role reaches the list as well.
    SetHandler(0x480, Answer(logins, logins->guilds, &GuildBook::List));
    // The guild war, answered for the lord on the asking connection.
    const std::pair<int, std::vector<Reply> (GuildWarDesk::*)(const Role&, const Bytes&)> warAnswers[] = {
        {0x850, &GuildWarDesk::Enter},   {0x858, &GuildWarDesk::SetAnnounce}, {0x870, &GuildWarDesk::Reward},
        {0x860, &GuildWarDesk::CampSet}, {0x861, &GuildWarDesk::CampSetAll},  {0x85C, &GuildWarDesk::Reports},
        {0x868, &GuildWarDesk::CardBuy}, {0x869, &GuildWarDesk::CardUse}};
    for (const auto& [opcode, warAnswer] : warAnswers)
        SetHandler(opcode, AnswerRole(logins, logins->guildWar, warAnswer));
    SetHandler(0x862, AnswerRole(logins, logins->guildWar, &GuildWarDesk::SignUp));
    // A granted camp attack is answered with the guild-war battle against the defender.
    SetHandler(0x864, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        // The guild war desk is built without the battle desk, so it is passed in for the battle
        // that follows a granted attack. The user name goes along with the role because the two
        // identify the lord for different desks.
        return role ? logins->guildWar.Attack(*role, user, frame.body, logins->battles)
                    : std::vector<Reply>{};
    });
    SetHandler(0x4C0, AnswerRole(logins, logins->guilds, &GuildBook::Raid));
    SetHandler(0x4C1, AnswerRole(logins, logins->guilds, &GuildBook::RaidEnter));
    // A granted outpost challenge is answered with a battle against the defender's heroes
    // (type 54).
    SetHandler(0x4A2, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        if (!role) return std::vector<Reply>{};
        std::vector<Reply> replies = logins->guilds.OutpostChallenge(*role, frame.body);
        // The guild book does not report separately whether the challenge was granted; that is
        // read back from the replies it has just made. A refusal leaves this empty, and those
        // replies go out alone.
        if (const auto outpost = GuildBook::ChallengeGranted(replies)) {
            // Kept as a message and not yet as a reply, because the defender's team has to be
            // written into it first. Turning it into a reply before the next call would send the
            // battle without the defenders.
            PB::S_Battle_Request_0x210 battle =
                logins->battles.Request(user, GuildBook::kOutpostBattle, {}, 54);
            logins->guilds.DefenderTeam(battle, *role, *outpost);
            replies.push_back(Reply::Of(battle));
        }
        return replies;
    });
    // The guild trial: its state, a team founded or joined, and its battle or sweep.
    SetHandler(0x4C8, AnswerRole(logins, logins->guildTrial, &GuildTrialDesk::Info));
    SetHandler(0x4C9, AnswerRole(logins, logins->guildTrial, &GuildTrialDesk::Create));
    SetHandler(0x4CA, AnswerRole(logins, logins->guildTrial, &GuildTrialDesk::Join));
    SetHandler(0x4CB, AnswerRole(logins, logins->guildTrial, &GuildTrialDesk::Battle));
    // The guild clash: the boss numbers, an attack (answered by the boss battle), the rank
    // list and the cool-down clearing.
    SetHandler(0x4D1, AnswerRole(logins, logins->guildClash, &GuildClashDesk::BossInfo));
    SetHandler(0x4D3, AnswerRole(logins, logins->guildClash, &GuildClashDesk::BossAttack));
    SetHandler(0x4D5, AnswerRole(logins, logins->guildClash, &GuildClashDesk::Rank));
    SetHandler(0x4E3, AnswerRole(logins, logins->guildClash, &GuildClashDesk::ResetCD));
    // The deployment's cart list, boarding, the transport map and its counters, the
    // replays and the robbing quests; a rob is answered by its battle.
    SetHandler(0x4D8, AnswerRole(logins, logins->guildClash, &GuildClashDesk::Carts));
    // This request and 0x4DF share one method, so a change to the panel shows in the answers to
    // both.
    SetHandler(0x4E0, AnswerRole(logins, logins->guildClash, &GuildClashDesk::CartsPanel));
    SetHandler(0x4DF, AnswerRole(logins, logins->guildClash, &GuildClashDesk::CartsPanel));
    SetHandler(0x4DA, AnswerRole(logins, logins->guildClash, &GuildClashDesk::CartEnter));
    SetHandler(0x4E8, AnswerRole(logins, logins->guildClash, &GuildClashDesk::Reports));
    SetHandler(0x4EA, AnswerRole(logins, logins->guildClash, &GuildClashDesk::Quest));
    SetHandler(0x4E1, AnswerRole(logins, logins->guildClash, &GuildClashDesk::Rob));
    // A granted raid attack is answered with the raid's battle (type 20).
    SetHandler(0x4C3, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        std::vector<Reply> replies;
        // RaidFight writes its own replies into the vector and returns whether the attack may
        // start, so the battle request always comes after them. A connection without a role never
        // reaches it and takes the refusing branch, which sends an answer too.
        if (role && logins->guilds.RaidFight(*role, replies)) {
            replies.push_back(Reply::Of(logins->battles.Request(user, 20, {GuildBook::kRaidLegion}, 7)));
        } else {
            // Refused: a battle request the client does not start, so its wait ends.
            Core::PB::S_Battle_Request_0x210 refused;
            // The same battle system number as in the granted case, so the client can match the
            // refusal with the raid it asked for.
            refused.battleSys = 20;
            replies.push_back(Reply::Of(refused));
        }
        return replies;
    });
    // The leaderboards, another guild's members and another player's record.
    SetHandler(0x600, [logins](const ClientFrame& frame) {
        const auto role = logins->roles.Find(logins->UserOn(frame.connection));
        // Two desks share this opcode. The nobility desk is asked first and returns nothing when
        // the board is not its own; only then does the general rank desk answer. The latter needs
        // a role, while the former answers without one.
        std::vector<Reply> nobility = logins->nobility.Rank(frame.body);
        if (!nobility.empty()) return nobility;
        return role ? logins->ranks.Rank(*role, frame.body) : std::vector<Reply>{};
    });
    // The ranked arena (0x410-0x418) and the nobility ladder (0x400-0x409).
    const auto arena = [this, logins](int opcode, std::vector<Reply> (*answer)(ArenaDesk&, const std::string&,
                                                                               const Bytes&)) {
        // `answer` is a plain function pointer, so the lambdas in the lines below may not capture
        // anything and get the desk, the user and the body as arguments. The handler copies that
        // pointer and `logins`, and keeps no link to this local helper, which ends with the
        // constructor.
        SetHandler(opcode, [logins, answer](const ClientFrame& frame) {
            return answer(logins->arena, logins->UserOn(frame.connection), frame.body);
        });
    };
    arena(0x410, [](ArenaDesk& d, const std::string& u, const Bytes&) { return d.Info(u); });
    arena(0x411, [](ArenaDesk& d, const std::string& u, const Bytes& b) { return d.Challenge(u, b); });
    arena(0x412, [](ArenaDesk& d, const std::string& u, const Bytes&) { return d.BuyCount(u); });
    arena(0x414, [](ArenaDesk& d, const std::string& u, const Bytes&) { return d.Reports(u); });
    arena(0x415, [](ArenaDesk& d, const std::string& u, const Bytes& b) { return d.Rank(u, b); });
    arena(0x416, [](ArenaDesk& d, const std::string& u, const Bytes&) { return d.ChangeOpponent(u); });
    arena(0x418, [](ArenaDesk& d, const std::string&, const Bytes&) { return d.History(); });
    const auto nobility = [this, logins](int opcode, std::vector<Reply> (*answer)(
                                                         NobilityDesk&, const std::string&, const Bytes&)) {
        SetHandler(opcode, [logins, answer](const ClientFrame& frame) {
            return answer(logins->nobility, logins->UserOn(frame.connection), frame.body);
        });
    };
    nobility(0x400, [](NobilityDesk& d, const std::string& u, const Bytes&) { return d.Info(u); });
    nobility(0x402, [](NobilityDesk& d, const std::string& u, const Bytes& b) { return d.Attack(u, b); });
    nobility(0x404, [](NobilityDesk& d, const std::string& u, const Bytes&) { return d.Replays(u); });
    nobility(0x406, [](NobilityDesk& d, const std::string& u, const Bytes&) { return d.ResetCD(u); });
    nobility(0x409, [](NobilityDesk& d, const std::string& u, const Bytes&) { return d.BuyCount(u); });
    SetHandler(0x401, [logins](const ClientFrame& frame) {
        const std::string user = logins->UserOn(frame.connection);
        const auto role = logins->roles.Find(user);
        // The faction is looked up here because the desk's list needs it beside the user. Without
        // a role it is 0, and the list is still answered.
        return logins->nobility.List(user, role ? role->faction : 0, frame.body);
    });
    SetHandler(0x602, Answer(logins, logins->guilds, &GuildBook::Ranking));
    SetHandler(0x48F, Answer(logins, logins->guilds, &GuildBook::Members));
    SetHandler(0x28, AnswerRole(logins, logins->ranks, &RankDesk::OtherInfo));
    // A hero-fight replay: the seed and the legion words (legion id from bit 8, optional
    // data id in the low byte) of the demo battle data's legion 1 and its first enemy
    // wave, legion 1001.
    SetHandler(0x1027, [](const ClientFrame& frame) {
        PB::S_HeroFight_OpenReplayRes_0x1027 replay;
        const auto request = PB::DecodeAs<PB::C_HeroFight_OpenReplay_0x1027>(frame.body);
        // Depends only on the replay id, so opening the same replay twice gives the same seed: id
        // 5 gives 1005. An undecodable request gives 1000, which is also what id 0 would give.
        replay.seed = request ? 1000 + request->replayId : 1000;
        // The shift leaves the low byte at 0, meaning no data id: legion 1 becomes 256, and legion
        // 1001 in the next line becomes 256256.
        replay.legionA = 1u << 8;
        replay.legionB = 1001u << 8;
        return std::vector<Reply>{Reply::Of(replay)};
    });
    // The library's travel, a request only the scripts send: the travel count is ten per
    // asked travel, so the script window shows a number of the server's making.
    SetHandler(0x1001, [](const ClientFrame& frame) {
        PB::S_Library_Travel_0x1001 travel;
        const auto request = PB::DecodeAs<PB::C_Library_Travel_0x1001>(frame.body);
        // A travel request that was understood is acknowledged with 1. With a count of 3 the reply
        // says 1 and 30; if it could not be decoded, it says 0 and 0.
        travel.ack = request ? 1 : 0;
        travel.travelCount(request ? request->count * 10 : 0);
        return std::vector<Reply>{Reply::Of(travel)};
    });
}

// Defined here and not in the class, because Logins and Mailbox are complete types only in this
// file, and the unique_ptrs need complete types to delete them.
GameServer::~GameServer() = default;

// Replaces the mails alone. Pending id changes and the record of sent broadcasts stay, so a list
// asked for afterwards can still report earlier changes.
void GameServer::SetMailbox(std::vector<PB::MailData> mails) {
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->mails = std::move(mails);
}

// Both the mail and the report are changed under one lock, so no list can show the new id without
// the change that explains it. The change is recorded even if no mail has the old id, in which
// case the next list reports it without any mail to match.
void GameServer::ChangeMailId(std::uint32_t oldId, std::uint32_t newId) {
    std::lock_guard lock(mailbox_->mutex);
    for (PB::MailData& mail : mailbox_->mails)
        if (mail.uid == oldId) mail.uid = newId;
    mailbox_->idChanges.insert(mailbox_->idChanges.end(), {oldId, newId});
}

// This and the accessors below return the very objects the handlers use, so a change made through
// one shows in the next answer. The references are valid for as long as the server exists.
RoleBook& GameServer::Roles() { return logins_->roles; }

ItemBook& GameServer::Items() { return logins_->items; }
HeroArmyDesk& GameServer::HeroArmy() { return logins_->army; }
HeroGrowthDesk& GameServer::HeroGrowth() { return logins_->growth; }
BattleDesk& GameServer::Battles() { return logins_->battles; }
DungeonDesk& GameServer::Dungeon() { return logins_->dungeon; }
TrialDesk& GameServer::Trial() { return logins_->trial; }
TowerDesk& GameServer::Tower() { return logins_->tower; }
PlayerBookDesk& GameServer::PlayerBook() { return logins_->players; }
TrionesDesk& GameServer::Triones() { return logins_->triones; }
CartDesk& GameServer::Carts() { return logins_->carts; }
SiegeDesk& GameServer::Siege() { return logins_->siege; }
NationWarDesk& GameServer::NationWar() { return logins_->nationWar; }
NationWarTaskDesk& GameServer::NationWarTasks() { return logins_->nationWarTasks; }
HorseFarm& GameServer::Horses() { return logins_->horses; }
GemBossDesk& GameServer::GemBoss() { return logins_->gemBoss; }
PveBossDesk& GameServer::PveBosses() { return logins_->pveBosses; }
LegendDesk& GameServer::Legend() { return logins_->legend; }
// The succor desk is a part of the seal desk and not a member of Logins, which is why it is
// reached through `seals`.
SuccorDesk& GameServer::Succor() { return logins_->seals.succor; }
SnatchDesk& GameServer::Snatch() { return logins_->snatch; }
TournamentDesk& GameServer::Tournament() { return logins_->tournament; }
ArenaDesk& GameServer::Arena() { return logins_->arena; }
NobilityDesk& GameServer::Nobility() { return logins_->nobility; }
RaceDesk& GameServer::Race() { return logins_->race; }

GuildBook& GameServer::Guilds() { return logins_->guilds; }
GuildWarDesk& GameServer::GuildWar() { return logins_->guildWar; }
GuildClashDesk& GameServer::GuildClash() { return logins_->guildClash; }
GuildTrialDesk& GameServer::GuildTrial() { return logins_->guildTrial; }

// Applies from the next login on. Lords who are already signed in are not affected, and neither is
// a relogin, which carries no version test.
void GameServer::SetRevision(std::string revision) {
    std::lock_guard lock(logins_->mutex);
    logins_->revision = std::move(revision);
}

void GameServer::SetKeyCheck(KeyCheck check) {
    std::lock_guard lock(logins_->mutex);
    logins_->keyCheck = std::move(check);
}

// Sets result and count under one lock, so a login cannot see the new count with the old result. A
// call replaces what was left of an earlier script, and a count of 0 ends it.
void GameServer::ScriptLoginResult(std::uint32_t result, int times) {
    std::lock_guard lock(logins_->mutex);
    logins_->scriptedResult = result;
    logins_->scriptedTimes = times;
}

void GameServer::Kick(std::uint32_t type, const std::string& reason) {
    PB::S_User_Kick_0x04 kick;
    kick.type = type;
    // An empty reason leaves the optional field out of the message, so the client sees no reason
    // at all instead of an empty one.
    if (!reason.empty()) kick.reson(reason);
    Push(kick);
}

std::uint32_t GameServer::CheckNumber(const std::string& userId) const {
    return logins_->CheckNumber(userId);
}

// A fixed time outranks any clock, and 0 is what switches it off again: after SetNow(0) the time
// comes from the set clock or the system. Zero can therefore not be used as a time itself.
void GameServer::SetNow(std::uint32_t unixSeconds) { now_ = unixSeconds; }

// Used only while no fixed time is set. An empty function brings back the system clock.
void GameServer::SetClock(std::function<double()> unixSeconds) { clock_ = std::move(unixSeconds); }

// Whole seconds, with the fraction cut off and not rounded: a clock at 1000.9 gives 1000 here and
// 1000.9 from PreciseNow. After SetNow(500) both give 500, so the two views of the time do not
// contradict each other.
std::uint32_t GameServer::Now() const {
    if (const std::uint32_t fixed = now_.load()) return fixed;
    return static_cast<std::uint32_t>(PreciseNow());
}

// Tries the sources in order: the fixed time, the clock set by SetClock, the system clock. All are
// seconds since the Unix epoch, so a clock that is handed in has to count in the same unit.
double GameServer::PreciseNow() const {
    if (const std::uint32_t fixed = now_.load()) return fixed;
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Who is logged in on which chat connection, the stored voice messages and the
// scripted send results.
struct ChatServer::Rooms {
    // The defaults are what a connection is shown as if it speaks without having sent its login
    // information: player 0 with an empty name.
    struct Speaker {
        std::uint32_t playerId = 0;
        std::string name;
    };
    // Guards all the fields below. Unlike the methods of the game server's Logins, those of this
    // struct do not lock, so the caller has to hold the mutex already. The handlers take it once
    // and keep it until they return, which also covers the references they hold into the maps.
    std::mutex mutex;
    std::map<int, Speaker> speakers;
    // Voice messages by the id under which they were announced. They are looked up but not removed
    // when fetched, so several listeners can load the same one.
    std::map<std::uint32_t, PB::Bytes> voices;
    // Starts at 1 because StoreVoice returns 0 for a message without a voice. An id of 0 would
    // make a real recording look like none.
    std::uint32_t nextVoice = 1;
    std::uint32_t scriptedResult = 0;
    int scriptedTimes = 0;

    // The same counting as for the scripted logins: 0 is off, a positive count is used up by one
    // each time, a negative one lasts. Channel and personal messages draw on the same count.
    std::optional<std::uint32_t> TakeScripted() {
        if (scriptedTimes == 0) return std::nullopt;
        if (scriptedTimes > 0) --scriptedTimes;
        return scriptedResult;
    }
    // Returns the id the voice was stored under, or 0 without audio. An audio field that is
    // present but empty is stored and gets an id too. The first recording gets 1, the next 2.
    std::uint32_t StoreVoice(const std::optional<PB::Bytes>& audio) {
        if (!audio) return 0;
        voices[nextVoice] = *audio;
        return nextVoice++;
    }
    // The map is keyed by connection, so finding a player means going through all speakers. A
    // player counts as logged in once the login information has named the id on some connection.
    bool LoggedIn(std::uint32_t playerId) const {
        for (const auto& [connection, speaker] : speakers)
            if (speaker.playerId == playerId) return true;
        return false;
    }
};

ChatServer::ChatServer() : FrameServer("chat", 0x8010), rooms_(std::make_unique<Rooms>()) {
    Rooms* rooms = rooms_.get();
    // The first login message carries nothing that is kept and is answered with an empty one. Who
    // is speaking becomes known only with the login information, 0x800A.
    SetHandler(0x8000,
               [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::T_User_Login_0x8000{})}; });
    // The keep-alive every ten seconds awaits no answer.
    SetNoReply(0x9000);
    SetHandler(0x800A, [rooms](const ClientFrame& frame) {
        if (const auto info = PB::DecodeAs<PB::R_User_LoginInfo_0x800A>(frame.body)) {
            std::lock_guard lock(rooms->mutex);
            // Sending the information again on the same connection replaces the earlier entry, so
            // a renamed lord speaks under the new name from then on. The answer is the same even
            // if nothing could be decoded and stored.
            rooms->speakers[frame.connection] = {info->playerId, Text(info->playerName)};
        }
        return std::vector<Reply>{Reply::Of(PB::T_User_LoginInfo_0x800A{})};
    });
    SetHandler(0x8001, [](const ClientFrame& frame) {
        PB::T_User_JoinGroup_0x8001 joined;
        if (const auto request = PB::DecodeAs<PB::R_User_JoinGroup_0x8001>(frame.body)) {
            // The group is only echoed. No membership is kept, which fits the channel messages
            // below: they go out to everyone with their group type and not to a list of members.
            joined.groupType = request->groupType;
            joined.groupId = request->groupId;
        }
        return std::vector<Reply>{Reply::Of(joined)};
    });
    SetHandler(0x8002, [rooms](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::R_User_ChannelMsg_0x8002>(frame.body);
        PB::T_User_ChannelReturn_0x8003 result;
        std::lock_guard lock(rooms->mutex);
        if (request) result.groupType = request->groupType;
        // Taken before the request is judged, so an undecodable message also uses up one scripted
        // result.
        const auto scripted = rooms->TakeScripted();
        // Undecodable gives 1 regardless of the script; otherwise the scripted value counts, or 0
        // if there is none. Any result but 0 ends the handler there, so a refused message is
        // neither stored nor passed on to others.
        result.result = !request ? 1 : scripted.value_or(0);
        if (result.result != 0) return std::vector<Reply>{Reply::Of(result)};
        // Looking up an unknown connection with [] adds a default speaker instead of failing.
        // References into a std::map stay valid when other entries are added, so this one holds
        // for the rest of the handler.
        const Rooms::Speaker& speaker = rooms->speakers[frame.connection];
        PB::T_User_ChannelMsg_0x8002 line;
        line.groupType = request->groupType;
        line.playerId = speaker.playerId;
        line.msg = Text(request->msg);
        line.playerInfo = request->playerInfo;
        line.playerName = speaker.name;
        // Only the id and the length of the recording go out with the line. The sound itself stays
        // here, and a client that wants to play it asks for it by id with 0x8007.
        if (const std::uint32_t voice = rooms->StoreVoice(request->audio())) {
            line.audioid(voice);
            line.audiolen(request->audiolen());
        }
        // The result answers the sender and comes first; the line then goes to everyone and
        // carries the name stored for the connection, not one taken from the message.
        return std::vector<Reply>{Reply::Of(result), Reply::ToEveryone(line)};
    });
    SetHandler(0x8004, [rooms](const ClientFrame& frame) {
        const auto request = PB::DecodeAs<PB::R_User_PersonalMsg_0x8004>(frame.body);
        PB::T_User_PersonalReturn_0x8005 result;
        std::lock_guard lock(rooms->mutex);
        if (request) result.playerId = request->playerId;
        const auto scripted = rooms->TakeScripted();
        // The addressee must be known from a login information on some connection, otherwise the
        // result is 1 whatever was scripted. The order of the tests keeps the player id from being
        // read out of a request that was not decoded. A scripted result has already been used up
        // by then, even if it does not decide the answer.
        result.result = !request || !rooms->LoggedIn(request->playerId) ? 1 : scripted.value_or(0);
        if (result.result != 0) return std::vector<Reply>{Reply::Of(result)};
        const Rooms::Speaker& speaker = rooms->speakers[frame.connection];
        PB::T_User_PersonalMsg_0x8004 line;
        // The id in the line is that of the sender, while the result above carries the id of the
        // addressee.
        line.playerId = speaker.playerId;
        line.msg = Text(request->msg);
        line.playerInfo = request->playerInfo;
        line.playerName = speaker.name;
        if (const std::uint32_t voice = rooms->StoreVoice(request->audio())) {
            line.audioid(voice);
            line.audiolen(request->audiolen());
        }
        return std::vector<Reply>{Reply::Of(result), Reply::ToEveryone(line)};
    });
    SetHandler(0x8007, [rooms](const ClientFrame& frame) {
        PB::T_User_AudioInfo_0x8007 voice;
        const auto request = PB::DecodeAs<PB::R_User_AudioInfo_0x8007>(frame.body);
        std::lock_guard lock(rooms->mutex);
        // An undecodable request and an unknown id both end at the map's end and so share one
        // path. The answer then goes out with its default fields and no audio.
        if (const auto it = request ? rooms->voices.find(request->id) : rooms->voices.end();
            it != rooms->voices.end()) {
            // A found voice is reported by its own id. Since ids start at 1, this is never 0 for a
            // voice that StoreVoice numbered before its counter could wrap.
            voice.result = it->first;
            voice.audio(it->second);
        }
        return std::vector<Reply>{Reply::Of(voice)};
    });
}

// Stands here for the same reason as the game server's destructor: Rooms has to be a complete type
// when its unique_ptr deletes it.
ChatServer::~ChatServer() = default;

// Counts like ScriptLoginResult: with (3, 2) the next two messages sent are refused with 3, and a
// negative count refuses until the next call. A scripted 0 lets messages through as usual while
// the count still runs down.
void ChatServer::ScriptSendResult(std::uint32_t result, int times) {
    std::lock_guard lock(rooms_->mutex);
    rooms_->scriptedResult = result;
    rooms_->scriptedTimes = times;
}

} // namespace Vek::DevServer
