#pragma once
// The tavern: the recruit costs from the constant table, the state the server
// reports (free recruits, the gold recruit count, the seconds to the next free gold
// recruit), the countdown of that timer, and the counter of gold recruits left
// until a special hero. The hero service writes the replies and raises the signals;
// the tavern windows read it.
//
//   int left = model.GetGoldSpecialNum(model.goldSummonCount);

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "heroes/core/SecondCounter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Hero {

class HeroInfo;

// What the tavern asks of the items: a display item of an id and count, and the
// player's own stack of an id (made with count 0 when missing). Unset answers none.
struct GrogshopPorts {
    Core::Hook<std::shared_ptr<CommonUI::Item>(int id, int count)> makeItem{"GrogshopPorts.makeItem"};
    Core::Hook<std::shared_ptr<CommonUI::Item>(int id)> ownItem{"GrogshopPorts.ownItem"};
    SecondCounter counter;
};

class HeroGrogshopModel : public Core::IModel {
public:
    static constexpr int kSpecialConst = 7, kCommonCostConst = 16, kGoldCostConst = 17, kTenPriceConst = 56,
                         kCurrencyConst = 1474;
    static constexpr std::uint32_t kSoulGemCurrency = 20035;

    HeroGrogshopModel() = default;
    ~HeroGrogshopModel() override;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // Gold recruits left until the special one after `index` gold recruits.
    int GetGoldSpecialNum(int index) const;
    int GoldSpecialNum() const { return GetGoldSpecialNum(goldSummonCount); }
    int leftTime() const { return _leftTime; }
    // Restarts the countdown (registered exactly once).
    void leftTime(int value);
    void counter(std::uint32_t seconds);
    void CleanTime();

    std::shared_ptr<CommonUI::Item> CommonCostItem();
    std::shared_ptr<CommonUI::Item> CommonItem();
    std::shared_ptr<CommonUI::Item> GoldCostItemForOnce();
    std::shared_ptr<CommonUI::Item> GoldCostItemForTen();

    Engine::Signal<> infoSignal;
    Engine::Signal<int, const std::vector<std::shared_ptr<HeroInfo>>&> luckSignal;
    Engine::Signal<int> timeChange;
    Engine::Signal<> heroGrogPassDay;
    Core::ConfigManager* configManager = nullptr;
    GrogshopPorts ports;

    Core::InitState status = Core::InitState::None;
    int commonCostItemID = 1;
    int commonCostItemNum = 1;
    int goldCost = 1;
    std::vector<int> goldSpecialIndexs;
    int goldSpecialIndexMax = 41;
    int goldSpecialNumMax = 10;
    std::map<int, int> goldIndexToNum;
    int tenGetPrice = 0;
    int commonSummonFree = 1;
    int goldSummonCount = 3;
    bool isCanClickCard = false;
    bool isCanClickBtn = false;
    std::uint32_t CURRENCY = kSoulGemCurrency;

private:
    void GenerationGoldSpecialNum();
    void Unhook();

    int _leftTime = 0;
    int counterHandle_ = -1;
    std::shared_ptr<CommonUI::Item> mCommonCostItem;
    std::shared_ptr<CommonUI::Item> mGoldCostItemForOnce;
    std::shared_ptr<CommonUI::Item> mGoldCostItemForTen;
};

} // namespace Vek::Module::Hero
