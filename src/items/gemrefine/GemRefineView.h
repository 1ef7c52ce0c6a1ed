#pragma once
// The merchant window (menu 390): today's essence count and up to three offer tiles,
// one per offered jewel family; a tile opens the essence panel of its family. It
// leads on to the daily trade, the trade caravan, the equipment window and the rules.

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Core::PB {
class ItemCraftConfig;
}
namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::GemRefine {

// One offer tile: the family's essence name; a touch raises the open-refine signal.
class GRFItem : public Engine::CloneableComponent<GRFItem, UI::MView> {
public:
    GRFItem() = default;
    GRFItem(const GRFItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GRFItem"; }

    static constexpr const char* kEffectLayer = "Quxo-3D";
    // The essence's name is drawn in this colour id whatever its quality.
    static constexpr int kNameColourId = 9;

    const Core::PB::ItemCraftConfig* config = nullptr;
    // The essence's display object, built from its asset; null until it arrives.
    Engine::Ref<Engine::GameObject> effectShow;
    void UpdataItem(const Core::PB::ItemCraftConfig* c);
    void OnCLick();
    // Moves the display object's children and grandchildren to the 3D effect layer.
    void SetLayer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropEffect();
};

class GemRefineView : public Engine::CloneableComponent<GemRefineView, UI::Window> {
public:
    static constexpr int kMenuId = 390, kPanelMenu = 391, kTradeMenu = 392, kCaravanMenu = 750,
                         kEquipmentMenu = 36, kRuleType = 16, kNoneLeftMessage = 1202, kTiles = 3;
    static constexpr const char* STR_REFINE = "{0}/{1}";
    // The count beside its caption, and alone (moved left) once the limit level is reached.
    static constexpr Engine::Vector3 kCountPlace{121.1f, -40.9f, 0.f}, kLimitPlace{-5.6f, -40.9f, 0.f};

    GemRefineView() = default;
    GemRefineView(const GemRefineView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemRefineView"; }

    void InitiLabel();
    void InitiItem();
    // A day or VIP change: the count and the offers again.
    void OnUpdataLabel();
    // Essence was made: the count again.
    void OnUpdataGemRefineNum();
    void OnSetItemListShow(bool shown);
    void OnOpenPanel(const Core::PB::ItemCraftConfig* row);
    GRFItem* Tile(int i) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialization();
    void OnHideDestroy();
    void Open(int menu) const;
    void OpenRule();

    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> makeLabel_, makeLabel0_;
    std::vector<std::function<void()>> unlisten_;
};

} // namespace Vek::Module::GemRefine
