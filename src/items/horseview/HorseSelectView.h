#pragma once
// The horse selection window (menu 461): the pack's orange horses of one star grade that
// never awakened, of which exactly a given number are chosen for a merge or an awakening.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Horse {

class HorseItem;

class HorseSelectView : public Engine::CloneableComponent<HorseSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 461, kTooFewMessage = 1051, kColour = 5;

    HorseSelectView();
    HorseSelectView(const HorseSelectView& other);
    ~HorseSelectView() override;
    std::string_view TypeName() const override { return "HorseSelectView"; }

    std::function<void(const std::vector<Inventory::ItemPtr>& chosen)> onHorseRide;

    // A listed horse: the star grade asked, no awakening row of its own, orange.
    static bool Listed(const HorseItem& horse, int stars);

    void RefershData(int maxHorse, int starNum);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickSelect();
    void OnClickClose();
    void CloseView();
    const std::vector<Inventory::ItemPtr>& Chosen() const { return selectItemList_; }

protected:
    void Awake() override;

private:
    void SetLabel();

    Engine::Ref<Inventory::ItemGrid> grid_;
    Engine::Ref<Engine::UILabel> selectLabel;
    std::vector<Inventory::ItemPtr> selectItemList_, itemShow_;
    int maxSelect_ = 0, starCount_ = 0;
};

} // namespace Vek::Module::Horse
