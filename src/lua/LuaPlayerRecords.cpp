/*
 * Lets the scripts read player data through records, each an object paired with a type name, with
 * getter functions registered per type name. A script starts at one of the two VekHostAPI
 * properties, or at the value OtherPlayerValue makes from a window's parameters, and moves on
 * through fields that yield further records. Getters read the C++ object at the moment of access,
 * so a held record shows later changes. Numbers are pushed as doubles, and no setters are
 * registered here.
 */
#include "lua/LuaPlayerRecords.h"

#include "core/ModuleContext.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaState.h"
#include "lua/VekHostRecordBindings.h"
#include "player/account/AccountVO.h"
#include "player/account/UserData.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using Engine::LuaRecord;
using OtherPlayer::OtherPlayerInfo;
using Player = CommonUI::CommonPlayer;

// Expects a record that holds a Player. Both the summary and the account record are made that way,
// so this accessor serves both type names.
const Player& PlayerOf(const LuaRecord& r) { return *Engine::LuaRecordValue<Player>(&r); }
// For account records only: the cast to a reference throws std::bad_cast when the player is not an
// AccountVO.
const Account::AccountVO& AccountOf(const LuaRecord& r) {
    return dynamic_cast<const Account::AccountVO&>(PlayerOf(r));
}
// The player's own record; it shares the player's data, so it stays valid while a
// script holds it. Nil without the data.
std::shared_ptr<LuaRecord> AccountRecord(const std::shared_ptr<Core::UserData>& user) {
    // The pointer shares ownership of the whole UserData but points at its Account member. It is
    // typed as Player, not AccountVO, because PlayerOf and AccountOf both look the value up as a
    // Player.
    return user ? Engine::MakeLuaRecord(std::shared_ptr<Player>(user, &user->Account), kAccountRecord)
                : nullptr;
}

const OtherPlayerInfo& OtherOf(const LuaRecord& r) { return *Engine::LuaRecordValue<OtherPlayerInfo>(&r); }

} // namespace

void BindPlayerRecordFields(Engine::LuaState& state) {
    for (const char* type : {kCommonPlayerRecord, kAccountRecord}) {
        state.RecordField(type, "playerId",
                          [](LuaCall& c, const LuaRecord& r) { c.Push(double(PlayerOf(r).playerId)); });
        state.RecordField(type, "name",
                          [](LuaCall& c, const LuaRecord& r) { c.Push(std::string_view(PlayerOf(r).name)); });
        state.RecordField(type, "level",
                          [](LuaCall& c, const LuaRecord& r) { c.Push(double(PlayerOf(r).level)); });
    }
    state.RecordField(kCommonPlayerRecord, "serverName", [](LuaCall& c, const LuaRecord& r) {
        c.Push(std::string_view(PlayerOf(r).serverName));
    });
    // The same script field as for the summary, but read from the account's own member
    // serverName_, hence the separate registration outside the loop.
    state.RecordField(kAccountRecord, "serverName", [](LuaCall& c, const LuaRecord& r) {
        c.Push(std::string_view(AccountOf(r).serverName_));
    });
    state.RecordField(kAccountRecord, "vip",
                      [](LuaCall& c, const LuaRecord& r) { c.Push(double(AccountOf(r).vip)); });
    state.RecordField(kAccountRecord, "gold",
                      [](LuaCall& c, const LuaRecord& r) { c.Push(double(AccountOf(r).gold)); });
    state.RecordField(kUserDataRecord, "Account", [](LuaCall& c, const LuaRecord& r) {
        c.Push(AccountRecord(Engine::LuaRecordValue<Core::UserData>(&r)));
    });
    state.RecordField(kUserDataRecord, "serverOpenDay", [](LuaCall& c, const LuaRecord& r) {
        c.Push(double(Engine::LuaRecordValue<Core::UserData>(&r)->serverOpenDay));
    });
    state.Class("VekHostAPI")
        .StaticProperty("userData",
                        [](LuaCall& c) {
                            c.Push(Engine::MakeLuaRecord(Core::ModuleContext::GetInstance<Core::UserData>(),
                                                         kUserDataRecord));
                        })
        .StaticProperty("AccountVO", [](LuaCall& c) {
            c.Push(AccountRecord(Core::ModuleContext::GetInstance<Core::UserData>()));
        });

    state.RecordField(kOtherPlayerRecord, "playerId",
                      [](LuaCall& c, const LuaRecord& r) { c.Push(double(OtherOf(r).playerId())); });
    state.RecordField(kOtherPlayerRecord, "cache",
                      [](LuaCall& c, const LuaRecord& r) { c.Push(double(OtherOf(r).cache)); });
    state.RecordField(kOtherPlayerRecord, "playerInfo", [](LuaCall& c, const LuaRecord& r) {
        c.Push(Engine::MakeLuaRecord(OtherOf(r).playerInfo, kCommonPlayerRecord));
    });
    // Builds a new list at each read, in the order of the source, with one record per hero. A
    // script that needs it repeatedly does better to keep the result.
    state.RecordField(kOtherPlayerRecord, "heros", [](LuaCall& c, const LuaRecord& r) {
        std::vector<std::shared_ptr<LuaRecord>> heroes;
        for (const auto& hero : OtherOf(r).heros) heroes.push_back(Engine::MakeLuaRecord(hero, kHeroRecord));
        c.Push(heroes);
    });
    state.RecordField(kOtherPlayerRecord, "luaTransmitDatas", [](LuaCall& c, const LuaRecord& r) {
        const auto& numbers = OtherOf(r).luaTransmitDatas;
        c.Push(std::vector<double>(numbers.begin(), numbers.end()));
    });
}

// Looks at the first parameter only. The pointer form of any_cast gives null on another type
// instead of throwing, and the match is exact, so a pointer to a related type also yields nil. A
// parameter of the right type that holds a null pointer is nil too.
Engine::LuaValue OtherPlayerValue(const UI::Parameters& parameters) {
    if (!parameters || parameters->empty()) return Engine::LuaNil{};
    const auto* info = std::any_cast<OtherPlayer::OtherPlayerInfoPtr>(&parameters->front());
    if (!info || !*info) return Engine::LuaNil{};
    return Engine::MakeLuaRecord(*info, kOtherPlayerRecord);
}

} // namespace Vek::Module
