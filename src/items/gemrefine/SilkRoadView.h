#pragma once
// The merchant's daily trade (menu 392): three steps of goods chosen by the day's
// trade quest, handed in one by one from the trade item's detail window, and a reward
// box that opens once all three are done. It also shows a merchant line and leads to
// the merchant window and the trade caravan.

#include "items/core/IItemSubSys.h"
#include "items/gemrefine/CraftRules.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Core::PB {
class ItemNum;
}
namespace Vek::Engine {
class ParticleSystem;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemDetailPanel;
}

namespace Vek::Module::GemRefine {

using Inventory::ItemPtr;

// One trade step: its goods and whether the player holds them, or the done text.
class SilkRoadItem : public Engine::CloneableComponent<SilkRoadItem, UI::MView> {
public:
    static constexpr int kDoneText = 794, kDoneMessage = 1206, kDetailMenu = 350, kDoneColour = 2,
                         kShortColour = 9;

    SilkRoadItem() = default;
    SilkRoadItem(const SilkRoadItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SilkRoadItem"; }

    void InitiItem(std::uint32_t id, std::int64_t count, bool s, int sp, unsigned stp);
    bool state() const { return _state; }
    void state(bool done);
    unsigned totalStep = 0;
    int stepid = 0;
    void SetLabel();
    void OnClick();

protected:
    void Awake() override;

private:
    void StopParticles();

    // Held weakly: children of the tile, gone before it at teardown.
    Engine::Ref<Engine::UILabel> itemNameLabel;
    // Played when the step becomes done.
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    // The detail window while it is open for this step, and the tile's subscriptions to it.
    Engine::Ref<CommonUI::ItemDetailPanel> itemView;
    int closeFinish_ = 0;
    std::uint32_t itemId_ = 0;
    std::int64_t count_ = 0;
    bool _state = false;
};

class SilkRoadView : public Engine::CloneableComponent<SilkRoadView, UI::Window> {
public:
    static constexpr int kMenuId = 392, kMerchantMenu = 390, kCaravanMenu = 750, kRewardMenu = 64;
    static constexpr float kBoxDelay = 1.f;

    SilkRoadView() = default;
    SilkRoadView(const SilkRoadView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SilkRoadView"; }

    void InitialData();
    void OnUpdataSilkRoad(const std::vector<ItemPtr>& rewards);
    void OnClickBox();
    void OnRewardList();
    void OnCloseView();
    // A new merchant line.
    void OnClickChangeMsg();
    // Every tile's label again, as the held goods may have changed.
    void RefrshItem();
    BoxState boxState = BoxState::CLOSE;
    const std::vector<ItemPtr>& RewardList() const { return rewardList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialization();
    void OnHideDestroy();
    BoxState SetBoxState(BoxState state);
    SilkRoadItem* Tile(int i) const;
    int Steps() const;

    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::GameObject> closeBox, openBox, moveBox, effectObject, gemBtn, gemBtn2;
    std::vector<ItemPtr> rewardList;
    std::vector<std::function<void()>> unlisten_;
    int boxCall_ = 0;
};

} // namespace Vek::Module::GemRefine
