/*
 * Builds one hero's bonds from the bond table and turns the active ones into attributes. Each yoke
 * raises ActivatedChange when it recomputes itself, and the model answers by refilling the whole
 * list, so a formation change reaches the attributes through that signal. Construction only builds
 * the bonds; the list is left alone until a refresh runs.
 */
#include "heroes/bonds/HeroYokeModel.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

namespace Vek::Module::Hero {

HeroYokeModel::HeroYokeModel(HeroVO& hero) : hero_(&hero) { Build(); }

void HeroYokeModel::Plug() {
    HeroGrowthLines::makeYoke = [](HeroVO& hero) { return std::make_unique<HeroYokeModel>(hero); };
}

HeroYokeModel* HeroYokeModel::Of(HeroVO& hero) { return dynamic_cast<HeroYokeModel*>(hero.heroYokeModel()); }

void HeroYokeModel::Build() {
    yokes_.clear();
    HeroConfigManager* tables = HeroConfigManager::instance;
    auto rows = tables ? tables->yokeConfig() : nullptr;
    if (!rows || !hero_->heroInfo) return;
    for (const auto& row : rows->Values()) {
        if (row.member1() != hero_->id()) continue;
        // The yoke keeps the addresses of the row and of the hero info, so both must outlive it.
        auto yoke = std::make_unique<YokeVO>(row, *hero_->heroInfo);
        yoke->ActivatedChange.AddListener([this] { refreshProp(); });
        yokes_.push_back(std::move(yoke));
    }
}

YokeVO* HeroYokeModel::getYokeVO(int bondId) const {
    for (const auto& yoke : yokes_)
        if (yoke->id() == bondId) return yoke.get();
    return nullptr;
}

void HeroYokeModel::SetActivated(int bondId) {
    if (YokeVO* yoke = getYokeVO(bondId)) yoke->SetActivated();
}

// Unbound members hold uid -1, so asking for -1 finds the first yoke that has one.
YokeVO* HeroYokeModel::findYoke(int uid) const {
    for (const auto& yoke : yokes_)
        for (const auto& member : yoke->MemberList())
            if (member->uid == uid) return yoke.get();
    return nullptr;
}

YokeVO* HeroYokeModel::findEquipYoke(int itemId) const {
    for (const auto& yoke : yokes_)
        for (const auto& member : yoke->MemberList())
            if (member->isMatching(itemId)) return yoke.get();
    return nullptr;
}

void HeroYokeModel::Clean() {
    for (const auto& yoke : yokes_)
        for (const auto& member : yoke->MemberList()) member->clean();
}

void HeroYokeModel::refreshFormation() {
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return;
    const auto& fights = roster->GetFights();
    for (const auto& yoke : yokes_) yoke->refreshOnBattle(fights);
}

void HeroYokeModel::refreshProp() {
    Props::PropList& list = *hero_->yokeProps;
    // Refilling from empty keeps repeated calls from adding a bond's attributes twice.
    list.Clear();
    for (const auto& yoke : yokes_)
        if (yoke->isActivated())
            for (int handle : yoke->config().props)
                if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
    list.NotifyChange();
}

// Clean runs first so that the old members still tell their listeners before Build destroys them;
// yoke pointers taken earlier end here. The closing refreshProp matters when there is no roster or
// no bond, since no yoke then triggers the refill.
void HeroYokeModel::ResetId() {
    Clean();
    Build();
    refreshFormation();
    refreshProp();
}

} // namespace Vek::Module::Hero
