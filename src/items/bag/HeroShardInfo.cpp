/*
 * Fills two shard panels and passes their button clicks to the bag services. Giving a panel an
 * item runs InitView, which writes the description and then calls UpdateView; a later change of
 * the same item runs UpdateView alone, so whatever depends on the count is written there. Both
 * panels share AssembleOnce, while the avatar panel also switches its parts between selling and
 * assembling according to Surplus.
 */
#include "items/bag/HeroShardInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemKinds.h"
#include "items/core/SubSysPack.h"
#include "proto/ItemAssembleConfig.h"

#include <utility>

namespace Vek::Module::Inventory {

namespace {

// Assembles the shard once, or says there are too few pieces.
void AssembleOnce(const BagServices* services, const ItemPtr& shard, int tooFewMessage) {
    // A click can arrive while the panel holds no item or before any services exist; it is then
    // dropped without a message.
    if (!services || !shard) return;
    if (BagRules::CanAssemble(*shard))
        services->Assemble(shard->Key());
    else
        services->Message(tooFewMessage);
}

} // namespace

void HeroShardInfo::Awake() {
    OnClick("BtnSrc", [this] { ItemGet(); });
    OnClick("BtnAssemble", [this] { Exchange(); });
    ItemInfoBase::Awake();
}

void HeroShardInfo::InitView() {
    ItemInfoBase::InitView();
    if (source) SetLabel("Desc", source->Description());
    UpdateView();
}

void HeroShardInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    if (source) SetLabel("Count", CountLine(STR_OWN, source->Count()));
}

void HeroShardInfo::ItemGet() {
    const BagServices* services = Services();
    if (source && services && services->itemSource) services->itemSource->Dispatch(source, false);
}

void HeroShardInfo::Exchange() { AssembleOnce(Services(), source, kTooFewMessage); }

// The flag is set before the lookups, so a part that is absent is not searched for again on later
// updates. The copy constructor passes on the base alone, so a copy starts unbound and looks up
// parts under its own object.
void ItemAvatarShardInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    sellButton_ = Child("BtnSell");
    assembleButton_ = Child("BtnAssemble");
    sellInfo_ = Child("SellInfo");
    totalPriceLabel_ = GetGameObject()->GetComponentAt<Engine::UILabel>("SellInfo/TotalPrice");
}

void ItemAvatarShardInfo::Awake() {
    OnClick("BtnSell", [this] { OnSell(); });
    OnClick("BtnAssemble", [this] { OnAssemble(); });
    ItemInfoBase::Awake();
}

void ItemAvatarShardInfo::InitView() {
    ItemInfoBase::InitView();
    if (source) SetLabel("Desc", source->Description());
    UpdateView();
}

// Gathers two facts, whether the avatar is owned and how many targets are held, and leaves the
// decision to BagRules. Without an item or services the answer is false, which shows the assembly
// button.
bool ItemAvatarShardInfo::Surplus() const {
    const BagServices* services = Services();
    if (!source || !services) return false;
    const auto* row = source->Config();
    const bool owned =
        row && !row->infos.empty() && services->ownsAvatar && services->ownsAvatar(row->infos.front());
    // For an item that is not a ShardItem the cast gives null, and held then stays 0, so ownership
    // alone feeds the rule.
    const auto* shard = dynamic_cast<const ShardItem*>(source.get());
    const auto* recipe = shard ? shard->assembleConfig : nullptr;
    const std::int64_t held = recipe && !recipe->targetItem.empty() && services->pack
                                  ? services->pack->GetItemCountByID(recipe->targetItem.front().id(), 0)
                                  : 0;
    return BagRules::AvatarShardSurplus(owned, held);
}

void ItemAvatarShardInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    if (!source) return;
    SetLabel("Count", CountLine(STR_OWN, source->Count()));
    Bind();
    const bool surplus = Surplus();
    // Sale parts and assembly button get opposite states from one flag, so they never show
    // together.
    for (const auto& [part, shown] :
         {std::pair{&sellInfo_, surplus}, {&sellButton_, surplus}, {&assembleButton_, !surplus}})
        if (Engine::GameObject* child = part->Get()) child->SetActive(shown);
    // The total covers the whole stack, as OnSell sells all of it: 15 pieces at a price of 20 show
    // "300".
    if (surplus && totalPriceLabel_)
        totalPriceLabel_->text(std::to_string(source->Price() * source->Count()));
}

void ItemAvatarShardInfo::OnAssemble() { AssembleOnce(Services(), source, kTooFewMessage); }

void ItemAvatarShardInfo::OnSell() {
    const BagServices* services = Services();
    if (source && services) services->Sell(source->Key(), static_cast<std::uint32_t>(source->Count()));
}

} // namespace Vek::Module::Inventory
