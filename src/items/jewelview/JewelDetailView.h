#pragma once
// The detail window of a socketed jewel (menu 111): its picture, name, experience and
// description, with devouring (menu 112), unmounting and crafting in the merchant's
// craft window (menu 393). JewelDetailMediator only registers the view.

#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::Inventory {

class JewelDescription;
class JewelIcon;
class JewelItem;

class JewelDetailView : public Engine::CloneableComponent<JewelDetailView, UI::Window> {
public:
    static constexpr int kMenuId = 111, kDevourMenu = 112, kCraftMenu = 393, kFullMessage = 389;
    static constexpr int kRefineLevelConst = 886, kRefineLordConst = 881, STR_ALREADY_FULL_LEVEL = 36;
    static constexpr float btnPointX[2] = {0.f, -120.f};

    JewelDetailView() = default;
    JewelDetailView(const JewelDetailView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "JewelDetailView"; }

    const std::shared_ptr<JewelItem>& Source() const { return source; }
    void Source(std::shared_ptr<JewelItem> jewel);
    void UpdateView();
    void OnClickDevour();
    void OnClickUnMount();
    void OnClickRefine();
    void ClosePanel();
    // The refine button's rule: the jewel and the lord at the constants' levels.
    static bool RefineShown(int jewelLevel, int lordLevel, int jewelFrom, int lordFrom);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Leave();

    Engine::Ref<Engine::UILabel> labelJewelName_, labelExperience_;
    Engine::Ref<JewelIcon> jewelIcon_;
    // The experience bar: a filled sprite.
    Engine::Ref<Engine::UISprite> progExperience_;
    Engine::Ref<JewelDescription> jewelDesc_;
    Engine::Ref<Engine::GameObject> devoutBtn_, refineBtn_;
    std::shared_ptr<JewelItem> source;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
