#pragma once
// The tavern window (menu 37): the common recruit (one, or ten for lords of level 100
// with tokens) paid in tokens, the gold recruit (one, free when the countdown has run out,
// or ten) paid in gold or soul gems, the special-hero notices, the rules tip and the way
// to the hero directory. Each show asks the server for the tavern state; a recruit result
// plays its card effect.
// Parts: "getReward", "getReward_once", "getReward_ten" (notices), "Once_left",
// "Once_right", "Ten_right" (card effects), "leftBtnCircle" with "leftgetRewardNum",
// "labelTimeleft", "labelGoldFreeCount", "labelGoldOnceButtonLabel", the cost cells
// "itemCommonOnceCost", "itemCommonOnceCount", "itemGoldOnceCost", "itemGoldTenCost" and
// their "_card" twins (cost cells, each with "icon", "hintLabel" and "countLabel"), "countLabel",
// "normal_one_btn", "normal_auto_btn", "gold_one_btn", "gold_ten_btn", "dirBtn",
// "tipBtn", "tipView", "moneyItemView" and "moneyItemView_Gold" (the currency boards of
// soul gems and of gold), "closeButton".

#include "engine/inject/Signal.h"
#include "heroes/tavernview/HeroGrogshopMediator.h"
#include "heroes/window/ClickGate.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Hero {

class HeroInfo;

class HeroGrogshopView : public Engine::CloneableComponent<HeroGrogshopView, UI::Window> {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    static constexpr int kMenuId = 37, kDirectoryMenu = 76, dungeonPass = 1009;
    static constexpr int kCommonCostText = 227, kCommonCountText = 228, kGoldCaptionText = 229,
                         kFreeCaptionText = 230;
    static constexpr int kNoGoldMessage = 1, kDungeonMessage = 395, kSoulGemMessage = 2086;

    HeroGrogshopView() = default;
    HeroGrogshopView(const HeroGrogshopView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroGrogshopView"; }

    void Init() override;
    void SetDataOnce();
    void SetTavernData();
    void SetGoldNum(int num, int count);
    void SetGoldTimeleft(int seconds);
    void UpdateAutoBtn();
    bool isCanAuto() const;
    bool isFree() const { return isFree_; }

    void OnClickLuck(int kind, int count);
    void OnClickCommonOnce() { OnClickLuck(0, 1); }
    void OnClickAuto() { OnClickLuck(0, 10); }
    void OnClickGoldOnce();
    void OnClickGoldTen();
    void OpenHeroDir();
    void play(int kind, const std::vector<HeroPtr>& heroes);
    // One common recruit, one gold recruit and the ten gold recruits, each on its own
    // card effect.
    void playCardOnceLeft(const HeroPtr& hero);
    void playCardOnceRight(const HeroPtr& hero);
    void playCardTenRight(const std::vector<HeroPtr>& heroes);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool check() const;
    std::int64_t Balance() const;
    std::int64_t Tokens() const;
    void BuyGold(int count, int price);
    void setLeftBtnCircle();
    void Clean();

    bool isFree_ = false;
    ClickGate clicks_{1.f};
    std::unique_ptr<HeroGrogshopMediator> mediator_;
};

} // namespace Vek::Module::Hero
