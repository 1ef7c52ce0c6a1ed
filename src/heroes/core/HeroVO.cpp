/*
 * Holds one hero's configuration row, levels and growth state, and the attribute lists that feed
 * its tree. The setters store a value first and then tell the matching growth line. The lines come
 * from the HeroGrowthLines factories, which may be unset, so each use checks for null. The step-up
 * line and the item model appear with the first non-zero uid, the others on first use; the uid
 * therefore has to be set before InitLevel for the step-up line to hear of the levels.
 */
#include "heroes/core/HeroVO.h"

#include "heroes/core/HeroEQModel.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/IHeroItems.h"
#include "player/props/PropList.h"
#include "proto/Codec.h"

namespace Vek::Module::Hero {

namespace {
void CopyHeroRow(const Core::PB::HeroConfig& from, Core::PB::HeroConfig& to) {
    to = std::move(static_cast<Core::PB::HeroConfig&>(*Core::PB::Clone(from)));
}
} // namespace

// All 14 lists exist from here on, so GrowthLists never hands out a null one of them. No growth
// line is made here; that waits for the uid.
HeroVO::HeroVO(const Core::PB::HeroConfig& config) {
    for (ListPtr* list :
         {&upstepProps, &yokeProps, &redHeroModelProps, &legendProps, &legendLvlProps, &legendStepProps,
          &legendQuenchProps, &legendRefineProps, &goldHeroModelProps, &violetHeroModelProps,
          &carmotHeroModelProps, &darkHeroProps, &buqusProps, &preciousProps})
        *list = std::make_shared<Props::PropList>();
    upstepProps->name("upstepProps");
    CopyHeroRow(config, heroConfig_);
    _id = config.id();
}

HeroVO::~HeroVO() {
    if (_upstepWatcher) _upstepWatcher->clear();
}

// Only the step from 0 to a non-zero uid builds the models: 0 to 7 does, 7 to 9 just stores the
// number. _uid is written first because initModels reads it.
void HeroVO::uid(std::uint32_t value) {
    const bool first = _uid == 0 && value != 0;
    _uid = value;
    if (first) initModels();
}

void HeroVO::initModels() {
    if (HeroGrowthLines::makeUpstep) heroUpstepModel_ = HeroGrowthLines::makeUpstep(*this);
    eqModel_ = std::make_unique<HeroEQModel>();
    eqModel_->SetEQProps(IHeroItems::Current().GetPropItems(_uid));
}

void HeroVO::RefreshHeroUpStepModel() {
    if (heroUpstepModel_) heroUpstepModel_->RefreshHeroUpstepModel(*this);
}

// The row and id are replaced before any line is told, so a line reading them sees the new hero.
// The red line is addressed through its field and is not created for this, while heroLegendModel()
// may create the legend line. With preciousIds emptied, IsHavePrecious is false whatever level is
// left.
void HeroVO::ResetId(const Core::PB::HeroConfig& config) {
    CopyHeroRow(config, heroConfig_);
    _id = config.id();
    if (heroUpstepModel_) heroUpstepModel_->ResetId();
    if (ILegendLine* legend = heroLegendModel()) legend->ResetId();
    if (redHeroModelModel_) redHeroModelModel_->ResetId();
    if (ILegendEqLine* equipment = legendIsLegend ? legendEqModel() : nullptr) {
        equipment->updateForgeProp();
        equipment->updateStepProp();
        equipment->updateQuenchProp();
        equipment->updateRefineProp();
    }
    rebirth();
    preciousProps->Clear();
    preciousIds.clear();
    currentForgeStatus = 0;
}

void HeroVO::InitLevel(int upstepLevel, int growupLevel) {
    upstepLevel_ = upstepLevel;
    growupLevel_ = growupLevel;
    if (heroUpstepModel_) heroUpstepModel_->OnInitLevel();
}

// An unchanged level sends nothing; otherwise the line is given the old level, with the new one
// already stored.
void HeroVO::SetUpstepLevel(int level) {
    if (level == upstepLevel_) return;
    const int previous = upstepLevel_;
    upstepLevel_ = level;
    if (heroUpstepModel_) heroUpstepModel_->OnUpstepLevel(previous);
}

void HeroVO::SetGrowupLevel(int bits) {
    growupLevel_ = bits;
    if (heroUpstepModel_) heroUpstepModel_->OnGrowupLevel();
}

void HeroVO::potentialChange() {
    if (heroUpstepModel_) heroUpstepModel_->CleanCache();
    if (IYokeLine* yoke = heroYokeModel()) yoke->refreshProp();
}

// Made on first use; while the factory is unset this returns null and tries again on the next
// call. The red, legend and legend-equipment getters work the same way.
IYokeLine* HeroVO::heroYokeModel() {
    if (!heroYokeModel_ && HeroGrowthLines::makeYoke) heroYokeModel_ = HeroGrowthLines::makeYoke(*this);
    return heroYokeModel_.get();
}

IRedHeroLine* HeroVO::redHeroModelModel() {
    if (!redHeroModelModel_ && HeroGrowthLines::makeRedHero)
        redHeroModelModel_ = HeroGrowthLines::makeRedHero(*this);
    return redHeroModelModel_.get();
}

ILegendLine* HeroVO::heroLegendModel() {
    if (!heroLegendModel_ && HeroGrowthLines::makeLegend)
        heroLegendModel_ = HeroGrowthLines::makeLegend(*this);
    return heroLegendModel_.get();
}

void HeroVO::SetLegend(bool value) {
    if (value == legendIsLegend) return;
    legendIsLegend = value;
    if (ILegendLine* legend = heroLegendModel()) legend->OnLegend(value);
    if (heroUpstepModel_) heroUpstepModel_->CleanCache();
    if (IYokeLine* yoke = heroYokeModel()) yoke->refreshProp();
}

ILegendEqLine* HeroVO::legendEqModel() {
    if (!legendEqLine_ && HeroGrowthLines::makeLegendEq) legendEqLine_ = HeroGrowthLines::makeLegendEq(*this);
    return legendEqLine_.get();
}

// The level is kept even for a hero that is not a legend; only the recalculation depends on the
// flag. The signal goes last, with 1 here and 0 for the step, so listeners run after the update.
void HeroVO::SetLegendEqLevel(int level) {
    legendLvl = level;
    if (ILegendEqLine* equipment = legendIsLegend ? legendEqModel() : nullptr) equipment->updateForgeProp();
    legendEqChange.Dispatch(1);
}

void HeroVO::SetLegendEqStep(int step) {
    legendStep = step;
    if (ILegendEqLine* equipment = legendIsLegend ? legendEqModel() : nullptr) equipment->updateStepProp();
    legendEqChange.Dispatch(0);
}

void HeroVO::SetLegendEqQuench(int level) {
    legendQuench = level;
    if (ILegendEqLine* equipment = legendIsLegend ? legendEqModel() : nullptr) equipment->updateQuenchProp();
}

void HeroVO::SetLegendEqRefineStep(int step) {
    legendRefineStep = step;
    if (ILegendEqLine* equipment = legendIsLegend ? legendEqModel() : nullptr) equipment->updateRefineProp();
}

void HeroVO::SetLegendStep(int step) {
    legendQuestStep = step;
    if (ILegendLine* legend = heroLegendModel()) legend->OnStep();
}

int HeroVO::starLevel() const { return upstepLevel_ > 0 ? HeroManager::StarLevel(upstepLevel_) : 0; }
int HeroVO::starColor() const { return upstepLevel_ > 0 ? HeroManager::StarColor(upstepLevel_) : 0; }

void HeroVO::InitUpstepWatcher() {
    if (_isInitWatcher) return;
    // Set before the factory runs, so a call made from inside it returns at once.
    _isInitWatcher = true;
    if (HeroGrowthLines::makeWatcher) _upstepWatcher = HeroGrowthLines::makeWatcher(*this);
    pointRedChange.Dispatch();
}

// Growth bits go in first, so they are already stored when the line hears of the new step.
void HeroVO::AutoToStarLevel(int upstepLevel, int growupLevel) {
    SetGrowupLevel(growupLevel);
    SetUpstepLevel(upstepLevel);
    rebirth();
}

// The flag has to be reset before InitUpstepWatcher, which would otherwise return without making a
// watcher.
void HeroVO::rebirth() {
    _hasPointRed = false;
    if (_upstepWatcher) _upstepWatcher->clear();
    _upstepWatcher.reset();
    _isInitWatcher = false;
    InitUpstepWatcher();
}

void HeroVO::upstepChange(bool value, int) {
    _hasPointRed = value;
    pointRedChange.Dispatch();
}

// Two ids are enough; a single id counts only with a non-zero forge status or a level above 0.
bool HeroVO::IsHavePrecious() const {
    if (preciousIds.size() > 1) return true;
    return preciousIds.size() == 1 && (currentForgeStatus != 0 || currentPreciousLevel > 0);
}

// Hands out the shared lists themselves, not copies, so later changes reach whoever bound them.
// The order is fixed: step-up, items, then the 13 others.
std::vector<HeroVO::ListPtr> HeroVO::GrowthLists() {
    // A hero without a uid has no holder of its own: it reads the item side's lists of uid 0.
    const IHeroItems::ItemLists items =
        eqModel_ ? eqModel_->upstepProps : IHeroItems::Current().GetPropItems(_uid);
    std::vector<ListPtr> lists{upstepProps};
    lists.insert(lists.end(), items.begin(), items.end());
    for (const ListPtr& list :
         {yokeProps, legendProps, legendLvlProps, legendStepProps, legendQuenchProps, legendRefineProps,
          buqusProps, redHeroModelProps, preciousProps, goldHeroModelProps, violetHeroModelProps,
          carmotHeroModelProps, darkHeroProps})
        lists.push_back(list);
    return lists;
}

// The constructor gives the copy lists of its own, and uid() makes its models before InitLevel
// notifies them. The legend fields are assigned directly, which skips the setters' signals. The
// red line's training state is copied only if the source had made that line.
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
    if (redHeroModelModel_)
        if (IRedHeroLine* red = copy->redHeroModelModel()) red->CopyTrainState(*redHeroModelModel_);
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
