#include "items/horseview/HorseSoulPacket.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemGrid.h"
#include "items/core/PackSortType.h"
#include "items/core/RoughKind.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseSoulKinds.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
constexpr int kExperienceNameColour = 5;
}

HorseSoulPacket::HorseSoulPacket() = default;
HorseSoulPacket::HorseSoulPacket(const HorseSoulPacket& other) : CloneableComponent(other) {}
HorseSoulPacket::~HorseSoulPacket() = default;

void HorseSoulPacket::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"Btns/MountBtn", [this] { OnMountClick(); }},
                                            {"Btns/EnhanceBtn", [this] { OnEnhanceClick(); }},
                                            {"Btns/MergeBtn", [this] { OnMergeClick(); }},
                                        });
    // A soul moved into or out of a slot: the list this window showed is stale.
    HeroHorse::onHorseSoulPositionChangeSuccess.Add(this, [this] {
        if (GetGameObject()->ActiveInHierarchy() && menuManager) menuManager->CloseMenu(kMenuId);
    });
    OnDeferShow.Add([this] {
        // The grid makes its icons once the window first shows.
        if (grid_) grid_->NameIcons();
        Leave();
        packListener_ = FollowPack([this] { UpdateHorseSoulView(); });
        if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    });
    OnDeferHide.Add([this] {
        Leave();
        if (grid_) grid_->OnClickItem = nullptr;
    });
    Window::Awake();
}

void HorseSoulPacket::OnDestroy() {
    Leave();
    HeroHorse::onHorseSoulPositionChangeSuccess.Remove(this);
    Window::OnDestroy();
}

void HorseSoulPacket::Leave() { packListener_.Remove(); }

void HorseSoulPacket::Open(bool includeExperience) {
    includeExperience_ = includeExperience;
    if (auto* title = GetGameObject()->GetComponentAt<Engine::UILabel>("Title"))
        title->text(Utils::Localized::Instance().Replace(includeExperience ? kBrowseTitle : kFitTitle));
    currentItem_.reset();
    UpdateHorseSoulView();
}

void HorseSoulPacket::UpdateHorseSoulView() {
    const HorseWindowServices* services = HorseWindowServices::current;
    itemShow_ = services && services->souls
                    ? services->souls->GetPackItem(includeExperience_, includeExperience_, true,
                                                   Inventory::PackSortType::Pack_Soul)
                    : std::vector<Inventory::ItemPtr>{};
    if (grid_) grid_->UpdateGrid(itemShow_, currentItem_.get());
    if (currentItem_ && std::find(itemShow_.begin(), itemShow_.end(), currentItem_) == itemShow_.end())
        currentItem_.reset();
    if (!currentItem_ && !itemShow_.empty()) OnCurrentItemChange(itemShow_.front());
    Core::Debugger::Log("HorseSoulPacket: " + std::to_string(itemShow_.size()) + " items listed" +
                        (includeExperience_ ? " for browsing" : " for fitting"));
}

void HorseSoulPacket::OnClickItem(CommonUI::ItemIcon* icon) {
    const auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (item && item != currentItem_) OnCurrentItemChange(item);
}

HorseSoulPacket::Kind HorseSoulPacket::KindOf(const Inventory::Item& item) {
    if (item.Config() && item.Config()->type() == static_cast<int>(horseTypeId::HorseSoulExperience))
        return Kind::ExperienceSoul;
    if (item.TypeConfig() && item.TypeConfig()->rough() == Inventory::Rough::Shard) return Kind::Shard;
    return Kind::Soul;
}

void HorseSoulPacket::ShowKind(Kind kind) {
    Engine::GameObject* self = GetGameObject();
    auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* part = self->FindChild(path)) part->SetActive(shown);
    };
    show("Soul", kind == Kind::Soul);
    show("Shard", kind == Kind::Shard);
    show("ExperienceSoul", kind == Kind::ExperienceSoul);
    show("Btns", kind != Kind::ExperienceSoul);
    show("Btns/MountBtn", kind == Kind::Soul && !includeExperience_);
    show("Btns/MergeBtn", kind == Kind::Shard);
    const auto* soul = dynamic_cast<const HorseSoulItem*>(currentItem_.get());
    show("Btns/EnhanceBtn", kind == Kind::Soul && includeExperience_ && soul && !soul->isTopLevel());
}

void HorseSoulPacket::OnCurrentItemChange(const Inventory::ItemPtr& item) {
    if (!item) {
        Core::Debugger::Log("========>you didn't have the horse selected!");
        return;
    }
    const Kind kind = KindOf(*item);
    currentItem_ = item;
    ShowKind(kind);
    if (grid_) grid_->SelectItem(item.get());
    Engine::GameObject* self = GetGameObject();
    if (kind == Kind::Soul) {
        if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item); soul && self->FindChild("Soul"))
            ShowSoulLines(*self->FindChild("Soul"), *soul, HorseWindowServices::current);
    } else if (kind == Kind::Shard) {
        if (auto* name = self->GetComponentAt<Engine::UILabel>("Shard/Name"))
            name->text(ColouredName(item->Name(), item->Color()));
        if (auto* desc = self->GetComponentAt<Engine::UILabel>("Shard/Desc"); desc && item->Config())
            desc->text(item->Config()->desc());
    } else {
        if (auto* name = self->GetComponentAt<Engine::UILabel>("ExperienceSoul/Name"))
            name->text(ColouredName(item->Name(), kExperienceNameColour));
        if (auto* value = self->GetComponentAt<Engine::UILabel>("ExperienceSoul/Value"))
            if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item))
                value->text(std::to_string(soul->experiments));
    }
}

void HorseSoulPacket::OnMountClick() {
    if (currentItem_ && onMountHorseSoul) onMountHorseSoul(currentItem_);
}

void HorseSoulPacket::OnMergeClick() {
    if (currentItem_ && onMergeHorseSoul) onMergeHorseSoul(currentItem_);
}

void HorseSoulPacket::OnEnhanceClick() {
    if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(currentItem_); soul && onEnhanceHorseSoul)
        onEnhanceHorseSoul(soul);
}

} // namespace Vek::Module::Horse
