#include "heroes/core/HeroVO.h"

#include "heroes/core/HeroManager.h"
#include "heroes/core/IHeroItems.h"
#include "player/props/PropList.h"
#include "proto/Codec.h"

namespace Vek::Module::Hero {

namespace {
void CopyRow(const Core::PB::HeroConfig& from, Core::PB::HeroConfig& to) {
    to = std::move(static_cast<Core::PB::HeroConfig&>(*Core::PB::Clone(from)));
}
} // namespace

HeroVO::HeroVO(const Core::PB::HeroConfig& config) {
    for (ListPtr* list :
         {&upstepProps, &yokeProps, &redHeroModelProps, &legendProps, &legendLvlProps, &legendStepProps,
          &legendQuenchProps, &legendRefineProps, &goldHeroModelProps, &violetHeroModelProps,
          &carmotHeroModelProps, &darkHeroProps, &buqusProps, &preciousProps})
        *list = std::make_shared<Props::PropList>();
    upstepProps->name("upstepProps");
    CopyRow(config, heroConfig_);
    _id = config.id();
}

void HeroVO::ResetId(const Core::PB::HeroConfig& config) {
    CopyRow(config, heroConfig_);
    _id = config.id();
    _hasPointRed = false;
    _isInitWatcher = false;
    InitUpstepWatcher();
    preciousProps->Clear();
    preciousIds.clear();
    currentForgeStatus = 0;
}

void HeroVO::InitLevel(int upstepLevel, int growupLevel) {
    upstepLevel_ = upstepLevel;
    growupLevel_ = growupLevel;
}

int HeroVO::starLevel() const { return upstepLevel_ > 0 ? HeroManager::StarLevel(upstepLevel_) : 0; }
int HeroVO::starColor() const { return upstepLevel_ > 0 ? HeroManager::StarColor(upstepLevel_) : 0; }

void HeroVO::InitUpstepWatcher() {
    if (_isInitWatcher) return;
    _isInitWatcher = true;
    pointRedChange.Dispatch();
}

void HeroVO::upstepChange(bool value, int) {
    _hasPointRed = value;
    pointRedChange.Dispatch();
}

bool HeroVO::IsHavePrecious() const {
    if (preciousIds.size() > 1) return true;
    return preciousIds.size() == 1 && (currentForgeStatus != 0 || currentPreciousLevel > 0);
}

std::vector<HeroVO::ListPtr> HeroVO::GrowthLists() {
    const IHeroItems::ItemLists items = IHeroItems::Current().GetPropItems(_uid);
    std::vector<ListPtr> lists{upstepProps};
    lists.insert(lists.end(), items.begin(), items.end());
    for (const ListPtr& list :
         {yokeProps, legendProps, legendLvlProps, legendStepProps, legendQuenchProps, legendRefineProps,
          buqusProps, redHeroModelProps, preciousProps, goldHeroModelProps, violetHeroModelProps,
          carmotHeroModelProps, darkHeroProps})
        lists.push_back(list);
    return lists;
}

std::unique_ptr<HeroVO> HeroVO::clone() const {
    auto copy = std::make_unique<HeroVO>(heroConfig_);
    copy->uid(_uid);
    copy->legendLvl = legendLvl;
    copy->legendStep = legendStep;
    copy->legendQuestStep = legendQuestStep;
    copy->legendIsLegend = legendIsLegend;
    copy->heroInfo = heroInfo;
    copy->heroProp = heroProp;
    copy->accountLists = accountLists;
    copy->InitLevel(upstepLevel_, growupLevel_);
    copy->otherPlayer = otherPlayer;
    copy->GoldheroStage = GoldheroStage;
    copy->violetStage = violetStage;
    copy->carmotStage = carmotStage;
    copy->darkHeroStage = darkHeroStage;
    copy->legendQuench = legendQuench;
    copy->legendRefineStep = legendRefineStep;
    copy->preciousIds = preciousIds;
    copy->currentForgeStatus = currentForgeStatus;
    copy->currentPreciousLevel = currentPreciousLevel;
    copy->currentPreciousRuneId = currentPreciousRuneId;
    return copy;
}

} // namespace Vek::Module::Hero
