#pragma once
// The soul pack window (menu 72): the pack's souls in a grid, with the chosen one on the
// left. Opened for fitting it lists the souls alone and hands the chosen one to the horse
// window; opened for browsing it lists the soul shards first, then the souls, then the
// experience souls. It follows the pack while shown and closes once a soul was moved.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "items/horseview/HorseSoulLines.h"
#include "ui/framework/Window.h"

#include <array>
#include <functional>
#include <vector>

namespace Vek::Engine {
class UISprite;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
class UIImage;
} // namespace Vek::Module::CommonUI
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulPacket : public Engine::CloneableComponent<HorseSoulPacket, UI::Window> {
public:
    static constexpr int kMenuId = 72;
    static constexpr const char* kBrowseTitle = "horsePackage1";
    static constexpr const char* kFitTitle = "horsePackage2";
    // Items drawn as a plain image rather than a sprite of the soul sheets.
    static constexpr std::array<std::uint32_t, 2> soulIdArr{325, 328};
    // The experience caption sits this far right of the experience value.
    static constexpr float kExperienceLabelGap = 30.f;

    enum class Kind { Soul, Shard, ExperienceSoul };

    HorseSoulPacket();
    HorseSoulPacket(const HorseSoulPacket& other);
    ~HorseSoulPacket() override;
    std::string_view TypeName() const override { return "HorseSoulPacket"; }

    std::function<void(const Inventory::ItemPtr&)> onMountHorseSoul;
    std::function<void(const std::shared_ptr<HorseSoulItem>&)> onEnhanceHorseSoul;
    // A soul shard's merge, in both modes.
    std::function<void(const Inventory::ItemPtr&)> onMergeHorseSoul;
    // The experience thresholds by colour, set by the opener.
    std::shared_ptr<HorseSoulExpSet> horseSoulExpSet;

    // Fitting lists the souls alone; browsing adds the shards and experience souls.
    void Open(bool includeExperience);
    void UpdateHorseSoulView();
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnCurrentItemChange(const Inventory::ItemPtr& item);
    void OnMountClick();
    void OnEnhanceClick();
    void OnMergeClick();

    static Kind KindOf(const Inventory::Item& item);
    const Inventory::ItemPtr& CurrentItem() const { return currentItem_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Leave();
    void ShowKind(Kind kind);
    void ShowPicture(const Inventory::Item& item);

    // Held weakly: the grid and the widgets are children, gone before the window at teardown.
    Engine::Ref<Inventory::ItemGrid> grid_;
    Engine::Ref<Engine::UISprite> soulSprite_;
    Engine::Ref<CommonUI::UIImage> soulImage_;
    Engine::Ref<Engine::UILabel> soulName_, shardLabel_, ExperienceSoulValue, ExperienceLabel;
    SoulLines soulLines_;
    std::vector<Inventory::ItemPtr> itemShow_;
    Inventory::ItemPtr currentItem_;
    bool isInCludeExpeirence_ = false;
    Engine::Subscription packListener_;
};

} // namespace Vek::Module::Horse
