/*
 * Fills an agate's info panel and keeps its countdown running. InitView sets the fixed texts and
 * decides whether there is a timer, then UpdateView writes the step and turns the remaining time
 * into a deadline on the engine clock. From then on Update only compares that deadline with the
 * clock each frame. The price icon arrives through a callback, and the two buttons hand the sale
 * or exchange to the bag services.
 */
#include "items/bag/AgateInfo.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemClock.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "proto/ItemAssembleConfig.h"
#include "widgets/icons/AssetLoad.h"

#include <cmath>

namespace Vek::Module::Inventory {

namespace {
double EngineNow() {
    // The clock's function may be unset; time then stands at 0.
    const ItemClock& clock = ItemClock::Current();
    return clock.engineSeconds ? clock.engineSeconds() : 0.0;
}
} // namespace

void AgateInfo::Awake() {
    OnClick("BtnSell", [this] { ItemSell(); });
    OnClick("BtnUse", [this] { ItemUse(); });
    ItemInfoBase::Awake();
}

void AgateInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    expireLabel_ = GetGameObject()->GetComponentAt<Engine::UILabel>("Time/Label");
    priceTexture_ = GetGameObject()->GetComponentAt<Engine::UITexture>("PriceTexture");
}

void AgateInfo::InitView() {
    ItemInfoBase::InitView();
    Bind();
    if (source) {
        SetLabel("Desc", source->Description());
        // Must be set before UpdateView below, which reads it to decide whether to compute a
        // deadline. An expire time of 0 means no timer.
        bTimer_ = source->ExpireTime() != 0;
        if (Engine::GameObject* time = Child("Time")) time->SetActive(bTimer_);
        SetLabel("Price", std::to_string(source->Price()));
    }
    LoadPriceIcon();
    UpdateView();
}

void AgateInfo::LoadPriceIcon() {
    const ItemPtr coin = ItemFactory::instance ? ItemFactory::instance->Make(kPriceItem) : nullptr;
    const std::string name = coin ? coin->AssetName() : std::string();
    if (name.empty() || name == assetCache_) return;
    // Stored before the load starts, because the callback compares the loaded name with it, even
    // if it were to run at once.
    assetCache_ = name;
    CommonUI::LoadWidgetAsset(
        name, true,
        [self = Engine::Ref<AgateInfo>(this)](const std::string& loaded, const Engine::AssetPtr& asset) {
            AgateInfo* panel = self.Get();
            // Drops the result when the panel is gone or has since asked for another icon, so a
            // late load can't replace a newer one.
            if (!panel || panel->IsDestroying() || loaded != panel->assetCache_) return;
            const auto* picture = dynamic_cast<const Engine::TextureAsset*>(asset.get());
            Engine::UITexture* texture = panel->priceTexture_.Get();
            if (!picture || !texture) {
                Core::Debugger::LogWarning("AgateInfo: no price icon " + loaded);
                return;
            }
            texture->mainTexture = picture->texture();
        });
}

void AgateInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    const auto* agate = dynamic_cast<const AgateItem*>(source.get());
    if (!agate) return;
    // Returns at once after the first time, so this method need not rely on InitView having found
    // the label.
    Bind();
    SetLabel("Step", "[d7bd70]" + Text(STR_AGATE_STEP) + ":[-][47af2f]" + std::to_string(agate->AgateStep()) +
                         "/" + std::to_string(agate->AgateStepMax()) + "[-]");
    if (!bTimer_) return;
    if (agate->Expired()) {
        if (expireLabel_) expireLabel_->text(Text(STR_EXPIRED));
        return;
    }
    const int left = agate->LeftTime();
    // With 90 seconds left at engine time 100 the deadline is 190; at 130.5 Update floors 59.5 and
    // shows 59.
    expire_ = EngineNow() + left;
    ShowTimeLeft(left);
}

void AgateInfo::Update() {
    if (!bTimer_ || !source || source->Expired()) return;
    // Clamped at 0 so that a frame past the deadline never shows a negative time.
    ShowTimeLeft(static_cast<std::int64_t>(std::max(0.0, std::floor(expire_ - EngineNow()))));
}

void AgateInfo::ShowTimeLeft(std::int64_t seconds) {
    if (expireLabel_) expireLabel_->text(BagRules::AgateTimeLeft(seconds, Text(STR_DAY)));
}

void AgateInfo::ItemSell() {
    const BagServices* services = Services();
    if (source && services) services->SellChecked(*source, std::nullopt, nullptr);
}

void AgateInfo::ItemUse() {
    const BagServices* services = Services();
    const auto* agate = dynamic_cast<const AgateItem*>(source.get());
    if (!agate || !services) return;
    if (agate->Expired()) {
        services->Message(kExpiredMessage);
        return;
    }
    const auto* recipe = agate->UseConfig;
    // An agate without a recipe, or a stack smaller than the recipe asks for, does nothing: 4 held
    // against 5 needed sends no exchange.
    if (!recipe || agate->Count() < recipe->itemCount()) return;
    services->Exchange(agate->Key());
}

} // namespace Vek::Module::Inventory
