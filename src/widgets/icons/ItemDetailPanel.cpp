/*
 * Shows one needed item with its owned and required counts and chooses between a pay button and a
 * source button. Awake finds the parts that were not assigned and binds the clicks, and Start
 * subscribes to item changes. SetItem stores the request, makes a display item and draws it;
 * SetCount then runs again at every change signal and whenever the window is enabled with an item.
 * The owned count is read from the item model by id, not from the display item.
 */
#include "widgets/icons/ItemDetailPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::CommonUI {

namespace {
void SetShown(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}
std::string CountLine(std::string_view key, std::int64_t value) {
    const auto& tags = Utils::ColorPalette::COLOR_BY_ID_String2;
    return std::string(tags[3]) + Utils::Localized::Instance().Replace(key) + std::string(tags[9]) +
           std::to_string(value) + "[-]";
}
} // namespace

void ItemDetailPanel::RemapReferences(const Engine::CloneMap& map) {
    UI::Window::RemapReferences(map);
    itemIcon = map.Map(itemIcon);
    for (Engine::UILabel** l : {&nameLabel, &countLabel1, &countLabel2}) *l = map.Map(*l);
    btnRed = map.Map(btnRed);
    btnPay = map.Map(btnPay);
}

void ItemDetailPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Parts that are already assigned are kept; the child names are just the fallback.
    if (!itemIcon) itemIcon = self->GetComponentAt<ItemIcon>("Icon");
    const std::pair<Engine::UILabel**, const char*> labels[] = {
        {&nameLabel, "Name"}, {&countLabel1, "Owned"}, {&countLabel2, "Needed"}};
    for (const auto& [label, path] : labels)
        if (!*label) *label = self->GetComponentAt<Engine::UILabel>(path);
    if (!btnRed) btnRed = self->GetComponentAt<Engine::UISprite>("BtnSource");
    if (!btnPay) btnPay = self->GetComponentAt<Engine::UISprite>("BtnPay");
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"BtnSource", [this] { OnClickToSource(); }},
                                         {"BtnPay", [this] { OnClickPaySilkRoad(); }},
                                         {"BtnClose", [this] { Hide(); }}});
    UI::Window::Awake();
}

void ItemDetailPanel::Start() {
    UI::Window::Start();
    // The signal has to be injected before Start, because nothing subscribes to it later.
    if (itemChange == nullptr) return;
    Engine::Ref<ItemDetailPanel> self(this);
    subscription_ = itemChange->Add([self] {
        if (auto* panel = self.Get()) panel->SetCount();
    });
}

void ItemDetailPanel::OnDestroy() {
    if (itemChange) itemChange->Remove(subscription_);
    UI::Window::OnDestroy();
}

void ItemDetailPanel::OnEnable() {
    UI::Window::OnEnable();
    // SetItem skips parts that are not found yet, so the kept item is drawn again here.
    if (item) {
        ShowItem();
        SetCount();
    }
}

void ItemDetailPanel::RefreshOwned() {
    if (item && itemModel && _itemNum) num = itemModel->GetItemCountByID(_itemNum->id);
}

void ItemDetailPanel::ShowItem() {
    if (nameLabel) nameLabel->text(item ? item->HtmlName() : "");
    if (itemIcon) itemIcon->MItem(item);
}

void ItemDetailPanel::SetItem(std::shared_ptr<ItemNum> itemNum, std::int32_t type, bool showTotal) {
    // The count flag is added to the flags already set, so whatever else the icon hides stays
    // hidden. The counts appear in the panel's own labels.
    if (itemIcon) itemIcon->ItmHideFlag(itemIcon->ItmHideFlag() | ItemCount);
    _itemNum = std::move(itemNum);
    _type = type;
    _showTotal = showTotal;
    // The request is stored before anything is drawn, since ShowItem and SetCount read these
    // fields.
    item = (_itemNum && itemFactory) ? itemFactory->MakeItem(_itemNum->id) : nullptr;
    ShowItem();
    SetCount();
}

// Virtual, so an override also runs for change signals, on enabling and from SetItem.
void ItemDetailPanel::SetCount() {
    RefreshOwned();
    const std::int64_t required = _itemNum ? _itemNum->num : 0;
    if (countLabel1) countLabel1->text(CountLine("temp27", num));
    if (countLabel2) {
        countLabel2->text(CountLine("temp28", required));
        SetShown(countLabel2, _showTotal);
    }
    // One of the two buttons shows at a time. With pay type 1, owning 5 of 3 shows the pay button;
    // owning 2 of 3, or having another type, shows the source button.
    const bool canPay = _type == kPayType && num >= required;
    SetShown(btnPay, canPay);
    SetShown(btnRed, !canPay);
}

void ItemDetailPanel::OnClickToSource() {
    if (item && sourceSignal) sourceSignal(item, false);
}

// The window closes even when no pay callback is set, while a click on the source button leaves it
// open.
void ItemDetailPanel::OnClickPaySilkRoad() {
    if (_type == kPayType && onClickSkillRoad) onClickSkillRoad();
    Hide();
}

} // namespace Vek::Module::CommonUI
