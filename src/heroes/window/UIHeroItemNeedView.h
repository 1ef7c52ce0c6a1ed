#pragma once
// The needed-items window (menu 51): it confirms one growth action of a hero, either
// opening a growth node of the current star or the step-up to the next star. It shows
// what the action costs (at most two items) and, for a step-up, the first reason it
// cannot be done yet; on confirmation it sends the request once.

#include "heroes/window/HeroWindowRules.h"
#include "ui/framework/Window.h"

#include <optional>
#include <string>

namespace Vek::Module::Hero {

class GrowupVO;
class HeroVO;
class UIHeroItemNeedList;
class UpstepVO;

class UIHeroItemNeedView : public Engine::CloneableComponent<UIHeroItemNeedView, UI::Window> {
public:
    static constexpr int kMenuId = 51;
    static constexpr const char* kSetGrowup = "SetGrowup";
    static constexpr int kRaisedCardsMessage = 141;
    static constexpr int kDarkTextsConst = 1864;
    static constexpr const char* kItemListPath = "itemList";
    static constexpr const char* kButtonPath = "button";
    static constexpr const char* kButtonLabelPath = "button/buttonLable";
    static constexpr const char* kClosePath = "closeButton";
    static constexpr const char* kErrorPath = "errorInfo";
    // The attributes a growth node adds.
    static constexpr const char* kPropGridPath = "propGrid";
    static constexpr const char* kFlashPath = "flash";

    UIHeroItemNeedView() = default;
    UIHeroItemNeedView(const UIHeroItemNeedView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroItemNeedView"; }

    void Init() override;
    void SetGrowup(GrowupVO* node, int colour);
    void SetUpstep(UpstepVO* step, int heroId, std::uint32_t uid, HeroVO* hero);
    void Click();
    void ToHide();

    // The reason text of a refusal with the step's limits.
    static std::string RefusalText(UpstepRefusal refusal, const UpstepLimits& limits,
                                   const std::vector<std::string>& darkTexts);

    bool isGrowup = false;
    bool isClick = false;

protected:
    void Awake() override;

private:
    UIHeroItemNeedList* itemList() const;
    void ShowReason(const std::optional<std::string>& reason);
    void SendUpstep();

    GrowupVO* growupVO_ = nullptr;
    UpstepVO* upstepPropVO_ = nullptr;
    HeroVO* upstepHero_ = nullptr;
};

} // namespace Vek::Module::Hero
