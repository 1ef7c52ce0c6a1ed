/*
 * Loads the tavern's prices and special-hero cycle from the constants table, runs the countdown
 * and builds the cost items on request. Initialize has to run before prices, items or cycle are
 * read. Setting leftTime hooks a tick callback that counts down and tells the timeChange
 * listeners, until the time is used up or CleanTime stops it.
 */
#include "heroes/tavern/HeroGrogshopModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"

namespace Vek::Module::Hero {

// The tick callback captures this, so it must not outlive the model.
HeroGrogshopModel::~HeroGrogshopModel() { Unhook(); }

void HeroGrogshopModel::Initialize() {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    const auto table = manager ? manager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const Core::ConstVars consts(table.get());
    const auto special = consts.GetIntValues(kSpecialConst);
    goldSpecialIndexs.assign(special.begin(), special.end());
    GenerationGoldSpecialNum();
    const auto common = consts.GetIntValues(kCommonCostConst);
    if (common.size() >= 2) {
        commonCostItemID = common[0];
        commonCostItemNum = common[1];
    } else {
        Core::Debugger::LogError("HeroGrogshopModel: constant 16 needs an item id and a count");
    }
    goldCost = consts.GetIntValue(kGoldCostConst);
    tenGetPrice = consts.GetIntValue(kTenPriceConst);
    // Without a table entry CURRENCY keeps the value it already has.
    if (table && (*table)[kCurrencyConst])
        CURRENCY = static_cast<std::uint32_t>(consts.GetIntValue(kCurrencyConst));
    status = Core::InitState::Inited;
}

void HeroGrogshopModel::Cleanup() {
    // The gold items are built from CURRENCY, so they are dropped with it and rebuilt on next use.
    CURRENCY = kSoulGemCurrency;
    mGoldCostItemForTen.reset();
    mGoldCostItemForOnce.reset();
    goldIndexToNum.clear();
    status = Core::InitState::None;
}

void HeroGrogshopModel::GenerationGoldSpecialNum() {
    const std::vector<int>& a = goldSpecialIndexs;
    const std::size_t n = a.size();
    goldIndexToNum[0] = 0;
    goldIndexToNum[1] = 0;
    // Maps an index to its distance from the next special one: with 0, 1, 5, 15, index 1 gives 4,
    // index 5 gives 10 and index 14 gives 1.
    for (std::size_t i = 1; i + 1 < n; ++i)
        for (int c = a[i]; c < a[i + 1]; ++c) goldIndexToNum[c] = a[i + 1] - c;
    if (n >= 2) {
        goldSpecialIndexMax = a[n - 1];
        goldSpecialNumMax = a[n - 1] - a[n - 2];
    } else if (n == 1) {
        goldSpecialIndexMax = goldSpecialNumMax = a[0];
    }
}

int HeroGrogshopModel::GetGoldSpecialNum(int index) const {
    if (const auto found = goldIndexToNum.find(index); found != goldIndexToNum.end()) return found->second;
    if (goldSpecialNumMax == 0) {
        Core::Debugger::LogError("HeroGrogshopModel: the special-hero cycle of constant 7 has length 0");
        return 0;
    }
    // Past the list the last gap repeats: with 0, 1, 5, 15 it is 10, so index 18 gives 10 - 3 = 7
    // and index 25 gives 10 again.
    return goldSpecialNumMax - (index - goldSpecialIndexMax) % goldSpecialNumMax;
}

void HeroGrogshopModel::Unhook() {
    if (counterHandle_ >= 0 && ports.counter.remove) ports.counter.remove(counterHandle_);
    counterHandle_ = -1;
}

void HeroGrogshopModel::leftTime(int value) {
    _leftTime = value;
    // Dropping the old callback first keeps a newly set time from being counted down twice per
    // tick.
    Unhook();
    if (ports.counter.add) counterHandle_ = ports.counter.add([this](std::uint32_t s) { counter(s); });
    timeChange.Dispatch(value);
}

void HeroGrogshopModel::counter(std::uint32_t seconds) {
    _leftTime -= static_cast<int>(seconds);
    // Unhooking comes before the dispatch, so a listener that sets a new time keeps its fresh
    // callback.
    if (_leftTime < 1) Unhook();
    timeChange.Dispatch(_leftTime);
}

void HeroGrogshopModel::CleanTime() { Unhook(); }

std::shared_ptr<CommonUI::Item> HeroGrogshopModel::CommonCostItem() {
    if (!mCommonCostItem && ports.makeItem)
        mCommonCostItem = ports.makeItem(commonCostItemID, commonCostItemNum);
    return mCommonCostItem;
}

std::shared_ptr<CommonUI::Item> HeroGrogshopModel::CommonItem() {
    return ports.ownItem ? ports.ownItem(commonCostItemID) : nullptr;
}

std::shared_ptr<CommonUI::Item> HeroGrogshopModel::GoldCostItemForOnce() {
    // Built once and then shared, so a later change of goldCost shows only after Cleanup.
    if (!mGoldCostItemForOnce && ports.makeItem)
        mGoldCostItemForOnce = ports.makeItem(static_cast<int>(CURRENCY), goldCost);
    return mGoldCostItemForOnce;
}

std::shared_ptr<CommonUI::Item> HeroGrogshopModel::GoldCostItemForTen() {
    if (!mGoldCostItemForTen && ports.makeItem)
        mGoldCostItemForTen = ports.makeItem(static_cast<int>(CURRENCY), tenGetPrice);
    return mGoldCostItemForTen;
}

} // namespace Vek::Module::Hero
