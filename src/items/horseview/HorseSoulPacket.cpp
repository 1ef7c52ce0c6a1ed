/*
 * Shows the pack's souls, shards and experience souls in a grid, with details of the chosen one
 * beside it. Open sets the mode, browsing or fitting, and fills the list; while the window is
 * shown, pack changes fill it again. Every choice, whether by click or by default, goes through
 * OnCurrentItemChange, which works out the item's kind and switches the panels, buttons and
 * picture to suit. The buttons do not act themselves but hand the current item to callbacks, and a
 * button without a callback does nothing.
 */
#include "items/horseview/HorseSoulPacket.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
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
#include "items/horseview/SoulPicture.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
// Experience souls take this fixed quality for their name, whatever their own Color() is.
constexpr int kExperienceNameColour = 5;
}

HorseSoulPacket::HorseSoulPacket() = default;
// Copies the base alone, so a clone starts without the source's choice, callbacks or widget
// references and finds its own widgets in Awake.
HorseSoulPacket::HorseSoulPacket(const HorseSoulPacket& other) : CloneableComponent(other) {}
HorseSoulPacket::~HorseSoulPacket() = default;

void HorseSoulPacket::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    soulSprite_ = self->GetComponentAt<Engine::UISprite>("Picture");
    soulImage_ = self->GetComponentAt<CommonUI::UIImage>("Image");
    soulName_ = self->GetComponentAt<Engine::UILabel>("Name");
    shardLabel_ = self->GetComponentAt<Engine::UILabel>("Shard/Desc");
    ExperienceSoulValue = self->GetComponentAt<Engine::UILabel>("ExperienceSoul/Value");
    ExperienceLabel = self->GetComponentAt<Engine::UILabel>("ExperienceSoul/Label");
    if (Engine::GameObject* lines = self->FindChild("Soul")) soulLines_.Find(*lines);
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
        // The event is static and reaches every instance, also hidden ones, so only a window that
        // is really on screen closes itself.
        if (GetGameObject()->ActiveInHierarchy() && menuManager) menuManager->CloseMenu(kMenuId);
    });
    OnDeferShow.Add([this] {
        // The grid makes its icons once the window first shows.
        if (grid_) grid_->NameIcons();
        // Drops a listener left from an earlier show before a new one is made. From here until the
        // hide, pack changes and clicks reach the window.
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
    // The event outlives the window and its handler holds a bare this, so it must be removed under
    // the same key it was added with.
    HeroHorse::onHorseSoulPositionChangeSuccess.Remove(this);
    Window::OnDestroy();
}

void HorseSoulPacket::Leave() { packListener_.Remove(); }

void HorseSoulPacket::Open(bool includeExperience) {
    // Set before the list is filled, because both the item query and the choice of buttons read
    // it.
    isInCludeExpeirence_ = includeExperience;
    if (auto* title = GetGameObject()->GetComponentAt<Engine::UILabel>("Title"))
        title->text(Utils::Localized::Instance().Replace(includeExperience ? kBrowseTitle : kFitTitle));
    // Forgetting the choice makes the first item count as a change, which runs ShowKind again. If
    // the same item were kept across a switch from fitting to browsing, the mount button would
    // stay where the enhance button belongs.
    currentItem_.reset();
    UpdateHorseSoulView();
}

void HorseSoulPacket::UpdateHorseSoulView() {
    const HorseWindowServices* services = HorseWindowServices::current;
    itemShow_ = services && services->souls
                    ? services->souls->GetPackItem(isInCludeExpeirence_, isInCludeExpeirence_, true,
                                                   Inventory::PackSortType::Pack_Soul)
                    : std::vector<Inventory::ItemPtr>{};
    if (grid_) grid_->UpdateGrid(itemShow_, currentItem_.get());
    // The choice survives only if the very same object is still listed. With A, B and C listed and
    // B chosen, losing B moves the choice to A, while losing C leaves B chosen and its details
    // untouched. An empty list leaves no choice.
    if (currentItem_ && std::find(itemShow_.begin(), itemShow_.end(), currentItem_) == itemShow_.end())
        currentItem_.reset();
    if (!currentItem_ && !itemShow_.empty()) OnCurrentItemChange(itemShow_.front());
    Core::Debugger::Log("HorseSoulPacket: " + std::to_string(itemShow_.size()) + " items listed" +
                        (isInCludeExpeirence_ ? " for browsing" : " for fitting"));
}

void HorseSoulPacket::OnClickItem(CommonUI::ItemIcon* icon) {
    // An empty icon, or one holding something other than an Item, gives null and the click is
    // ignored, as is a click on the item already chosen.
    const auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (item && item != currentItem_) OnCurrentItemChange(item);
}

HorseSoulPacket::Kind HorseSoulPacket::KindOf(const Inventory::Item& item) {
    // Tested by type before the rough kind, so an experience soul is recognised first. Whatever
    // matches neither test, including an item without config, counts as a soul; callers therefore
    // still cast before they use soul data.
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
    // Hiding the parent takes all three buttons away at once for an experience soul; the lines
    // below choose among them for the other kinds.
    show("Btns", kind != Kind::ExperienceSoul);
    // Mounting belongs to fitting and enhancing to browsing, so the two buttons are never on
    // together. A soul at its top level gets no enhance button.
    show("Btns/MountBtn", kind == Kind::Soul && !isInCludeExpeirence_);
    show("Btns/MergeBtn", kind == Kind::Shard);
    const auto* soul = dynamic_cast<const HorseSoulItem*>(currentItem_.get());
    show("Btns/EnhanceBtn", kind == Kind::Soul && isInCludeExpeirence_ && soul && !soul->isTopLevel());
}

void HorseSoulPacket::OnCurrentItemChange(const Inventory::ItemPtr& item) {
    // Null does not clear the view: the former choice and its details stay.
    if (!item) {
        Core::Debugger::Log("========>you didn't have the horse selected!");
        return;
    }
    // The current item again (a redraw after feeding) is a soul: only its lines change.
    const bool changed = item != currentItem_;
    const Kind kind = changed ? KindOf(*item) : Kind::Soul;
    // Has to come before ShowKind and ShowPicture, which read currentItem_ for the enhance button
    // and the picture's atlas.
    currentItem_ = item;
    if (changed) ShowKind(kind);
    if (grid_) grid_->SelectItem(item.get());
    const int nameColour = kind == Kind::ExperienceSoul ? kExperienceNameColour : item->Color();
    if (soulName_) soulName_->text(ColouredName(item->Name(), nameColour));
    if (kind == Kind::Soul) {
        // The kind alone does not prove the class, so the cast decides; an item that is no
        // HorseSoulItem leaves the soul lines as they were.
        if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item))
            soulLines_.Show(*soul, horseSoulExpSet);
    } else if (kind == Kind::Shard) {
        if (shardLabel_ && item->Config()) shardLabel_->text(item->Config()->desc());
    } else if (ExperienceSoulValue) {
        if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item))
            ExperienceSoulValue->text(std::to_string(soul->experiments));
        if (ExperienceLabel) {
            // Placed after the value's text is set, because its width decides the position: a
            // value at x 20 that is 45 wide puts the caption at 65 plus the gap, at the same
            // height.
            Engine::GameObject* value = ExperienceSoulValue->GetGameObject();
            ExperienceLabel->GetGameObject()->SetLocalPosition(
                value->LocalPosition() +
                Engine::Vector3{static_cast<float>(ExperienceSoulValue->width()) + kExperienceLabelGap, 0.f,
                                0.f});
        }
    }
    ShowPicture(*item);
}

void HorseSoulPacket::ShowPicture(const Inventory::Item& item) {
    // Items listed in soulIdArr are drawn by the image widget, all others by the atlas sprite of
    // their colour. Each branch also switches its widget on or off, so the picture of the item
    // before does not remain underneath.
    const bool plain = std::find(soulIdArr.begin(), soulIdArr.end(), item.ItemId()) != soulIdArr.end();
    if (soulSprite_) {
        soulSprite_->GetGameObject()->SetActive(!plain);
        if (!plain)
            SoulPicture::Show(soulSprite_.Get(), SoulPicture::TableAtlas(item.Color()), item.AssetName(),
                              [owner = Engine::Ref<HorseSoulPacket>(this)] {
                                  // Answers with the atlas of whatever is chosen at the time of
                                  // the call, not of the item passed in, and with an empty string
                                  // once the window or the choice is gone.
                                  const HorseSoulPacket* view = owner.Get();
                                  return view && view->currentItem_
                                             ? SoulPicture::TableAtlas(view->currentItem_->Color())
                                             : std::string();
                              });
    }
    if (soulImage_) {
        soulImage_->GetGameObject()->SetActive(plain);
        if (plain) soulImage_->AssetName(item.AssetName());
    }
}

void HorseSoulPacket::OnMountClick() {
    if (currentItem_ && onMountHorseSoul) onMountHorseSoul(currentItem_);
}

void HorseSoulPacket::OnMergeClick() {
    if (currentItem_ && onMergeHorseSoul) onMergeHorseSoul(currentItem_);
}

void HorseSoulPacket::OnEnhanceClick() {
    // Feeding needs a real HorseSoulItem, so unlike the other two buttons this one casts first and
    // ignores anything else.
    if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(currentItem_); soul && onEnhanceHorseSoul)
        onEnhanceHorseSoul(soul);
}

} // namespace Vek::Module::Horse
