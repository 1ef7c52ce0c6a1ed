/*
 * Builds battles and preview records from plain script data and hands them to the battle manager.
 * The manager is held weakly and locked for each call, so a call after its end does nothing but
 * return. What the manager's battles and the preview window refer to is owned here: optional-data
 * records in replayOptions_ and the last preview in preview_. This object therefore has to outlive
 * their use.
 */
#include "lua/ScriptBattles.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module {
namespace {

// The replay is built with the settings of the debug player fight and then carries the
// hero-fight type; optional-data record -101 holds both sides' effects.
constexpr int kReplayOptionalId = -101;
constexpr std::uint32_t kNeutralFaction = 3;

// The last row of that id, walking all rows of the loaded table.
const Battle::BattlePreviewConfig* PreviewRow(int previewId) {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<std::int32_t, Battle::BattlePreviewConfig>() : nullptr;
    // Overwritten at each match, so with two rows of the same id the later one wins. No manager,
    // no table or no match gives null.
    const Battle::BattlePreviewConfig* found = nullptr;
    if (table)
        table->Each([&found, previewId](const Battle::BattlePreviewConfig& row) {
            if (row.id() == previewId) found = &row;
        });
    return found;
}

} // namespace

ScriptBattles::ScriptBattles(std::weak_ptr<Battle::BattleManager> battles) : battles_(std::move(battles)) {}

ScriptBattles::~ScriptBattles() = default;

bool ScriptBattles::StartReplay(const LuaReplayOrder& order) {
    const auto manager = battles_.lock();
    Battle::BundleProvider* bundle = manager ? manager->bundleProv() : nullptr;
    // One null test below covers a missing manager, bundle or guide battle.
    const Battle::BattleData* guide = bundle ? bundle->GetNewBieGuide(0) : nullptr;
    if (!guide) {
        Core::Debugger::LogWarning("ScriptBattles: no guide battle to replay on");
        return false;
    }
    // A copy, so the legions and optional data set below do not change the guide battle itself.
    Battle::BattleData data = *guide;
    data.legionA = manager->GetLegionData(order.ownLegion);
    data.enemeyLegions = {manager->GetLegionData(order.enemyLegion)};
    // The battle data gets a raw pointer to this record. Each record has its own allocation, so
    // its address stays the same when the vector grows for a later replay.
    auto& optional = replayOptions_.emplace_back(std::make_unique<Battle::OptionalData>());
    optional->id = kReplayOptionalId;
    optional->effectEntries.resize(2);
    // The slot is both the place read and the place written. With ownOptional 5 and enemyOptional
    // 7, entry 0 comes from record 5 and entry 1 from record 7. A missing or too short record
    // leaves that side's default entry.
    const std::pair<int, std::size_t> sides[] = {{order.ownOptional, 0}, {order.enemyOptional, 1}};
    for (const auto& [id, slot] : sides)
        if (const auto* entries = manager->GetOptionalData(id); entries && slot < entries->size())
            optional->effectEntries[slot] = (*entries)[slot];
    data.optionalData = optional.get();
    const std::shared_ptr<Battle::BattleVO> battle =
        manager->CreateEvEBattle(data, order.settingsType, -1, nullptr);
    // The battle is created from settingsType and takes its final type only afterwards. Type,
    // flags and seed are all set before Start(), so the battle starts with them.
    battle->battleType = order.battleType;
    battle->isPvP = true;
    battle->seed = order.seed;
    battle->bCustomSeed = true;
    battle->Start();
    return true;
}

std::optional<LuaPreviewRow> ScriptBattles::FindPreviewRow(int previewId) {
    const Battle::BattlePreviewConfig* row = PreviewRow(previewId);
    if (!row) {
        Core::Debugger::LogWarning("ScriptBattles: no battle preview row " + std::to_string(previewId));
        return std::nullopt;
    }
    // The values are copied out, so the script side holds no pointer into the configuration table.
    LuaPreviewRow found;
    found.id = row->id();
    found.battleType = row->battleType();
    found.legionId = row->legionId();
    found.menuId = row->menuId();
    found.npcName = row->npcName();
    found.enemyIds.assign(row->enemyIds.begin(), row->enemyIds.end());
    return found;
}

std::shared_ptr<Battle::BattleVO> ScriptBattles::PreviewRecord(const LuaPreviewRow& row,
                                                               std::uint32_t ownFaction) const {
    auto record = std::make_shared<Battle::BattleVO>();
    const std::shared_ptr<CommonUI::CommonPlayer> own = ownPlayer ? ownPlayer() : nullptr;
    // The clone lets the faction and heroes be set without touching the signed-in player. With no
    // player at hand, an empty one takes its place.
    record->playerA =
        own ? CommonUI::CommonPlayer::CloneFrom(*own, std::make_shared<CommonUI::CommonPlayer>())
            : std::make_shared<CommonUI::CommonPlayer>();
    record->playerA->faction = ownFaction;
    // With the hook unset the own line-up stays empty and the record is still built.
    if (ownHeroes) record->heroInfosA = ownHeroes();
    record->playerA->heroes.emplace(record->heroInfosA.begin(), record->heroInfosA.end());
    auto enemy = std::make_shared<CommonUI::CommonPlayer>();
    enemy->faction = kNeutralFaction;
    enemy->name = row.npcName;
    enemy->level = 1;
    std::vector<std::shared_ptr<CommonUI::IHeroInfo>> heroes;
    // Ids for which no hero can be made are skipped: three ids with one unknown give a line-up of
    // two. Both lists hold the same hero objects, so a change through one shows in the other.
    for (const int id : row.enemyIds)
        if (auto hero = Battle::HeroInfo::CreateInstance(id, true)) {
            hero->leftHpPer = 0;
            record->heroInfosB.push_back(hero);
            heroes.push_back(hero);
        }
    enemy->heroes = std::move(heroes);
    record->playerB = std::move(enemy);
    // Comes after both players have their heroes, so the update sees the complete line-ups.
    record->playerA->UpdateBattlePoint();
    record->playerB->UpdateBattlePoint();
    record->resultVO.isWin = true;
    return record;
}

void ScriptBattles::OpenPreview(const LuaPreviewRow& row, std::uint32_t ownFaction) {
    const auto manager = battles_.lock();
    // The row is looked up again by id because the manager takes the configuration row itself, not
    // the script's copy.
    const Battle::BattlePreviewConfig* config = PreviewRow(row.id);
    if (!manager || !config) return;
    // Stored before the call, which receives only a reference. A failed check above leaves the
    // previous record in place, while a successful call replaces and releases it.
    preview_ = PreviewRecord(row, ownFaction);
    manager->PreviewBattle(*preview_, row.menuId, config);
}

} // namespace Vek::Module
