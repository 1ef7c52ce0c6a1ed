/*
 * Fills a window with the pack pieces that fit one slot and sends the equip request for the chosen
 * one. InitEquip or InitAlter stores the hero, the slot and the grade limit, then UpdateList
 * filters the pack and Source sorts the result, selects a piece and redraws the grid and the left
 * side. A click in the grid only changes the selection and the left side. The mediator runs
 * UpdateList again when the pack signal fires, so the stored hero, slot and grade must stay valid
 * while the window is open.
 */
#include "items/equipwin/EquipSelectView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipmentDescription.h"
#include "items/equipwin/QualityName.h"
#include "items/equipwin/WidgetRefs.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Inventory {

namespace {
constexpr float kCaptionGap = 10.f;

// One snapshot serves both rules: SelectFits reads the slot and the grade, SelectsBefore the item
// id and the battle points.
EquipRules::SelectCandidate CandidateOf(EquipmentItem& piece) {
    return {piece.EquipSlot(), piece.EquipGrade(), static_cast<std::uint32_t>(piece.ItemId()),
            piece.BattlePoint()};
}
} // namespace

EquipSelectView::EquipSelectView() = default;
// Copies only the base part. The clone starts without widget references, selection or mediator,
// and its own Awake binds them to its own children instead of those of the original.
EquipSelectView::EquipSelectView(const EquipSelectView& other) : CloneableComponent(other) {}
// Defined here because the header only declares EquipSelectMediator, and the unique_ptr needs the
// full type to delete it.
EquipSelectView::~EquipSelectView() = default;

void EquipSelectView::Awake() {
    Engine::GameObject* self = GetGameObject();
    icon_ = self->GetComponentAt<CommonUI::ItemIcon>("Left/Icon");
    nameLabel_ = self->GetComponentAt<Engine::UILabel>("Left/Name");
    battlePoint_ = self->GetComponentAt<Engine::UILabel>("Left/BattlePoint");
    gradeLabel_ = self->GetComponentAt<Engine::UILabel>("Left/Grade");
    labelButton_ = self->GetComponentAt<Engine::UILabel>("Left/BtnEquip/Label");
    descPanel_ = self->GetComponentAt<EquipmentDescription>("Left/DescPanel");
    battlePointText_ = self->FindChild("Left/BattlePointText");
    btnEquip_ = self->FindChild("Left/BtnEquip");
    descBack_ = self->FindChild("Left/DescBack");
    nonEquip_ = self->FindChild("NonEquip");
    grid_ =
        ItemGrid::Build(self->FindChild("Grid"), self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnClose", [this] { ClosePanel(); }}, {"Left/BtnEquip", [this] { OnClickEquip(); }}});
    // The services are looked up once here. If none are set when the window awakes, no mediator
    // exists and the list does not follow pack changes.
    if (const EquipServices* services = EquipServices::current)
        mediator_ = std::make_unique<EquipSelectMediator>(*this, services->updatePackView);
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
    });
    Window::Awake();
}

void EquipSelectView::OnDestroy() {
    // Removes the pack listener before the base class tears the window down.
    mediator_.reset();
    Window::OnDestroy();
}

void EquipSelectView::InitEquip(std::uint32_t heroUid, int slot) {
    heroId_ = heroUid;
    slot_ = slot;
    // Clears the limit a former InitAlter may have left; otherwise an empty slot would still list
    // only higher grades.
    grade_.reset();
    SetText(labelButton_, Utils::Localized::Instance().Replace(STR_DO_EQUIP));
    UpdateList();
}

void EquipSelectView::InitAlter(std::uint32_t heroUid, int slot, int grade) {
    heroId_ = heroUid;
    slot_ = slot;
    // Must be set before UpdateList, which filters by it. With a worn grade of 4 only pieces from
    // grade 5 up are listed.
    grade_ = grade;
    SetText(labelButton_, Utils::Localized::Instance().Replace(STR_DO_ALTER));
    UpdateList();
}

// Without services, items or a pack the list stays empty but still goes through Source, so the
// window shows its empty state instead of old entries.
void EquipSelectView::UpdateList() {
    std::vector<ItemPtr> fitting;
    const EquipServices* services = EquipServices::current;
    if (services && services->items && services->items->pack)
        for (const ItemPtr& item : services->items->pack->GetItemSorted(PackSortType::Pack_Equip)) {
            // Gives null for an empty entry as well as for an item that is not equipment, so the
            // test below drops both.
            auto* piece = dynamic_cast<EquipmentItem*>(item.get());
            if (piece && piece->EquipHero() == 0 &&
                EquipRules::SelectFits(CandidateOf(*piece), slot_, grade_))
                fitting.push_back(item);
        }
    Source(std::move(fitting));
}

// Each entry must be a non-null EquipmentItem, because the casts below are unchecked. UpdateList
// ensures this with its dynamic_cast.
void EquipSelectView::Source(std::vector<ItemPtr> list) {
    source_ = std::move(list);
    // Battle points are brought up to date once per piece before the sort compares them.
    std::vector<std::pair<EquipRules::SelectCandidate, ItemPtr>> weighed;
    for (const ItemPtr& item : source_)
        weighed.emplace_back(CandidateOf(static_cast<EquipmentItem&>(*item)), item);
    // Compares the stored snapshots, so no piece is asked again during the sort. Pieces with equal
    // id and battle points keep the order they came in.
    std::stable_sort(weighed.begin(), weighed.end(), [](const auto& a, const auto& b) {
        return EquipRules::SelectsBefore(a.first, b.first);
    });
    // Both lists have the same length, so the sorted items overwrite source_ in place.
    std::transform(weighed.begin(), weighed.end(), source_.begin(),
                   [](const auto& entry) { return entry.second; });
    // The choice goes back to the first piece on every rebuild, also when a pack change caused it,
    // so the selection cannot point at a piece that has left the list.
    selection_ = source_.empty() ? nullptr : std::static_pointer_cast<EquipmentItem>(source_.front());
    if (grid_) grid_->UpdateGrid(source_, selection_.get());
    UpdateLeft();
    Core::Debugger::Log("EquipSelectView: " + std::to_string(source_.size()) + " pieces fit slot " +
                        std::to_string(slot_) + (grade_ ? " above grade " + std::to_string(*grade_) : ""));
}

// A missing icon or an icon without equipment leaves the current selection as it is.
void EquipSelectView::OnClickItem(CommonUI::ItemIcon* icon) {
    auto piece = icon ? std::dynamic_pointer_cast<EquipmentItem>(icon->MItem()) : nullptr;
    if (!piece) return;
    selection_ = std::move(piece);
    if (grid_) grid_->SelectItem(selection_.get());
    UpdateLeft();
}

// Switches between two states: the details of the selection, or the `NonEquip` object when nothing
// is selected.
void EquipSelectView::UpdateLeft() {
    const bool shown = selection_ != nullptr;
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             icon_.Get(), nameLabel_.Get(), battlePoint_.Get(), gradeLabel_.Get(), descPanel_.Get()})
        if (part) part->GetGameObject()->SetActive(shown);
    for (const auto* part : {&battlePointText_, &descBack_, &btnEquip_}) ShowObject(*part, shown);
    ShowObject(nonEquip_, !shown);
    // Everything below reads selection_, which is null in the empty state.
    if (!shown) return;
    if (icon_) icon_->MItem(selection_);
    SetText(nameLabel_, QualityName(*selection_));
    SetText(battlePoint_, std::to_string(selection_->BattlePoint()));
    Engine::UILabel* number = battlePoint_.Get();
    Engine::GameObject* caption = battlePointText_.Get();
    // Done after the number has its new text, so the caption is placed against the current number
    // and not the former one.
    if (auto* captionLabel = caption ? caption->GetComponent<Engine::UILabel>() : nullptr;
        number && captionLabel)
        PlaceAfter(*number, *captionLabel, kCaptionGap);
    SetText(gradeLabel_,
            Utils::Localized::Instance().Replace(STR_GRADE) + " " + std::to_string(selection_->EquipGrade()));
    if (EquipmentDescription* desc = descPanel_.Get()) {
        desc->Data(selection_);
        Core::Debugger::Log("EquipSelectView: described with " + std::to_string(desc->Lines().size()) +
                            " labels");
    }
}

// Does nothing until InitEquip or InitAlter has set a hero and a piece is selected. The hero's uid
// goes out as the request's position. The window closes at once, without waiting here for the
// result.
void EquipSelectView::OnClickEquip() {
    const EquipServices* services = EquipServices::current;
    if (!heroId_ || !selection_ || !services) return;
    services->SendEquip(selection_->Key(), *heroId_);
    services->Sound(kArmSound);
    ClosePanel();
}

void EquipSelectView::ClosePanel() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

// Shares ownership of the signal, so it still exists when the destructor removes the listener.
// Without a signal nothing is registered.
EquipSelectMediator::EquipSelectMediator(EquipSelectView& view, std::shared_ptr<UpdatePackViewSignal> signal)
    : signal_(std::move(signal)) {
    if (!signal_) return;
    // Captures a checked reference instead of a plain pointer, so a call after the view is gone
    // finds null and does nothing.
    id_ = signal_->AddListener([ref = Engine::Ref<EquipSelectView>(&view)] {
        EquipSelectView* shown = ref.Get();
        // A hidden or closing window skips the rebuild; the next InitEquip or InitAlter builds the
        // list anew anyway.
        if (shown && shown->GetGameObject()->ActiveInHierarchy() && !shown->IsToClose()) shown->UpdateList();
    });
}

EquipSelectMediator::~EquipSelectMediator() {
    if (signal_) signal_->RemoveListener(id_);
}

} // namespace Vek::Module::Inventory
