/*
 * Groups the bond records of the added heroes by bond id and refreshes them when the formation or
 * a hero's equipment changes. Initialize subscribes to both signals, initYoke gives each group its
 * type, and addHero and removeHero maintain the lists. The lists hold plain pointers to records
 * owned by the heroes' bond models, so a hero must be removed before its records are freed.
 */
#include "heroes/bonds/HeroYokeManager.h"

#include "core/Debugger.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationSignals.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
HeroYokeModel* BondsOf(HeroInfo& hero) { return hero.heroVO ? HeroYokeModel::Of(*hero.heroVO) : nullptr; }
} // namespace

// The listeners capture this, so they must not outlive the manager.
HeroYokeManager::~HeroYokeManager() { Unfollow(); }

void HeroYokeManager::Initialize() {
    // The signal has to be set before this call, as it is subscribed to only here.
    if (formationHeroChange)
        formationListener_ = formationHeroChange->AddListener([this] { refreshFormation(); });
    equipListener_ =
        IHeroItems::Current().heroEquipChange.AddListener([this](std::uint32_t uid) { refreshEquip(uid); });
    status_ = Core::InitState::Inited;
}

void HeroYokeManager::Unfollow() {
    if (formationHeroChange && formationListener_) formationHeroChange->RemoveListener(formationListener_);
    if (equipListener_) IHeroItems::Current().heroEquipChange.RemoveListener(equipListener_);
    // Zero marks "not subscribed", so the destructor may run this again after Cleanup.
    formationListener_ = equipListener_ = 0;
}

void HeroYokeManager::Cleanup() {
    Unfollow();
    vos_.clear();
    isInit_ = false;
    status_ = Core::InitState::None;
}

void HeroYokeManager::initYoke() {
    if (isInit_) return;
    isInit_ = true;
    HeroConfigManager* tables = HeroConfigManager::instance;
    auto rows = tables ? tables->yokeConfig() : nullptr;
    if (!rows) return;
    // Only the type is written, so records added earlier stay in their list.
    for (const auto& row : rows->Values()) vos_[row.id()].type = row.type();
}

// Adding a hero twice would list its records twice.
void HeroYokeManager::addHero(HeroInfo& hero) {
    if (HeroYokeModel* bonds = BondsOf(hero))
        for (const auto& yoke : bonds->yokeList()) vos_[yoke->id()].list.push_back(yoke.get());
}

HeroInfo* HeroYokeManager::removeHero(HeroInfo* hero) {
    if (!hero) return nullptr;
    if (HeroYokeModel* bonds = BondsOf(*hero))
        for (const auto& yoke : bonds->yokeList()) {
            // Uses find so that an unknown id is logged instead of creating an empty group.
            const auto found = vos_.find(yoke->id());
            if (found == vos_.end()) {
                Core::Debugger::LogError(
                    "voContainer == null where heroid = " + std::to_string(hero->config.id()) +
                    " YokeVO.id = " + std::to_string(yoke->id()));
                continue;
            }
            std::erase(found->second.list, yoke.get());
        }
    return hero;
}

void HeroYokeManager::refreshFormation() {
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return;
    const auto& fights = roster->GetFights();
    for (auto& [id, container] : vos_)
        if (container.type == MemberVO::kHeroBond)
            for (YokeVO* yoke : container.list) yoke->refreshOnBattle(fights);
}

void HeroYokeManager::refreshEquip(std::uint32_t heroUid) {
    const auto worn = IHeroItems::Current().HeroEquipment(heroUid);
    for (auto& [id, container] : vos_)
        if (container.type == MemberVO::kEquipBond)
            for (YokeVO* yoke : container.list) yoke->refreshEquip(heroUid, worn);
}

void HeroYokeManager::refreshAllEquip() {
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return;
    for (const auto& hero : roster->GetAllRef()) {
        const auto worn = IHeroItems::Current().HeroEquipment(hero->uid());
        if (worn.empty()) continue;
        // Matching items are put on first, so the refresh below already sees them.
        if (HeroYokeModel* bonds = BondsOf(*hero))
            for (const auto& item : worn)
                if (item.yoked)
                    if (YokeVO* yoke = bonds->findEquipYoke(item.itemId))
                        yoke->putOn(item.itemId, static_cast<int>(item.uid));
        refreshEquip(hero->uid());
    }
}

// Removal comes first because it finds the records by their present ids and addresses, which the
// model's reset may change.
void HeroYokeManager::ResetId(HeroInfo& hero) {
    removeHero(&hero);
    if (HeroYokeModel* bonds = BondsOf(hero)) bonds->ResetId();
    addHero(hero);
    refreshEquip(hero.uid());
    refreshFormation();
}

// The groups keep their types, so heroes can be added again without initYoke.
void HeroYokeManager::Clear() {
    for (auto& [id, container] : vos_) container.list.clear();
}

} // namespace Vek::Module::Hero
