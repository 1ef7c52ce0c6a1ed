/*
 * Shows the reward table's rows of one type, each with a text and a line of item icons.
 * SetParameters stores the type, and each showing runs Initialization, which filters the port's
 * rows into rewardConfigs and passes them, wrapped, to the grid list. A cell removes its old icons
 * before building new ones from its template, so it can be given another row. The type has to be
 * set before the window is shown, because a later change redraws nothing.
 */
#include "pvp/tournament/view/GlobalPVPRewardView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemNum.h"
#include "items/core/ItemTools.h"
#include "proto/GlobalPVPRewardConfig.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::NationWar {

// ---- row ----

void GlobalPVPRewardCell::ClearIcons() {
    if (itemList.empty()) return;
    // Everything under the box goes, not just the icons in itemList, so nothing permanent may be
    // placed there. The list holds plain pointers and is emptied along with it.
    if (Engine::GameObject* box = Child(GetGameObject(), "itemCount"))
        for (Engine::GameObject* child : box->Children()) Engine::Object::Destroy(child);
    itemList.clear();
}

void GlobalPVPRewardCell::UpdataCell(const GlobalPVPBaseInfo& info) {
    GlobalPVPBaseCell::UpdataCell(info);
    ClearIcons();
    Engine::GameObject* self = GetGameObject();
    SetShown(Child(self, "rankIcon"), false);
    Engine::GameObject* label = Child(self, "label");
    SetShown(label, true);
    const auto& row = info.stage1_rewardVO;
    if (row) SetLabel(label, row->description());
    std::vector<std::shared_ptr<Inventory::Item>> items;
    // The row's own exchange items win; info.items is used when there is no row or the row lists
    // none.
    if (row && !row->exchangeItems.empty()) {
        std::vector<Inventory::ItemNum> pairs;
        for (const Core::PB::ItemNum& cell : row->exchangeItems)
            pairs.push_back(Inventory::ItemNum::From(cell));
        items = Inventory::ItemTools::ItemNumsToItemList(&pairs);
    } else {
        items = info.items;
    }
    Engine::GameObject* box = Child(self, "itemCount");
    Engine::GameObject* iconTemplate = Child(self, "itemIcon");
    const bool showCount = row && row->isShowNum();
    for (std::size_t i = 0; i < items.size() && box; ++i) {
        if (!iconTemplate) {
            Core::Debugger::LogError("GlobalPVPRewardCell: the row has no item-icon template");
            break;
        }
        Engine::GameObject* icon = Engine::Object::Instantiate(*iconTemplate, box);
        icon->SetName("item" + std::to_string(i));
        // Icons run to the right from -131 in steps of 68: the first three stand at -131, -63 and
        // 5. At 62 wide they leave a gap of 6.
        icon->SetLocalPosition({static_cast<float>(static_cast<int>(i) * kIconStep + kFirstIconX), 0.f, 0.f});
        icon->SetLocalScale({1.f, 1.f, 1.f});
        icon->SetActive(true);
        if (auto* widget = icon->GetComponent<Engine::UIWidget>()) {
            widget->width(kIconSize);
            widget->height(kIconSize);
        }
        if (auto* itemIcon = icon->GetComponent<CommonUI::ItemIcon>()) {
            itemIcon->AutoRefresh(true);
            itemIcon->ToolTipsEnable(true);
            // These are flags for what to hide, so ItemCount is added when the row does not want
            // numbers shown.
            itemIcon->ItmHideFlag(showCount ? CommonUI::Mole : CommonUI::Mole | CommonUI::ItemCount);
            itemIcon->MItem(items[i]);
        }
        itemList.push_back(icon);
    }
}

// ---- window ----

void GlobalPVPRewardView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { CloseView(); }}});
    OnDeferShow.Add([this] { Initialization(); });
    Window::Awake();
}

void GlobalPVPRewardView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    // Reset first, so a window opened again without parameters does not keep the type of its last
    // opening. A value that is not an int also leaves 1.
    confType = 1;
    if (!values || values->empty()) return;
    const std::any& first = values->front();
    if (const auto* type = std::any_cast<int>(&first)) confType = *type;
}

void GlobalPVPRewardView::Initialization() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // The list is rebuilt at each showing, in the order the port gives. Null rows are skipped;
    // without the port the list ends up empty.
    rewardConfigs.clear();
    if (ports.rewardRows)
        for (auto& row : ports.rewardRows())
            if (row && row->confType() == confType) rewardConfigs.push_back(row);
    UpDateRewardList();
}

void GlobalPVPRewardView::UpDateRewardList() {
    std::vector<GlobalPVPBaseInfoPtr> infos;
    for (const auto& row : rewardConfigs) {
        auto info = std::make_shared<GlobalPVPBaseInfo>();
        // The same field carries the row for either reward type, since that is where the cell
        // looks for it.
        info->stage1_rewardVO = row;
        infos.push_back(std::move(info));
    }
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* rowTemplate = Child(self, "profabCell");
    Engine::GameObject* list = Child(self, "gridList");
    auto* gridList = list ? list->GetComponent<GlobalPVPGridList>() : nullptr;
    if (rowTemplate && gridList) gridList->CreatWidget(rowTemplate, infos);
}

void GlobalPVPRewardView::CloseView() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::NationWar
