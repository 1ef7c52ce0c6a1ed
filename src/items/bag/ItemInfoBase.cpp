/*
 * Keeps one item bound to a panel and redraws the panel when that item changes. Setting the item
 * moves the change subscription from the old item to the new one and then calls the virtual
 * InitView; each change calls the virtual UpdateView. The base InitView does not call UpdateView,
 * so a derived panel does that itself once its fixed parts are written. Disabling ends the
 * subscription and drops the item.
 */
#include "items/bag/ItemInfoBase.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

namespace {
constexpr const char* kCaption = "d7bd70";
constexpr const char* kValue = "47af2f";

// Wraps the text in the label's colour markup: "12" in the value colour becomes "[47af2f]12[-]".
std::string Coloured(const char* colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}
} // namespace

std::string ItemInfoBase::Text(int id) { return Utils::Localized::Instance().Replace(id); }

std::string ItemInfoBase::CountLine(int ownText, std::int64_t count) {
    return Coloured(kCaption, Text(ownText)) + Coloured(kValue, std::to_string(count)) +
           Coloured(kCaption, Text(STR_PIECE));
}

void ItemInfoBase::Awake() {
    // A reference that is already set is kept; the lookup fills in the missing ones.
    if (!icon) icon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Icon");
    if (!nameLabel) nameLabel = GetGameObject()->GetComponentAt<Engine::UILabel>("Name");
    if (icon) icon->AutoRefresh(true);
    MView::Awake();
}

void ItemInfoBase::OnDisable() {
    // Leave needs the item to remove the handler from, so it has to run before source is reset.
    Leave();
    source.reset();
    MView::OnDisable();
}

void ItemInfoBase::Leave() {
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    // Zero means no subscription, which makes a second call harmless.
    changeId_ = 0;
}

void ItemInfoBase::Source(ItemPtr item) {
    // Setting the same item again neither redraws nor subscribes twice. After OnDisable source is
    // null, so the same item counts as new.
    if (item == source) return;
    Leave();
    source = std::move(item);
    // The handler captures this panel, so it must be removed before the panel goes away; OnDisable
    // and the next Source call do so through Leave.
    if (source) changeId_ = source->OnItemChange.Add([this] { UpdateView(); });
    InitView();
}

void ItemInfoBase::InitView() {
    if (icon) icon->MItem(source);
}

void ItemInfoBase::UpdateView() {
    if (nameLabel) nameLabel->text(source ? source->HtmlName() : std::string());
    if (source)
        Core::Debugger::Log(std::string(TypeName()) + ": item " + std::to_string(source->ItemId()) +
                            " shows " + std::to_string(source->Count()) + " held");
}

const BagServices* ItemInfoBase::Services() const { return BagServices::current; }

Engine::GameObject* ItemInfoBase::Child(const char* path) const { return GetGameObject()->FindChild(path); }

void ItemInfoBase::SetLabel(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void ItemInfoBase::OnClick(const char* path, std::function<void()> action) {
    if (Engine::GameObject* button = Child(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, this, path};
}

void ItemInfoBase::Place(Engine::GameObject* child, bool shown, float x) {
    if (!child) return;
    child->SetActive(shown);
    Engine::Vector3 at = child->LocalPosition();
    at.x = x;
    child->SetLocalPosition(at);
}

} // namespace Vek::Module::Inventory
