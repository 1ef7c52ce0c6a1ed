#pragma once
// The jewel craft window (menu 393): the jewel's attribute with its craft bonus now
// and at the next craft level, the essence it costs, the craft request after the
// checks of the guarding tier, and a tooltip with the tier the jewel collection has
// to reach. The detail window opens it with the jewel as parameter 0.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class JewelIcon;
class JewelItem;
} // namespace Vek::Module::Inventory

namespace Vek::Module::GemRefine {

class GemRefineToolTips;

class GemEssenceView : public Engine::CloneableComponent<GemEssenceView, UI::Window> {
public:
    static constexpr int kMenuId = 393;
    static constexpr float kRedrawDelay = 0.8f;
    static constexpr int kEffectRenderQueue = 3500, kEffectPanelGap = 60;
    static constexpr int STR_CRAFT_LEVEL = 290, STR_LEVEL_END = 34, STR_HELD = 723, STR_HELD_END = 131;

    GemEssenceView() = default;
    GemEssenceView(const GemEssenceView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemEssenceView"; }

    const std::shared_ptr<Inventory::JewelItem>& Jewel() const { return gemItem; }
    void UpdateLabel();
    void UpdateItemIcon();
    void OnClickEssence();
    void ClickOpenTips();
    void ClickCloseTips();
    // Jewels of the store (worn or not) at craft level g or more, by their counts.
    static int Owned(int g);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One attribute row: 0 the base attribute, 1 the craft bonus now, 2 the base attribute
    // again (right), 3 the craft bonus at the next craft level. Held weakly: children of
    // the window, gone before it at teardown.
    struct PropLabel {
        Engine::Ref<Engine::GameObject> obj;
        Engine::Ref<Engine::UILabel> labelName, labelValue;
        void Show(const std::string& name, const std::string& value) const;
    };

    void Initialization();
    void OnHideDestroy();
    void OnCraftEssence();

    std::array<PropLabel, 4> propLabels;
    Engine::Ref<Engine::UILabel> labelLeftGemName, labelRightGemName, labelUseGem, label1, labelFullLevel;
    Engine::Ref<Inventory::JewelIcon> gemJItemIcon, nexJItemIcon;
    Engine::Ref<CommonUI::ItemIcon> useItemIone;
    Engine::Ref<GemRefineToolTips> tips;
    Engine::Ref<Engine::GameObject> tipsClickBox;
    std::shared_ptr<Inventory::JewelItem> gemItem;
    Engine::ListenerId craftListener_ = 0;
    int redraw_ = 0;
};

} // namespace Vek::Module::GemRefine
