/*
 * Lists the pack jewels that fit a socket, shows the chosen one on the left and sends the mount
 * request. The caller names the host and socket with SetSource, adds the excluded types, then
 * calls Complete, which runs UpdateView to collect candidates_ and ShowCandidates to order them.
 * Both the first candidate and a clicked one pass through UpdateLeft, which sets choice_, the
 * jewel OnClickMount sends. JewelMountMediator runs UpdateView again when the pack signal fires.
 */
#include "items/equipwin/JewelMountView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "items/accessories/AccessoryItem.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/JewelIcon.h"
#include "items/equipwin/JewelMountRules.h"
#include "items/equipwin/WidgetRefs.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelPropLabels.h"
#include "items/jewels/SubSysJewel.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "proto/C_Item_JewelEquip_0x34.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Inventory {

namespace {
constexpr int kRelocateReply = 0x32;
} // namespace

JewelMountView::JewelMountView() = default;
JewelMountView::JewelMountView(const JewelMountView& other) : CloneableComponent(other) {}
JewelMountView::~JewelMountView() = default;

// Looks up the window's parts by path and wires the clicks. The grid and labels are tested before
// use elsewhere, so a part that is not found is left out of the display.
void JewelMountView::Awake() {
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    jewelName_ = label("Left/Name");
    labelExperience_ = label("Left/Experience");
    labelTitle0_ = label("Left/Title0");
    labelTitle1_ = label("Left/Title1");
    labelPropType0_ = label("Left/PropType0");
    labelPropValue0_ = label("Left/PropValue0");
    labelPropCr0_ = label("Left/PropCr0");
    labelPropType1_ = label("Left/PropType1");
    labelPropValue1_ = label("Left/PropValue1");
    labelPropCr1_ = label("Left/PropCr1");
    expProgress_ = self->GetComponentAt<Engine::UIProgressBar>("Left/Progress");
    btnMount_ = self->FindChild("Left/BtnMount");
    darkPanel_ = self->FindChild("Left/DarkPanel");
    grid_ =
        ItemGrid::Build(self->FindChild("Grid"), self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { SelectItem(icon); };
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnClose", [this] { ClosePanel(); }}, {"Left/BtnMount", [this] { OnClickMount(); }}});
    // Without current services there is no signal to listen to, and the list is then filled only
    // by direct calls to UpdateView.
    if (const EquipServices* services = EquipServices::current)
        mediator_ = std::make_unique<JewelMountMediator>(*this, services->updatePackView);
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
    });
    Window::Awake();
}

void JewelMountView::OnDestroy() {
    // Dropping the mediator removes its listener before the base class tears the window down.
    mediator_.reset();
    Window::OnDestroy();
}

void JewelMountView::SetSource(ItemPtr host, int socket) {
    source_ = std::move(host);
    slot_ = socket;
    // The exclusions belong to one host, so they start empty with each new one; AddInvalid must
    // therefore be called after SetSource.
    invalid_ = 0;
}

void JewelMountView::AddInvalid(int type) { invalid_ = JewelMountRules::Exclude(invalid_, type); }

void JewelMountView::Complete() { UpdateView(); }

// Rebuilds the whole list from the pack. The choice goes back to the first candidate, so a refresh
// drops what the player had selected.
void JewelMountView::UpdateView() {
    candidates_.clear();
    const EquipServices* services = EquipServices::current;
    if (services && services->items && services->items->pack)
        for (const ItemPtr& item : services->items->pack->GetItemSorted(PackSortType::Pack_Jewel)) {
            const auto* jewel = dynamic_cast<const JewelItem*>(item.get());
            // A jewel without a type configuration gets -1, which no mask can exclude.
            const int type = jewel && jewel->TypeConfig() ? jewel->TypeConfig()->info() : -1;
            if (jewel && jewel->Position() == 0 && JewelMountRules::Offered(type, invalid_))
                candidates_.push_back(item);
        }
    ShowCandidates();
    Core::Debugger::Log("JewelMountView: " + std::to_string(candidates_.size()) + " jewels fit socket " +
                        std::to_string(slot_));
}

// Expects candidates_ to hold nothing but jewels, because the comparison casts without a check;
// whatever fills the list has to keep to that.
void JewelMountView::ShowCandidates() {
    // The sort is stable, so jewels with the same experience and item id stay in the pack's order.
    std::stable_sort(candidates_.begin(), candidates_.end(), [](const ItemPtr& a, const ItemPtr& b) {
        const auto& ja = static_cast<const JewelItem&>(*a);
        const auto& jb = static_cast<const JewelItem&>(*b);
        return JewelMountRules::MountsBefore({ja.TotalExp(), ja.ItemId()}, {jb.TotalExp(), jb.ItemId()});
    });
    ShowChild("NonJewel", candidates_.empty());
    const auto first =
        candidates_.empty() ? nullptr : std::static_pointer_cast<JewelItem>(candidates_.front());
    // The grid marks the same jewel that the left side shows, and neither has one when the list is
    // empty.
    if (grid_) grid_->UpdateGrid(candidates_, first.get());
    UpdateLeft(first);
}

void JewelMountView::SelectItem(CommonUI::ItemIcon* icon) {
    const auto jewel = icon ? std::dynamic_pointer_cast<JewelItem>(icon->MItem()) : nullptr;
    // A cell without a jewel leaves the current choice as it is.
    if (!jewel) return;
    if (grid_) grid_->SelectItem(jewel.get());
    UpdateLeft(jewel);
}

void JewelMountView::UpdateLeft(const std::shared_ptr<JewelItem>& jewel) {
    // Set before the early return, so an empty list also clears the choice and OnClickMount has
    // nothing to send.
    choice_ = jewel;
    ShowChild("Left", jewel != nullptr);
    // Hidden first for every jewel, because ShowPromotedProp only ever turns the block on.
    ShowChild("Promoted", false);
    if (!jewel) return;
    if (auto* icon = GetGameObject()->GetComponentAt<JewelIcon>("Left/Icon")) icon->Source(jewel);
    SetText(jewelName_, jewel->HtmlName());
    for (const auto* part : {&btnMount_, &darkPanel_}) ShowObject(*part, true);
    if (labelTitle0_) labelTitle0_->GetGameObject()->SetActive(true);
    ShowPromotedProp(*jewel);
    SetPropLabels(jewel->BaseProp(), *jewel, labelPropType0_.Get(), labelPropValue0_.Get(),
                  labelPropCr0_.Get());
    // A level with no experience to gain counts as full. The early return below also keeps the
    // zero out of the progress division.
    const bool full = jewel->LevelExp() == 0;
    // The second column previews the next level, so it is hidden as a whole when there is none.
    for (const auto* label : {&labelTitle1_, &labelPropType1_, &labelPropValue1_, &labelPropCr1_})
        if (Engine::UILabel* shown = label->Get()) shown->GetGameObject()->SetActive(!full);
    if (full) {
        if (expProgress_) expProgress_->value(1.f);
        SetText(labelExperience_, Utils::Localized::Instance().Replace(STR_ALREADY_FULL_LEVEL));
        return;
    }
    // With 30 of 120 experience the bar stands at 0.25 and the label reads 30/120; the cast avoids
    // whole-number division.
    if (expProgress_)
        expProgress_->value(static_cast<float>(jewel->Exp()) / static_cast<float>(jewel->LevelExp()));
    SetText(labelExperience_, std::to_string(jewel->Exp()) + "/" + std::to_string(jewel->LevelExp()));
    const EquipServices* services = EquipServices::current;
    // The next level's properties come from the jewel service; without it the labels are given an
    // empty list.
    const std::vector<PropPtr> next =
        services && services->jewels
            ? services->jewels->GetJewelProp(static_cast<int>(jewel->ItemId()), jewel->Level() + 1)
            : std::vector<PropPtr>{};
    SetPropLabels(&next, *jewel, labelPropType1_.Get(), labelPropValue1_.Get(), labelPropCr1_.Get());
}

void JewelMountView::ShowPromotedProp(JewelItem& jewel) {
    // Up to the diamond level there is no promotion to show, and the block stays hidden by
    // UpdateLeft.
    if (jewel.Level() <= JewelItem::DIAMOND_LEVEL) return;
    ShowChild("Promoted", true);
    const auto places = JewelMountRules::PromotionBlock(jewel.TotalPromotedProps(), jewel.SignPromotProp(),
                                                        jewel.PromotedPropOpened());
    // All places are written each time, closed and empty ones too, so no text of the previous
    // jewel remains.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string at = "Promoted/Place" + std::to_string(i);
        SetLabel(at + "/Name", places[i].name);
        SetLabel(at + "/Value", places[i].value);
        ShowChild(at + "/Open", places[i].open);
    }
}

void JewelMountView::OnClickMount() {
    const EquipServices* services = EquipServices::current;
    // With no host, choice or connection nothing is sent and the window stays open.
    if (!source_ || !choice_ || !services || !services->packets) return;
    const auto* accessory = dynamic_cast<const AccessoryItem*>(source_.get());
    // An accessory packs its position and the socket into the host number, while other hosts are
    // named by their key with the socket as slot.
    const JewelMountRules::MountTarget target =
        accessory ? JewelMountRules::ForAccessory(static_cast<std::uint32_t>(accessory->Position()), slot_)
                  : JewelMountRules::ForHost(source_->Key(), slot_);
    Core::PB::C_Item_JewelEquip_0x34 request;
    request.target = choice_->Key();
    request.host(target.host);
    request.slot(target.slot);
    request.type = 0;
    services->packets->Session().Proto(request).Wait({kRelocateReply}).Exec();
    services->Sound(kMountSound);
    ClosePanel();
}

void JewelMountView::ClosePanel() {
    // The scripts' jewel picker is this window under a menu id of their own.
    if (menuManager) menuManager->CloseMenu(MenuId());
}

void JewelMountView::SetLabel(const std::string& path, const std::string& text) const {
    // The path is looked up on each call, which suits the promotion rows, whose labels are not
    // kept as fields.
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void JewelMountView::ShowChild(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

JewelMountMediator::JewelMountMediator(JewelMountView& view, std::shared_ptr<UpdatePackViewSignal> signal)
    : signal_(std::move(signal)) {
    // Without a signal id_ is never used, and the destructor makes the same test before removing
    // anything.
    if (!signal_) return;
    // The listener holds a Ref to the view, so a signal that finds the view gone is ignored.
    id_ = signal_->AddListener([ref = Engine::Ref<JewelMountView>(&view)] {
        JewelMountView* shown = ref.Get();
        // A hidden or closing window is not refilled.
        if (shown && shown->GetGameObject()->ActiveInHierarchy() && !shown->IsToClose()) shown->UpdateView();
    });
}

JewelMountMediator::~JewelMountMediator() {
    if (signal_) signal_->RemoveListener(id_);
}

} // namespace Vek::Module::Inventory
