/*
 * Fills the evolve window from the piece handed over when it opens, and sends the evolve request.
 * DeferShow takes the front parameter, InitView makes a preview of the target item for the
 * picture, name and attribute rows, and gives each material to its row. A row counts its own
 * material in the pack, and the mediator has the active rows count again when the pack signal
 * fires. EvolveClick relies on what InitView left behind: target_ and which rows are active.
 */
#include "items/equipwin/EquipmentEvolveView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTools.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/QualityName.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "proto/C_Item_Evolve_0x3D.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <any>

namespace Vek::Module::Inventory {

namespace {
constexpr int kEvolveReply = 0x3D;
// Cuts the enhance value to its low 16 bits before it goes into the preview's attribute word:
// 0x2000C becomes 0x000C.
constexpr std::uint32_t kEnhanceMask = 0xFFFFu;

using Utils::Text;

void Label(Engine::GameObject* self, const std::string& path, const std::string& text) {
    if (auto* label = self->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
void ShowAt(Engine::GameObject* self, const std::string& path, bool shown) {
    if (Engine::GameObject* child = self->FindChild(path)) child->SetActive(shown);
}
} // namespace

void EvolveRequireItem::Awake() {
    if (Engine::GameObject* look = GetGameObject()->FindChild("Look"))
        Engine::UIEventListener::Get(look)->onClick = {[this](Engine::GameObject*) { OpenLink(); }, this,
                                                       "Look"};
    MView::Awake();
}

// num_ goes back to 0 before counting because SetCount can return without touching it, when the
// pack is not there or the item's type is unknown. A count left from an earlier material would
// then pass for this one; 0 keeps Low() true for a need of 1 or more.
void EvolveRequireItem::SetItem(ItemPtr material, int need) {
    item_ = std::move(material);
    needNum_ = need;
    num_ = 0;
    SetCount();
    ShowChild("Icon", true);
    ShowChild("Count", true);
    // The picture alone: the counts are the row's own labels.
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Icon")) {
        icon->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
        icon->MItem(item_);
    }
    ShowChild("Look", item_ && item_->HasSource());
}

// Sets num_, which Low() compares with needNum_: 3 owned of 5 needed is short, 5 of 5 is not. It
// runs again on pack changes through onPackChange.
void EvolveRequireItem::SetCount() {
    const EquipServices* services = EquipServices::current;
    SubSysPack* pack = services && services->items ? services->items->pack : nullptr;
    if (!item_ || !pack || !pack->itool) return;
    const auto id = static_cast<std::uint32_t>(item_->ItemId());
    const int rough = pack->itool->GetItemType(id);
    if (rough < 0) return;
    SetLabel("Count", "×" + std::to_string(needNum_));
    switch (rough) {
        case Rough::Currency:
            // A currency shows no owned text, yet its stored count still blocks the evolve.
            SetLabel("Has", "");
            num_ = pack->GetItemCountByID(id, 0);
            return;
        case Rough::Stackable:
        case Rough::Shard:
        case Rough::Chest:
            ShowChild("Border", false);
            [[fallthrough]];
        case Rough::Separate:
        case Rough::Equipment:
            num_ = pack->GetItemCountByID(id, 0);
            // Just the closing bracket is added here, so the text entry has to bring the opening
            // one.
            SetLabel("Has", Text(STR_OWNED) + std::to_string(num_) + ")");
            return;
        default:
            return;
    }
}

// With both counts at 0, Low() compares 0 < 0 and is false, so an emptied row does not hold up the
// evolve.
void EvolveRequireItem::SetEmpty() {
    item_.reset();
    needNum_ = num_ = 0;
    for (const char* path : {"Icon", "Count", "Look"}) ShowChild(path, false);
}

void EvolveRequireItem::OpenLink() const {
    const EquipServices* services = EquipServices::current;
    if (item_ && services && services->itemSource) services->itemSource->Dispatch(item_, false);
}

void EvolveRequireItem::onPackChange() {
    if (item_) SetCount();
}

void EvolveRequireItem::SetLabel(const std::string& path, const std::string& text) const {
    Label(GetGameObject(), path, text);
}

void EvolveRequireItem::ShowChild(const std::string& path, bool shown) const {
    ShowAt(GetGameObject(), path, shown);
}

EquipmentEvolveView::EquipmentEvolveView() = default;
EquipmentEvolveView::EquipmentEvolveView(const EquipmentEvolveView& other) : CloneableComponent(other) {}
// Defined here because the mediator is a mere forward declaration where the header declares the
// view, and unique_ptr needs the full type to delete it.
EquipmentEvolveView::~EquipmentEvolveView() = default;

void EquipmentEvolveView::Awake() {
    Engine::GameObject* self = GetGameObject();
    eqImage_ = self->FindChild("EqImage");
    eqLabel_ = self->GetComponentAt<Engine::UILabel>("EqLabel");
    Engine::UIEventListener::BindClicks(
        self, this,
        {{"BtnClose", [this] { menuManager ? menuManager->CloseMenu(kMenuId) : void(); }},
         {"BtnEvolve", [this] { EvolveClick(); }}});
    if (const EquipServices* services = EquipServices::current)
        mediator_ = std::make_unique<EquipmentEvolveMediator>(*this, services->updatePackView);
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

void EquipmentEvolveView::OnDestroy() {
    // The mediator goes first, so that its listener is removed before the base class tears the
    // window down.
    mediator_.reset();
    Window::OnDestroy();
}

void EquipmentEvolveView::DeferShow() {
    if (!parameters || parameters->empty()) return;
    // any_cast matches the exact type, so the opener has to store an ItemPtr; a shared_ptr to
    // EquipmentItem would land in the warning below. An ItemPtr to some other kind of item casts
    // to null and InitView leaves at once.
    const auto* item = std::any_cast<ItemPtr>(&parameters->front());
    if (!item) {
        Core::Debugger::LogWarning("EquipmentEvolveView: opened without a piece");
        return;
    }
    InitView(std::dynamic_pointer_cast<EquipmentItem>(*item));
}

EvolveRequireItem* EquipmentEvolveView::Need(int row) const {
    return GetGameObject()->GetComponentAt<EvolveRequireItem>("Needs/Need" + std::to_string(row));
}

void EquipmentEvolveView::InitView(const std::shared_ptr<EquipmentItem>& equipment) {
    if (!equipment || !equipment->evolveCfg || !ItemFactory::instance) return;
    target_ = equipment;
    const Core::PB::ItemEvolveConfig& row = *equipment->evolveCfg;
    // The preview carries the piece's enhance level; its signet and awakening bits stay 0.
    const auto preview = std::dynamic_pointer_cast<EquipmentItem>(
        ItemFactory::instance->Make(static_cast<std::uint32_t>(row.targetId())));
    if (!preview) {
        Core::Debugger::LogWarning("EquipmentEvolveView: evolve target " + std::to_string(row.targetId()) +
                                   " is no piece of equipment");
        return;
    }
    preview->ApplyAttrs({static_cast<std::uint32_t>(equipment->Enhance()) & kEnhanceMask});
    ShowFullPicture(eqImage_.Get(), preview->FullImage());
    if (eqLabel_) eqLabel_->text(QualityName(*preview));
    std::vector<PropPtr> base;
    // Handles that ToProp turns into null are dropped, so positions in base count resolved
    // attributes.
    if (preview->baseProp)
        for (const std::int32_t handle : preview->baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) base.push_back(std::move(prop));
    const std::vector<PropPtr>& enhance = preview->EnhanceProp();
    auto showRow = [this](int index, const std::string& caption, const PropPtr& prop) {
        const std::string at = "Props/Row" + std::to_string(index);
        ShowChild(at, prop != nullptr);
        if (!prop) return;
        SetLabel(at + "/Name", caption + prop->Name());
        SetLabel(at + "/Value", Props::PlusValue(prop->ValueStr()));
    };
    // The first two rows are fixed: the first base attribute and the first enhance attribute.
    // Further base attributes fill the rest, so with three of them the rows read base 0, enhance
    // 0, base 1, base 2; a fourth finds no row.
    showRow(0, Text(STR_BASE), base.empty() ? nullptr : base.front());
    showRow(1, Text(STR_ENHANCE), enhance.empty() ? nullptr : enhance.front());
    int shown = 2;
    for (std::size_t i = 1; i < base.size() && shown < kAttributeRows; ++i) showRow(shown++, "", base[i]);
    for (; shown < kAttributeRows; ++shown) ShowChild("Props/Row" + std::to_string(shown), false);
    for (int j = 0; j < kMaterialRows; ++j) {
        EvolveRequireItem* need = Need(j);
        if (!need) continue;
        const bool has = static_cast<std::size_t>(j) < row.materials.size();
        // The active flag set here is what UpdateView and EvolveClick go by: two materials leave
        // the third row inactive, and its old counts are not asked for.
        need->GetGameObject()->SetActive(has);
        if (has)
            need->SetItem(ItemFactory::instance->Make(static_cast<std::uint32_t>(row.materials[j].id())),
                          row.materials[j].num());
    }
    Core::Debugger::Log("EquipmentEvolveView: item " + std::to_string(equipment->ItemId()) +
                        " evolves into " + std::to_string(row.targetId()) + " at enhance level " +
                        std::to_string(equipment->Enhance()) + " from " +
                        std::to_string(row.materials.size()) + " materials");
}

void EquipmentEvolveView::UpdateView() {
    for (int j = 0; j < kMaterialRows; ++j)
        if (EvolveRequireItem* need = Need(j); need && need->GetGameObject()->ActiveSelf())
            need->onPackChange();
}

void EquipmentEvolveView::EvolveClick() {
    const EquipServices* services = EquipServices::current;
    if (!target_ || !services) return;
    // Goes by the counts the rows stored at their latest SetCount; the first short row shows the
    // message and nothing is sent.
    for (int j = 0; j < kMaterialRows; ++j)
        if (EvolveRequireItem* need = Need(j); need && need->GetGameObject()->ActiveSelf() && need->Low()) {
            services->Message(kMaterialShortMessage);
            return;
        }
    if (!services->packets) return;
    Core::PB::C_Item_Evolve_0x3D request;
    request.itemuid = target_->UniqueId();
    // The window closes as soon as Exec returns, and the reply is not read here.
    services->packets->Session().Proto(request).Wait({kEvolveReply}).Exec();
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

void EquipmentEvolveView::SetLabel(const std::string& path, const std::string& text) const {
    Label(GetGameObject(), path, text);
}

void EquipmentEvolveView::ShowChild(const std::string& path, bool shown) const {
    ShowAt(GetGameObject(), path, shown);
}

EquipmentEvolveMediator::EquipmentEvolveMediator(EquipmentEvolveView& view,
                                                 std::shared_ptr<UpdatePackViewSignal> signal)
    : signal_(std::move(signal)) {
    if (!signal_) return;
    // The listener holds a Ref and not the bare view, and asks it on each signal, so a view that
    // is gone is skipped. signal_ is used because the parameter was moved from above.
    id_ = signal_->AddListener([ref = Engine::Ref<EquipmentEvolveView>(&view)] {
        if (EquipmentEvolveView* shown = ref.Get()) shown->UpdateView();
    });
}

EquipmentEvolveMediator::~EquipmentEvolveMediator() {
    if (signal_) signal_->RemoveListener(id_);
}

} // namespace Vek::Module::Inventory
