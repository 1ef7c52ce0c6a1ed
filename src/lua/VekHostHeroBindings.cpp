/*
 * Registers script functions that read item, hero, nobility, guild and legion data and start
 * replays, previews and scenarios. Each binding converts its arguments, calls a small helper or a
 * manager, and pushes a number or text back. Helpers that need a configuration row throw when it
 * is missing, while several state reads fall back to a default value. The battle preview goes
 * through the bridge manager that the binder receives by reference, so that manager must outlive
 * the registered functions.
 */
#include "lua/VekHostHeroBindings.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/ItemFactory.h"
#include "login/NameRandomize.h"
#include "lua/HostArgs.h"
#include "lua/LuaBattleBridge.h"
#include "lua/LuaBridgeManager.h"
#include "proto/NobilityConfig.h"
#include "pvp/nobility/NobilityModel.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"

#include <stdexcept>
#include <vector>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using HostArgs::Int;
using HostArgs::U32;
using K = Engine::LuaArgKind;
using Utils::Text;

// Text 87: the multiplication sign between an item's name and its count.
constexpr int kTimesSign = 87;
// Text 321: a nobility rank's step name in its sentence.
constexpr int kStepFormat = 321;

// Joins name, sign and count before colouring, so the whole text takes the row's colour: a row
// named Sword with num 3 gives "Sword", text 87 and "3" in one coloured piece. A missing factory
// is reported like a missing row.
std::string ItemHtmlName(std::uint32_t itemId, int num) {
    const Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    const auto* row = factory ? factory->GetConfig(itemId) : nullptr;
    if (!row) throw std::invalid_argument("no item row " + std::to_string(itemId));
    return Utils::StringUtils::AddColor(row->name() + Text(kTimesSign) + std::to_string(num), row->color());
}

std::string HeroHtmlName(int heroId) {
    auto* heroes = Hero::HeroConfigManager::instance.get();
    const auto table = heroes ? heroes->heroConfig() : nullptr;
    // Checked first so that an unknown id ends in an error naming it, before getHeroHtmlName is
    // asked for the name.
    if (!table || !(*table)[heroId]) throw std::invalid_argument("no hero row " + std::to_string(heroId));
    return Hero::HeroManager::getHeroHtmlName(heroId);
}

// The nobility row of the step (for the account's merged-server flag), its step name in
// text 321, in the row's colour.
std::string NobilityStepText(int step) {
    const NationWar::NobilityModel* nobility = NationWar::NobilityModel::Instance;
    // Negative steps are turned away before the cast to unsigned, where -1 would become
    // 4294967295.
    const auto* row = nobility && step >= 0 ? nobility->GetNobilityRow(std::uint32_t(step)) : nullptr;
    if (!row) throw std::invalid_argument("no nobility row of step " + std::to_string(step));
    const auto& colours = Utils::ColorUtil::COLOR_BY_ID_String;
    // The colour is an index into a table. The sign is tested first because the cast would turn a
    // negative value into a huge one; with a table of 6 entries, 0 to 5 pass and 6 throws.
    if (row->color() < 0 || std::size_t(row->color()) >= colours.size())
        throw std::invalid_argument("nobility step " + std::to_string(step) + " has no colour");
    // If formatting yields nothing, the plain step name is used, so the script still gets a
    // readable, coloured text.
    const std::string text =
        Utils::StringUtils::Format(Text(kStepFormat), {Utils::FormatArg(row->stepName())})
            .value_or(row->stepName());
    return Utils::StringUtils::AddColor(text, colours[std::size_t(row->color())]);
}

// The points go out as text, and without hero data the text is "0".
std::string TotalBattlePoints() {
    Hero::UserHeroData* heroes = Hero::UserHeroData::instance;
    return std::to_string(heroes ? heroes->TotalBattlePoints() : 0);
}

std::string RandomName(int sex) {
    const auto names = Core::ModuleContext::GetInstance<Core::NameRandomize>();
    if (!names) throw std::runtime_error("no name table");
    return names->NextName(sex);
}

std::shared_ptr<Guild::GuildModel> OwnGuild() {
    return Core::ModuleContext::GetInstance<Guild::GuildModel>();
}

// For calls that cannot do anything without the battle service: the script gets an error.
// GetLegionHeroIdList reads the instance directly instead, because it has an answer for a missing
// service.
Battle::BattleManager& Battles() {
    if (!Battle::BattleManager::instance) throw std::runtime_error("no battle service");
    return *Battle::BattleManager::instance;
}

} // namespace

std::string LegionHeroIdsText(const Battle::LegionData* legion) {
    if (!legion) return "return {}";
    // A copy, because the fallback below appends to it and the legion's own list must stay as it
    // is.
    std::vector<int> ids = legion->heroIDs;
    // Empty troop slots and troops without hero data are skipped, so the result can be shorter
    // than the troop list, and positions in it do not tell the slot.
    if (ids.empty())
        for (const Battle::TroopData* troop : legion->troops)
            if (troop && troop->heroData) ids.push_back(troop->heroData->heroId);
    std::string text = "return {";
    // The separator goes in front of each id except the first, so a single id 3 gives "return {3}"
    // and an empty list gives "return {}".
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? " , " : "") + std::to_string(ids[i]);
    return text + "}";
}

void BindVekHostHeroAPI(Engine::LuaState& state, LuaBridgeManager& manager) {
    state.Class("VekHostAPI")
        .Static("GetItemHtmlName", {K::Number, K::Number},
                [](LuaCall& c) { c.Push(std::string_view(ItemHtmlName(U32(c, 1), Int(c, 2)))); })
        .Static("GetHeroHtmlName", {K::Number},
                [](LuaCall& c) { c.Push(std::string_view(HeroHtmlName(Int(c, 1)))); })
        .Static("GetCardHadNum", {K::Number, K::Number},
                [](LuaCall& c) { c.Push(double(Hero::HeroManager::GetCardHadNum(Int(c, 1), U32(c, 2)))); })
        .Static("GetNobilityStepToString", {K::Number},
                [](LuaCall& c) { c.Push(std::string_view(NobilityStepText(Int(c, 1)))); })
        .Static("TotalBattlePoints", {}, [](LuaCall& c) { c.Push(std::string_view(TotalBattlePoints())); })
        .Static("randomname", {K::Number},
                [](LuaCall& c) { c.Push(std::string_view(RandomName(Int(c, 1)))); })
        .Static("GetLegionHeroIdList", {K::Number},
                [](LuaCall& c) {
                    const Battle::BattleManager* battles = Battle::BattleManager::instance;
                    // The helper's string is a temporary that lives until the end of this
                    // statement, so the view on it must not be kept beyond the Push call. The
                    // other text bindings here follow the same pattern.
                    c.Push(std::string_view(
                        LegionHeroIdsText(battles ? battles->GetLegionData(Int(c, 1)) : nullptr)));
                })
        .Static("SendReplayRequest", {K::Number}, [](LuaCall& c) { Battles().SendReplayRequest(U32(c, 1)); })
        .Static("PlayBattlePreviewAnimation", {K::Number},
                [&manager](LuaCall& c) {
                    // Tested at each call rather than at binding, so the bridge may be set up
                    // after the functions are registered.
                    if (!manager.luaBattleBridge) throw std::runtime_error("no battle bridge");
                    manager.luaBattleBridge->PlayBattlePreviewAnimation(Int(c, 1));
                })
        .StaticProperty("GuildSelfJob",
                        [](LuaCall& c) {
                            const auto guild = OwnGuild();
                            c.Push(double(guild ? guild->SelfJob() : 0));
                        })
        .StaticProperty("GuildLevel",
                        [](LuaCall& c) {
                            const auto guild = OwnGuild();
                            // A missing guild model gives -1, which differs from level 0, while
                            // GuildSelfJob uses 0 for that case.
                            c.Push(double(guild ? guild->guildLevel() : -1));
                        })
        .Static("PlayScenarios", {K::Number}, [](LuaCall& c) {
            Scenarios::ScenariosManager* scenarios = Scenarios::ScenariosManager::instance;
            if (!scenarios) throw std::runtime_error("no scenario player");
            scenarios->Play(Int(c, 1));
        });
}

} // namespace Vek::Module
