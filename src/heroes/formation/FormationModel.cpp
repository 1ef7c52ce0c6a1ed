/*
 * Keeps the player's formation: the chosen layout, the team, the team's places on the field and
 * the technology levels. Initialize reads the tables and registers for the server's messages; the
 * info message then fills the state, and later answers change it and dispatch the model's signals.
 * A team change takes two steps: ConfirmTeam caches the wanted team and sends a request, and the
 * answer's handler applies the cache. Team, field and skill are derived from one another, so a
 * change must refresh them in order. Logout drops the player's choices, Cleanup the tables and
 * callbacks.
 */
#include "heroes/formation/FormationModel.h"

#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "net/PacketManager.h"
#include "proto/S_Formation_Active_0x222.h"
#include "proto/S_Formation_Info_0x220.h"
#include "proto/S_Formation_IntoBattle_0x223.h"
#include "proto/S_Formation_UpLvl_0x221.h"

#include <algorithm>

namespace Vek::Module::UIFormation {
namespace {

constexpr std::uint32_t kSuccess = 1;
// Each technology takes two bits, so fifteen of them fill the low 30 bits of a word.
constexpr int kTechsPerWord = 15;

// Compares the pointers, not the uids. A null hero would match an empty slot, so callers test for
// null first.
bool Holds(const std::vector<HeroPtr>& list, const HeroPtr& hero) {
    return std::find(list.begin(), list.end(), hero) != list.end();
}

template <std::size_t N>
bool Holds(const std::array<HeroPtr, N>& list, const HeroPtr& hero) {
    return std::find(list.begin(), list.end(), hero) != list.end();
}

} // namespace

// The signals are made here and not in Initialize, so listeners stay attached through a Cleanup
// and a new Initialize.
FormationModel::FormationModel()
    : formationChange(std::make_shared<FormationChangeSignal>()),
      formationTechChange(std::make_shared<FormationTechChangeSignal>()),
      formationHeroChange(std::make_shared<FormationHeroChangeSignal>()) {}

FormationModel::~FormationModel() {
    if (status_ != Core::InitState::None) Cleanup();
}

void FormationModel::Initialize() {
    if (status_ != Core::InitState::None) Cleanup(); // never listen twice
    // A manager set on the model goes before the global one; with neither, the tables stay as they
    // are.
    Core::ConfigManager* manager = cm ? cm : Core::ConfigManager::instance;
    if (manager) {
        formationCfg = manager->GetConfig<std::int32_t, Core::PB::FormationConfig>();
        upgradeCfg = manager->GetConfig<std::int32_t, Core::PB::FormationUpgradeConfig>();
        formationSkill = manager->GetConfig<std::int32_t, Core::PB::FormationSkillConfig>();
    }
    techMax = 0;
    // One more than the highest id, so that an id can index the lists directly: a highest id of 40
    // gives 41 entries.
    if (upgradeCfg)
        for (const auto& row : upgradeCfg->Values()) techMax = std::max(techMax, row.techId() + 1);
    techList.assign(static_cast<std::size_t>(techMax), 0);
    techLimit.assign(static_cast<std::size_t>(techMax), 0);
    referrals_.clear();
    if (upgradeCfg) {
        // The limit is the highest level among a technology's rows; 0 marks an id without a level
        // to reach.
        for (const auto& row : upgradeCfg->Values())
            if (row.techId() >= 0) techLimit[row.techId()] = std::max(techLimit[row.techId()], row.level());
        // A second pass, because it needs every limit to be final. It turns the dependencies
        // round: if the top row of technology 7 depends on 3, then referrals_[3] holds 7. A
        // dependency without a top row of its own is left out.
        for (const auto& row : upgradeCfg->Values()) {
            if (row.techId() < 0 || row.level() != techLimit[row.techId()]) continue;
            for (int d : row.depends)
                if (d >= 0 && d < techMax && (*upgradeCfg)[UpgradeKey(d, techLimit[d])])
                    referrals_[d].push_back(row.techId());
        }
    }
    formationDatas.clear();
    formationProp.clear();
    if (formationCfg)
        for (const auto& row : formationCfg->Values())
            formationDatas.try_emplace(row.id(), ports.layoutOf ? ports.layoutOf(row.id()) : nullptr);
    if (pm) {
        pm->AddCallback<Core::PB::S_Formation_Active_0x222>(this,
                                                            [this](const auto& m) { OnFormationActive(m); });
        pm->AddCallback<Core::PB::S_Formation_UpLvl_0x221>(this,
                                                           [this](const auto& m) { OnFormationUpgrade(m); });
        pm->AddCallback<Core::PB::S_Formation_Info_0x220>(this,
                                                          [this](const auto& m) { OnFormationInfo(m); });
        pm->AddCallback<Core::PB::S_Formation_IntoBattle_0x223>(
            this, [this](const auto& m) { OnFormationHeroChange(m); });
    }
    if (heroLegendChange)
        legendListener_ = heroLegendChange->AddListener([this](std::uint32_t uid) { OnLegendChange(uid); });
    status_ = Core::InitState::Inited;
}

// Undoes Initialize. The callbacks are removed under the same key, this, that they were added
// with, and the status returns to None so that the destructor does not clean up again.
void FormationModel::Cleanup() {
    if (pm) {
        pm->RemoveCallback<Core::PB::S_Formation_Active_0x222>(this);
        pm->RemoveCallback<Core::PB::S_Formation_UpLvl_0x221>(this);
        pm->RemoveCallback<Core::PB::S_Formation_Info_0x220>(this);
        pm->RemoveCallback<Core::PB::S_Formation_IntoBattle_0x223>(this);
    }
    if (heroLegendChange && legendListener_) heroLegendChange->RemoveListener(legendListener_);
    legendListener_ = 0;
    formationProp.clear();
    formationCfg.reset();
    upgradeCfg.reset();
    formationSkill.reset();
    formationDatas.clear();
    techMax = 0;
    techList.clear();
    techLimit.clear();
    referrals_.clear();
    status_ = Core::InitState::None;
}

// The uid does not matter here, as the port is asked to renew the whole set of avatars.
void FormationModel::OnLegendChange(std::uint32_t) {
    if (ports.retainFightingAvatars) ports.retainFightingAvatars();
}

// Only the player's choices and the pending request go. The tables, limits and callbacks stay for
// the next login, whose info message writes the technology levels anew.
void FormationModel::Logout() {
    currentId = 0;
    currentHeroes = {};
    heroField = {};
    currentFormation = nullptr;
    currentSkill.reset();
    levelCached = 0;
    cachedOpened.reset();
    bInitHero = false;
    heroCache.reset();
    formationCache = 0;
    flagCache = 0;
}

// ---- team and field ----

int FormationModel::HeroCompare(const HeroPtr& a, const HeroPtr& b) {
    // Two empty slots must compare as equal, or the sort would have no consistent order. Otherwise
    // the result's sign decides: formation values 3 and 8 give -5, so the first hero stands in
    // front.
    if (a == b) return 0;
    if (!a) return 1;
    if (!b) return -1;
    return static_cast<int>(a->config.formation()) - static_cast<int>(b->config.formation());
}

// Heroes with equal formation values may end up in either order, since std::sort is not stable.
void FormationModel::SortTeam(Team& team) {
    // Present heroes first, by their row's formation value.
    std::sort(team.begin(), team.end(),
              [](const HeroPtr& a, const HeroPtr& b) { return HeroCompare(a, b) < 0; });
}

// The roster is read on the first call only; after that the stored team is returned until
// ChangeHeroes replaces it or Logout clears the flag. Fighting heroes beyond the team's size are
// left out.
const Team& FormationModel::CurrentHeroes() {
    if (bInitHero) return currentHeroes;
    currentHeroes = {};
    if (Hero::UserHeroData* roster = Hero::UserHeroData::instance) {
        const auto& fights = roster->GetFights();
        for (std::size_t i = 0; i < currentHeroes.size() && i < fights.size(); ++i)
            currentHeroes[i] = fights[i];
    }
    SortTeam(currentHeroes);
    bInitHero = true;
    return currentHeroes;
}

const Battle::FormationData* FormationModel::GetFormationData(int id) const {
    const auto found = formationDatas.find(id);
    if (found == formationDatas.end()) return nullptr;
    // The battle data may arrive after the model started; a missing layout is asked again.
    if (!found->second && ports.layoutOf) found->second = ports.layoutOf(id);
    return found->second;
}

int FormationModel::TeamSize() {
    const Team& team = CurrentHeroes();
    return static_cast<int>(
        std::count_if(team.begin(), team.end(), [](const HeroPtr& h) { return h != nullptr; }));
}

// Without a layout the field keeps its previous heroes.
void FormationModel::FillField(int fid, const Team& heroes) {
    const Battle::FormationData* layout = GetFormationData(fid);
    if (!layout) {
        Core::Debugger::LogError("can't find heroID=" + std::to_string(fid) + " in formationDatas");
        return;
    }
    heroField = FieldOf(layout, heroes);
}

// Goes through two tables: mapping gives the grid cell of a field place, and the cell holds the
// hero's order in the team. If mapping[i] is 4 and grid[4] is 2, then heroes[2] stands at
// field[i]. The team must therefore be sorted already. A cell or order out of range leaves the
// place empty.
Field FormationModel::FieldOf(const Battle::FormationData* layout, const Team& heroes) {
    Field field{};
    if (!layout) return field;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const int p = mapping[i];
        if (p < 0 || static_cast<std::size_t>(p) >= layout->grid.size()) continue;
        const int order = layout->grid[static_cast<std::size_t>(p)];
        if (order >= 0 && static_cast<std::size_t>(order) < heroes.size()) field[i] = heroes[order];
    }
    return field;
}

// ---- levels and skills ----

int FormationModel::GetFormationLevel(int fid) const { return barrack ? barrack->GetFormationLevel(fid) : 0; }

const Core::PB::FormationConfig* FormationModel::FormationRow(int id) const {
    return formationCfg ? (*formationCfg)[id] : nullptr;
}

const Core::PB::FormationSkillConfig* FormationModel::SkillRow(int id, int level) const {
    return formationSkill ? (*formationSkill)[SkillKey(id, level)] : nullptr;
}

// currentSkill has three states: unset means not looked up yet, a null pointer means looked up
// without finding a row, and otherwise it is the row. The null is cached too, so a missing row is
// searched only once and gives an empty string.
std::optional<std::string> FormationModel::CurrentSkill() {
    if (currentSkill) return *currentSkill ? (*currentSkill)->skilldata() : std::string();
    if (!currentFormation) return std::nullopt;
    currentSkill = SkillRow(currentFormation->id(), CurrentLevel());
    return *currentSkill ? (*currentSkill)->skilldata() : std::string();
}

// Uses the same cache as CurrentSkill, but a missing row gives nullopt here instead of an empty
// string.
std::optional<std::string> FormationModel::CurrentSkillDesc() {
    if (!currentSkill) {
        if (!currentFormation) return std::nullopt;
        currentSkill = SkillRow(currentFormation->id(), currentLevel);
    }
    if (!*currentSkill) return std::nullopt;
    return (*currentSkill)->skilldesc();
}

std::optional<std::string> FormationModel::GetFormationSkills(int formationId, int formationLevel) {
    const auto* row = SkillRow(formationId, formationLevel);
    if (!row) return std::nullopt;
    return row->skilldata();
}

const Core::PB::FormationSkillConfig* FormationModel::GetSkillData(int fid) {
    return SkillRow(fid, GetFormationLevel(fid));
}

// The list is rebuilt only when the account level changes. cachedOpened is tested as well, because
// levelCached is 0 after a logout and could equal a real level of 0. The pointers lead into
// formationCfg's rows.
const std::vector<const Core::PB::FormationConfig*>& FormationModel::FormationOpened() {
    const int level = ports.accountLevel ? ports.accountLevel() : 0;
    if (cachedOpened && levelCached == level) return *cachedOpened;
    levelCached = level;
    cachedOpened.emplace();
    if (formationCfg)
        for (const auto& row : formationCfg->Values())
            if (row.openLev() <= levelCached) cachedOpened->push_back(&row);
    return *cachedOpened;
}

// ---- technologies ----

void FormationModel::InitTechList(const std::vector<std::uint32_t>& words) {
    // Ids in the words start at 1. Technology 17 is read from word 1 at shift 2, since 16 / 15 is
    // 1 and 16 % 15 is 1. A word the message does not hold counts as level 0, and a level above
    // the limit is cut to it.
    for (int t = 1; t < techMax; ++t) {
        if (techLimit[t] == 0) {
            techList[t] = 0;
            continue;
        }
        const std::size_t word = static_cast<std::size_t>((t - 1) / kTechsPerWord);
        const int shift = ((t - 1) % kTechsPerWord) * 2;
        const int level = word < words.size() ? static_cast<int>((words[word] >> shift) & 3u) : 0;
        techList[t] = std::min(level, techLimit[t]);
    }
}

// A dependency counts as met at any level but 0. A row without dependencies is available, while a
// level without a row is not.
bool FormationModel::CheckAvail(int up, int lv) {
    const auto* row = upgradeCfg ? (*upgradeCfg)[UpgradeKey(up, lv)] : nullptr;
    if (!row) {
        Core::Debugger::LogWarning("formation technology " + std::to_string(up) + " has no level " +
                                   std::to_string(lv));
        return false;
    }
    return std::all_of(row->depends.begin(), row->depends.end(), [this](int d) {
        return d >= 0 && d < techMax && techList[static_cast<std::size_t>(d)] != 0;
    });
}

const std::vector<int>& FormationModel::Referrals(int techId) const {
    // Gives callers a lasting empty list to refer to when nothing depends on the technology.
    static const std::vector<int> none;
    const auto found = referrals_.find(techId);
    return found == referrals_.end() ? none : found->second;
}

// Creates the entry on first request, whereas FindProp only looks. Entries are held by pointer, so
// the reference stays good while the map grows, until the map is cleared.
HeroFormationProp& FormationModel::GetFormationProp(int uid) {
    auto& prop = formationProp[uid];
    if (!prop) prop = std::make_unique<HeroFormationProp>(uid);
    return *prop;
}

HeroFormationProp* FormationModel::FindProp(const HeroPtr& hero) {
    if (!hero) return nullptr;
    const auto found = formationProp.find(static_cast<int>(hero->uid()));
    return found == formationProp.end() ? nullptr : found->second.get();
}

void FormationModel::TechUpdate(int techId, int techLevel) {
    if (techId < 0 || techId >= techMax) {
        Core::Debugger::LogWarning("formation technology " + std::to_string(techId) +
                                   " is beyond the table (" + std::to_string(techMax) + "); ignored");
        return;
    }
    // A technology without a limit keeps its level, though the signal below is still sent for it.
    if (techLimit[techId] != 0) techList[techId] = std::min(techLimit[techId], techLevel);
    currentLevel = CurrentLevel();
    // Level, skill cache and hero props are brought up to date before the dispatch, so that
    // listeners read the new state.
    currentSkill.reset();
    for (const HeroPtr& hero : heroField)
        if (HeroFormationProp* prop = FindProp(hero)) prop->Clear(false);
    formationTechChange->Dispatch(techId);
}

// ---- changes ----

void FormationModel::ChangeFormation(int formId) {
    if (formId == currentId) return;
    currentId = formId;
    currentFormation = FormationRow(formId);
    currentSkill.reset();
    FillField(currentId, CurrentHeroes());
    formationChange->Dispatch();
}

void FormationModel::ChangeHeroes(const std::vector<HeroPtr>& heroes) {
    // Marks the team as loaded, or the next CurrentHeroes would overwrite it from the roster.
    bInitHero = true;
    // A short list leaves the remaining slots empty, and heroes beyond the last slot are dropped.
    for (std::size_t i = 0; i < currentHeroes.size(); ++i)
        currentHeroes[i] = i < heroes.size() ? heroes[i] : nullptr;
    SortTeam(currentHeroes);
    FillField(currentId, currentHeroes);
    formationChange->Dispatch();
}

void FormationModel::CacheHero(const std::vector<HeroPtr>& infos, int fid) {
    heroCache = infos;
    formationCache = fid;
}

// Builds only the difference from the current state. With A and B in the team and B and C wanted,
// onList gets C and offList gets A; the formation id is set only if it differs. An empty team
// gives a message and an unchanged one closes the menu, both without a request.
std::optional<Core::PB::C_Formation_IntoBattle_0x223> FormationModel::TeamChangeRequest(
    const Team& working, int chosenFormationId) {
    if (std::all_of(working.begin(), working.end(), [](const HeroPtr& h) { return !h; })) {
        if (ports.showSysmsg) ports.showSysmsg(kEmptyTeamMessage);
        return std::nullopt;
    }
    Core::PB::C_Formation_IntoBattle_0x223 request;
    bool changed = false;
    if (!currentFormation || chosenFormationId != currentFormation->id()) {
        request.formationId(static_cast<std::uint32_t>(chosenFormationId));
        changed = true;
    }
    const Team& current = CurrentHeroes();
    for (const HeroPtr& hero : working)
        if (hero && !Holds(current, hero)) {
            request.onList.push_back(hero->uid());
            changed = true;
        }
    for (const HeroPtr& hero : current)
        if (hero && !Holds(working, hero)) {
            request.offList.push_back(hero->uid());
            changed = true;
        }
    if (!changed) {
        if (ports.closeMenu) ports.closeMenu(kFormationMenu);
        return std::nullopt;
    }
    return request;
}

bool FormationModel::ConfirmTeam(const Team& working, int chosenFormationId) {
    auto request = TeamChangeRequest(working, chosenFormationId);
    if (!request) return false;
    request->flag = NextFlag();
    // Cached before sending, as the answer's handler takes team and formation from here. The true
    // returned below means that a request was made, not that the server agreed.
    CacheHero({working.begin(), working.end()}, chosenFormationId);
    if (pm) pm->Session().Proto(*request).Wait({0x223}).Exec();
    return true;
}

// ---- server messages ----

void FormationModel::OnFormationInfo(const Core::PB::S_Formation_Info_0x220& message) {
    currentId = static_cast<int>(message.formationId);
    InitTechList(message.formationLvl);
    currentFormation = FormationRow(currentId);
    if (!currentFormation) Core::Debugger::LogError("No formation config");
    FillField(currentId, CurrentHeroes());
    currentLevel = CurrentLevel();
    currentSkill.reset();
    Core::Debugger::Log("Formation: formation " + std::to_string(currentId) + " at level " +
                        std::to_string(currentLevel) + ", " + std::to_string(TeamSize()) +
                        " heroes in the team");
}

void FormationModel::OnFormationUpgrade(const Core::PB::S_Formation_UpLvl_0x221& message) {
    if ((message.result & 0xFu) != kSuccess) return;
    // The result packs three values: status in the low 4 bits, technology in the next 8, level in
    // the 4 after that. 0x2051 is a success for technology 5 at level 2.
    TechUpdate(static_cast<int>((message.result >> 4) & 0xFFu),
               static_cast<int>((message.result >> 12) & 0xFu));
}

void FormationModel::OnFormationActive(const Core::PB::S_Formation_Active_0x222& message) {
    if ((message.result & 0xFu) != kSuccess) return;
    // All bits above the status are the formation id, so 0x31 activates formation 3.
    ChangeFormation(static_cast<int>(message.result >> 4));
}

// On success the old field's heroes are released, the cached team moves in and its heroes are set
// to fight.
void FormationModel::OnFormationHeroChange(const Core::PB::S_Formation_IntoBattle_0x223& message) {
    if ((message.result & 0xFu) == kSuccess) {
        std::vector<HeroFormationProp*> noted;
        auto note = [&noted](HeroFormationProp* prop) {
            // A hero in both the old and the new field is noted once, so its prop notifies only
            // once.
            if (prop && std::find(noted.begin(), noted.end(), prop) == noted.end()) noted.push_back(prop);
        };
        const Field before = heroField;
        for (const HeroPtr& hero : before) {
            if (!hero) continue;
            if (HeroFormationProp* prop = FindProp(hero)) {
                prop->Clear(false);
                note(prop);
            }
            if (heroCache && !Holds(*heroCache, hero)) hero->state(Hero::HeroState::Idle);
        }
        // The cached team is applied only when the answer carries the flag of the latest request.
        if (heroCache && flagCache == message.flag) ChangeHeroes(*heroCache);
        for (const HeroPtr& hero : heroField) {
            if (!hero) continue;
            note(FindProp(hero));
            hero->state(Hero::HeroState::Fight);
        }
        // Held back until the new field and the hero states are set, so that listeners do not see
        // a half-changed team.
        for (HeroFormationProp* prop : noted) prop->NotifyChange();
        // Does nothing if the formation stayed the same; otherwise the field is filled again from
        // the new team in the new layout.
        ChangeFormation(formationCache);
        formationHeroChange->Dispatch();
    }
    Core::Debugger::Log("Formation: team change " + std::to_string(message.flag) + " answered " +
                        std::to_string(message.result) + "; formation " + std::to_string(currentId) + ", " +
                        std::to_string(TeamSize()) + " heroes in the team");
    // From here on the steps run for a refused change too, so the menu closes and the roster's
    // listeners refresh either way.
    if (ports.closeMenu) ports.closeMenu(kFormationMenu);
    Hero::UserHeroData::heroStateChangeSignal.Dispatch();
    Hero::UserHeroData::heroFormationChangeSignal.Dispatch();
}

} // namespace Vek::Module::UIFormation
