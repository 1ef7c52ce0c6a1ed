#pragma once
// The horse source picker (menu 702): one horse picked from a grid and handed back to the
// window that opened it. The lineage window lists the pack's five-star horses that have
// an awakening row; a gold-awakening slot hands in its own candidates.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Horse {

class HorseItem;

class HLSourceView : public Engine::CloneableComponent<HLSourceView, UI::Window> {
public:
    static constexpr int kMenuId = 702;
    static constexpr int kNothingChosenMessage = 1038;
    static constexpr int kSourceStars = 5;

    HLSourceView();
    HLSourceView(const HLSourceView& other);
    ~HLSourceView() override;
    std::string_view TypeName() const override { return "HLSourceView"; }

    std::function<void(const std::vector<Inventory::ItemPtr>& chosen)> onHorseRide;

    // A lineage source: a held horse with five stars and an awakening row.
    static bool IsLineageSource(const HorseItem& horse);

    void RefershData();
    void RefershListData(const std::vector<std::shared_ptr<HorseItem>>& horses);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickSelect();
    const std::vector<Inventory::ItemPtr>& Chosen() const { return selectItemList_; }
    const std::vector<Inventory::ItemPtr>& Shown() const { return itemShow_; }

protected:
    void Awake() override;

private:
    void ShowList(std::vector<Inventory::ItemPtr> horses);

    // Held weakly: the grid is a child, gone before the window at teardown.
    Engine::Ref<Inventory::ItemGrid> grid_;
    std::vector<Inventory::ItemPtr> selectItemList_;
    std::vector<Inventory::ItemPtr> itemShow_;
};

} // namespace Vek::Module::Horse
