/*
 * Answers the window manager's progress questions by asking the live services afresh on every
 * call, so nothing is cached here and a service that appears later is used at once. The player
 * record, guild and campaign are found through the context's injection binder, while structure
 * rows come from the city source and the login flag from the platform manager. A missing link in
 * such a chain turns into a fixed fallback value instead of an error.
 */
#include "PlayerProgressPort.h"

#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "guild/model/GuildModel.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "player/city/CityTableRows.h"
#include "player/city/ImperialCityService.h"
#include "pve/campaign/DungeonService.h"

namespace Vek::App {

template <class T>
std::shared_ptr<T> PlayerProgressPort::Service() const {
    Core::ModuleContext* context = sources_.context ? sources_.context() : nullptr;
    return context ? context->injectionBinder().GetInstance<T>() : nullptr;
}

std::int32_t PlayerProgressPort::LordLevel() const {
    const auto user = Service<Core::UserData>();
    return user ? static_cast<std::int32_t>(user->Account.level) : 0;
}

// -1 rather than 0 stands for both no guild model and no guild.
std::int32_t PlayerProgressPort::GuildLevel() const {
    const auto guild = Service<Module::Guild::GuildModel>();
    return guild && guild->HasGuild() ? guild->guildLevel() : -1;
}

bool PlayerProgressPort::CheckDungeonLevelPass(std::int32_t campaignLevelId) const {
    const auto campaign = Service<Module::Dungeon::DungeonService>();
    return campaign && campaign->CheckDungeonLevelPass(campaignLevelId);
}

std::uint32_t PlayerProgressPort::ImperialCityMask() const {
    const auto user = Service<Core::UserData>();
    return user ? user->Account.imperialCity : 0;
}

std::optional<Module::UI::ImperialStructureRow> PlayerProgressPort::ImperialStructure(
    std::int32_t structureId) const {
    Module::ImperialCity::ImperialCityService* city = sources_.city ? sources_.city() : nullptr;
    const auto table = city ? city->InfoConfigSet() : nullptr;
    const Module::ImperialCity::InfoConfig* row = table ? (*table)[structureId] : nullptr;
    // Empty both when the table is not there and when it has no such row;
    // HasImperialStructureTable tells the two apart.
    if (!row) return std::nullopt;
    return Module::UI::ImperialStructureRow{.showLevel = row->showLevel(), .typeId = row->typeId()};
}

bool PlayerProgressPort::HasImperialStructureTable() const {
    Module::ImperialCity::ImperialCityService* city = sources_.city ? sources_.city() : nullptr;
    return city && city->InfoConfigSet() != nullptr;
}

bool PlayerProgressPort::IsGameServerLogined() const {
    return sources_.platform && sources_.platform->isGameServerLogined;
}

} // namespace Vek::App
