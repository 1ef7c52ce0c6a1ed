#pragma once
// The assembly window (menu 75): shards of equipment, heroes and seals on the first
// three tabs assemble into their targets, one kind or all at once; the fourth tab,
// open from an account level on, turns chosen pellet materials into pellets by their
// energy. The send waits a second for the assembly effect; until then further clicks
// are ignored.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIProgressBar;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
class ItemModel;
} // namespace Vek::Module::Inventory
namespace Vek::Module::Effects {
class DelayOrOnDisable;
}

namespace Vek::Module::Forge {

class AssembleMediator;
class FPlusPanel;
class AssembleModel;
using Inventory::ItemPtr;

// What the forge windows share; the wiring fills one instance.
struct ForgeServices {
    Core::Hook<AssembleModel*> model{"ForgeServices.model"};
    // Its assembly watcher counts what can be assembled now.
    Core::Hook<Inventory::ItemModel*> items{"ForgeServices.items"};
    Core::Hook<std::shared_ptr<Inventory::OmniItemChangeSiganl>> itemChange{"ForgeServices.itemChange"};
    Core::Hook<std::shared_ptr<Inventory::AssembleChangeSignal>> assembleChange{
        "ForgeServices.assembleChange"};
    // Every pack change (the break window's item tabs) and every change of the hero roster.
    Core::Hook<std::shared_ptr<Inventory::UpdatePackViewSignal>> packChange{"ForgeServices.packChange"};
    Core::Hook<std::shared_ptr<Engine::Signal<>>> heroListChange{"ForgeServices.heroListChange"};
    // The idle heroes the break window offers, as hero items: no stars, treasure, gold
    // training or enhanced accessory (those are reborn instead).
    Core::Hook<std::vector<ItemPtr>()> breakHeroes{"ForgeServices.breakHeroes"};
    // The heroes that may be reborn, in roster order; `withAccessories` also takes those
    // whose only growth is an enhanced accessory.
    Core::Hook<std::vector<ItemPtr>(bool withAccessories)> rebirthHeroes{"ForgeServices.rebirthHeroes"};
    // Plays a sound clip through the root's sound manager.
    Core::Hook<void(const std::string& clip)> playSound{"ForgeServices.playSound"};
    static inline Core::Hook<ForgeServices*> current{"ForgeServices.current"};
};

class AssembleView : public Engine::CloneableComponent<AssembleView, UI::Window> {
public:
    static constexpr int kMenuId = 75, kBreakMenu = 79, kPelletTab = 3, kTabCount = 4;
    static constexpr int kNoShardMessage = 307, kNothingToBatchMessage = 317, kBatchConfirmMessage = 316,
                         kNoMaterialMessage = 2505;
    static constexpr int kTooFewMessages[3] = {302, 301, 315};
    static constexpr float kSendDelay = 1.f;
    static constexpr int kHighestBatchSealColour = 3;
    // The pellet tab's button; with it shown the row of the other three moves up.
    static constexpr const char* kPelletTabPath = "Tabs/Tab3";
    static constexpr float kRaisedTabs = 43.f;
    static constexpr const char* kAssembleSound = "audio_item_assemble";
    // A pellet material's icon hides its count.
    static constexpr int kHideCount = 2;

    AssembleView();
    AssembleView(const AssembleView& other);
    ~AssembleView() override;
    std::string_view TypeName() const override { return "AssembleView"; }

    void TogglePage(int page);
    void OnTabToggle(int tab);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickAssemble();
    void BatchAssemble();
    // The quality picker's ticked representatives: every listed pellet material of their colours.
    void onSelectPlusKindItem(const std::vector<ItemPtr>& representatives);
    // Shows the first listed item in the left panel: its recipe for a shard, else the
    // tab's hint.
    void OnClickSelect();
    // Opens the break window.
    void ToBreakClick();
    void UpdatePack();
    void UpdateRedPoints();
    void Close();
    // The guide points a view at the grid icon of its element number, when there is one;
    // every view goes to its step.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

    int CurrentTab() const { return currentToggle_; }
    const ItemPtr& Selected() const { return itemSelect_; }
    const std::vector<ItemPtr>& Chosen() const { return itemPlusSelect_; }
    const std::vector<ItemPtr>& Listed() const { return itemList_; }
    bool Locked() const { return locked_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Effects::DelayOrOnDisable& Delayed();
    // The pellet tab is offered from its account level on; its button then joins the row.
    void initButtons();
    void ReadList();
    void SetSelected(ItemPtr item);
    // The pellet panel after `item` joined (`added`) or left the chosen materials, or with
    // nothing chosen.
    void SetSelectedLeftUIPlus(ItemPtr item, bool added);
    void MarkChosen();
    void ExecAssemble(bool single, std::vector<ItemPtr> shards);
    // The assembly's effect and sound, at the click that starts a delayed send.
    void PlayAssembly();
    void SetLabel(const char* path, const std::string& text) const;
    void ShowChild(const char* path, bool shown) const;

    Engine::Ref<CommonUI::ItemIcon> shardIcon_, targetIcon_;
    Engine::Ref<Engine::GameObject> shardIconBG_, groupItem_, nonselected_, effect_, eqDot_, heDot_, seDot_,
        tabButtons1_, tabButton2_;
    Engine::Ref<Engine::UILabel> targetName_, shardRequire_, shardRequireName_;
    Engine::Ref<Engine::UIProgressBar> proBar_;
    Inventory::ItemGrid* grid_ = nullptr;
    std::vector<ItemPtr> itemList_;
    ItemPtr itemSelect_;
    // The result item shown on the right.
    ItemPtr itemTarget_;
    std::vector<ItemPtr> itemPlusSelect_;
    int currentToggle_ = 0;
    int initToggle_ = -1;
    bool inited_ = false;
    bool locked_ = false;
    int selectChange_ = 0;
    std::unique_ptr<AssembleMediator> mediator_;
    Engine::Subscription qualityPick_;
    Engine::Ref<FPlusPanel> fplusPanel_;
};

} // namespace Vek::Module::Forge
