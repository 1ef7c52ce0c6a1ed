/*
 * Lets the player pick goods for a pack's slots and sends the picks as table rows. SetParams loads
 * the pool and the choice held in the model, then builds and fills the cells. A cell's click
 * travels as orderUpdateSelectItemView to ChangeSelectItem, which edits the choice and redraws
 * both groups of cells from it, so the choice and not the cells decides what is selected.
 * Confirming sends the request and leaves the window open; OrderBuyView closes it on
 * orderBuyItemInfoSignal.
 */
#include "activities/timed/views/OrderBuySelectView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/CashViews.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/PressControls.h"

namespace Vek::Module::Activity {
namespace {

constexpr int kIconSize = 90;

// Uses the cell component the template brings along and adds one only if it has none, so the
// result is not null.
OrderBuyItemCell* CellFrom(Engine::GameObject& templ, Engine::GameObject* parent, int index,
                           Engine::Vector3 place) {
    Engine::GameObject* copy = Engine::Object::Instantiate(templ, parent);
    copy->SetName(std::to_string(index));
    copy->SetActive(true);
    copy->SetLocalPosition(place);
    copy->SetLocalScale({1, 1, 1});
    auto* cell = copy->GetComponent<OrderBuyItemCell>();
    return cell ? cell : copy->AddComponent<OrderBuyItemCell>();
}

} // namespace

// ---- a good ----

void OrderBuyItemCell::Awake() {
    auto* press = GetGameObject()->GetComponent<Widgets::LongPressedHandler>();
    if (!press) press = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    press->OnClickHandler = [this] { OnClickItem(); };
    // The good is read at the moment of the press, so setData can refill a cell without binding
    // the handlers again. An empty slot shows no tip.
    press->OnLongPressHandler = [this] {
        if (OpenActModel* model = OpenActModel::instance; model && id != 0)
            model->ports.showTips(id, count, GetGameObject(), tipHideFlag);
    };
    press->OnPressUpHandler = [] {
        if (OpenActModel* model = OpenActModel::instance) model->ports.hideTips();
    };
}

// Stores the good before looking for the child objects, so clicks and tips have their data even if
// the cell cannot be drawn. Item id 0 stands for an empty slot.
void OrderBuyItemCell::setData(int itemId, int itemCount, int itemStatus, int itemSide) {
    id = itemId;
    count = itemCount;
    status = itemStatus;
    side = itemSide;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* icon = RowView::Find(self, "icon");
    Engine::GameObject* emptyImage = RowView::Find(self, "emptyImage");
    if (!icon || !emptyImage || !RowView::Find(self, "chosenMark") || !RowView::Find(self, "deleteMark"))
        return;
    // The icon's picture is the good's.
    Engine::GameObject* picture = RowView::Find(icon, "Image");
    if (auto* sprite = picture ? picture->GetComponent<Engine::UISprite>() : nullptr) {
        sprite->width(kIconSize);
        sprite->height(kIconSize);
    }
    const bool chosen = status == 1;
    RowView::SetShown(emptyImage, id == 0);
    // The side decides how a chosen good is marked: the same good wears chosenMark in the pool and
    // deleteMark in the chosen row.
    RowView::SetShown(self, "chosenMark", id != 0 && chosen && side == OrderChoice::kPoolSide);
    RowView::SetShown(self, "deleteMark", id != 0 && chosen && side == OrderChoice::kChosenSide);
    // An empty slot hides the good it may have held and shows the empty background.
    RowView::SetShown(icon, id != 0);
    if (id == 0) {
        RowView::SetSprite(self, "emptyImage", kEmptySprite);
        return;
    }
    if (auto* good = icon->GetComponent<ItemIconNum>()) good->SetData(Inventory::ItemNum::Create(id, count));
}

void OrderBuyItemCell::OnClickItem() {
    if (id != 0) OpenActSignal::orderUpdateSelectItemView.Dispatch(id, side);
}

// ---- the window ----

void OrderBuySelectView::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "confirmBtn", [this] { OnClickConfirmItems(); }, this, "OnClickConfirmItems");
    RowView::OnClick(
        self, "closeBtn", [this] { OnclickCloseMenu(); }, this, "OnclickCloseMenu");
    // The guard keeps a second Awake from registering twice, which would make one click act two
    // times.
    if (!selectListener_)
        selectListener_ = OpenActSignal::orderUpdateSelectItemView.AddListener(
            [this](int itemId, int side) { ChangeSelectItem(itemId, side); });
    Window::Awake();
}

void OrderBuySelectView::OnDestroy() {
    // The listener captures this, so it must be gone before the window is.
    if (selectListener_) OpenActSignal::orderUpdateSelectItemView.RemoveListener(*selectListener_);
    selectListener_.reset();
    Window::OnDestroy();
}

// The order matters: the pool is built from the configs and the choice from the slot count, and
// BuildCells and Fill read all of them. A further call starts afresh, since pool, choice and cells
// are all replaced.
void OrderBuySelectView::SetParams(const Params& params) {
    maxItemCount = params.slots;
    index = params.row + 1;
    topupId = params.topupId;
    configs = params.configs;
    pool = OrderPool(configs);
    choice = OrderChoice(maxItemCount);
    const OpenActModel* model = OpenActModel::instance;
    const OrderBuyVO* order = nullptr;
    if (model)
        if (const auto it = model->orderBuyDic.find(topupId); it != model->orderBuyDic.end())
            order = &it->second;
    if (!order) Core::Debugger::Log("not contianer  topupId " + std::to_string(topupId));
    // The model holds row ids while the choice holds item ids, so each row is translated through
    // the pool. Rows the pool does not know, such as those of another band, drop out.
    if (order)
        for (const int rowId : order->itemIds)
            if (const auto item = pool.idAndItemDic.find(rowId); item != pool.idAndItemDic.end())
                choice.selectRewardList.push_back(item->second);
    BuildCells();
    Fill();
}

void OrderBuySelectView::BuildCells() {
    Engine::GameObject* self = GetGameObject();
    const auto build = [self](const char* templPath, const char* parentPath,
                              std::vector<OrderBuyItemCell*>& cells, int count, auto placeOf) {
        // Emptied before the old cells are destroyed, and also when the template or parent is
        // missing, so Fill cannot reach a dead cell.
        cells.clear();
        Engine::GameObject* templ = RowView::Find(self, templPath);
        Engine::GameObject* parent = RowView::Find(self, parentPath);
        if (!templ || !parent) return;
        for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
        for (int i = 0; i < count; ++i) cells.push_back(CellFrom(*templ, parent, i, placeOf(i)));
    };
    // Cell 7 lands in the second column of the second line: x = -250 + 100 * 1 = -150 and y = 50 -
    // 100 * 1 = -50.
    build("poolTemplate", "poolParent", rewardPoolList_, static_cast<int>(configs.size()), [](int i) {
        return Engine::Vector3{-250.f + 100.f * static_cast<float>(i % 6),
                               50.f - 100.f * static_cast<float>(i / 6), 0.f};
    });
    build("chosenTemplate", "chosenParent", selectItemList_, maxItemCount, [](int i) {
        return Engine::Vector3{100.f * static_cast<float>(i) - 250.f, 0.f, 0.f};
    });
}

void OrderBuySelectView::Fill() {
    const auto& goods = pool.Goods();
    for (std::size_t k = 0; k < rewardPoolList_.size() && k < goods.size(); ++k)
        rewardPoolList_[k]->setData(goods[k].itemId, goods[k].count, choice.Contains(goods[k].itemId) ? 1 : 0,
                                    OrderChoice::kPoolSide);
    // Chosen goods close up to the front: when the first of two is removed, the second moves to
    // slot 0 and slot 1 is drawn empty.
    for (std::size_t k = 0; k < selectItemList_.size(); ++k) {
        if (k >= choice.selectRewardList.size()) {
            selectItemList_[k]->setData(0, 0, 0, OrderChoice::kChosenSide);
            continue;
        }
        const int item = choice.selectRewardList[k];
        const auto count = pool.rewardsDic.find(item);
        if (count == pool.rewardsDic.end()) {
            Core::Debugger::Log("not contianer key " + std::to_string(item));
            continue;
        }
        selectItemList_[k]->setData(item, count->second, 1, OrderChoice::kChosenSide);
    }
    ShowBuyButton(RowView::Find(GetGameObject(), "confirmBtn"), nullptr, choice.Complete());
}

void OrderBuySelectView::ChangeSelectItem(int itemId, int side) {
    // A refused click, such as a pool click with every slot filled, changes nothing and needs no
    // redraw.
    if (choice.Click(itemId, side)) Fill();
}

void OrderBuySelectView::OnClickConfirmItems() {
    if (!choice.Complete()) {
        Core::Debugger::Log("物品没有选全");
        return;
    }
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    std::vector<int> rows;
    // The request carries row ids, so each item goes back to the first row that offered it, in the
    // order of choice.
    for (const int item : choice.selectRewardList)
        if (const auto row = pool.itemAndIdDic.find(item); row != pool.itemAndIdDic.end())
            rows.push_back(row->second);
    // index is the pack's row + 1 and OrderChoiceUid adds the 1 itself, hence the subtraction. Row
    // 1 of activity 700 gives 700 | 2 << 16 = 131772.
    model->On_CS_Send_OrderRes(OrderChoiceUid(model->orderActId, index - 1), rows);
}

void OrderBuySelectView::OnclickCloseMenu() {
    if (OpenActModel* model = OpenActModel::instance) model->ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::Activity
