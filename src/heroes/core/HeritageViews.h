#pragma once
// The confirmation panel and the two hero slots of the heritage window, which moves
// the growth of a base hero onto a derived hero. The window itself belongs to the
// items; these views reach it through the small interface below.

#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIAvatar;
}

namespace Vek::Module::Hero {

class HeroInfo;
class HeritageSelector;

class IHeritageView {
public:
    virtual ~IHeritageView() = default;
    // The crystals the heritage costs.
    virtual int CalculateConsume() = 0;
    // Sends the heritage request.
    virtual void SendMessage() = 0;
    virtual HeritageSelector* baseSelector() = 0;
    virtual HeritageSelector* deriveSelector() = 0;
};

class HeritageConfirm : public Engine::CloneableComponent<HeritageConfirm, UI::Window> {
public:
    static constexpr int kGuideText1 = 681, kGuideText2 = 682, kGuideText3 = 683;

    HeritageConfirm() = default;
    HeritageConfirm(const HeritageConfirm& other) : CloneableComponent(other) {}

    Engine::Ref<Engine::UILabel> ConsumeLabel, GuideLabel;
    Engine::Ref<Engine::GameObject> consumePanel;
    IHeritageView* heritageView = nullptr;

    // Shows the panel; free uses left hide the cost.
    void ShowUp(int freetime);
    void ChangeText();
    void HideConsumePanel();
    void OnConfirm();
    void OnCancel();
    std::string_view TypeName() const override { return "HeritageConfirm"; }
};

class HeritageSelector : public Engine::CloneableComponent<HeritageSelector> {
public:
    static constexpr int kStarsCentre = -19;

    HeritageSelector() = default;
    HeritageSelector(const HeritageSelector& other) : CloneableComponent(other) {}

    Engine::Ref<Engine::GameObject> HeroDefault, HeroSelectedObj;
    IHeritageView* heritageView = nullptr;
    std::shared_ptr<HeroInfo> heroInfo;
    std::vector<Engine::Ref<Engine::UISprite>> stars;
    Engine::Ref<Engine::UILabel> nameLabel;
    // The chosen hero's figure, in the optional assets' look when they are there.
    Engine::Ref<CommonUI::UIAvatar> uiAvatar;

    // The chosen hero (or none) shows; the derived slot follows the base slot's stars.
    void UpdateHero();
    void UpdateIcon();
    static void ShowHide(Engine::GameObject* shown, Engine::GameObject* hidden);
    std::string_view TypeName() const override { return "HeritageSelector"; }
};

} // namespace Vek::Module::Hero
