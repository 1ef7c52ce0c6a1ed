/*
 * Shows the details of one clicked cart and sends the rob request for it. SetModel has to come
 * before SetVO, which otherwise stores the cart without drawing it; SetVO then fills the labels
 * and lets ShowState choose between a reason text and the loot with its button. Rob checks again
 * at the click, since the model may have changed after drawing.
 */
#include "guild/cart/view/CartRobPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "guild/cart/model/CartModel.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Cart {

void CartRobPanel::Awake() {
    // The close button is the window's (HideRobPanel).
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"button", [this] { Rob(); }}});
    MView::Awake();
}

void CartRobPanel::OnDestroy() {
    Clean();
    MView::OnDestroy();
}

void CartRobPanel::SetModel(CartModel* cartModel) {
    cartListener_.Remove();
    model_ = cartModel;
    if (!model_) return;
    cartListener_ = Engine::Subscription(&model_->MyCartChange, model_->MyCartChange.AddListener([this] {
        Guild::SetLabel(GetGameObject(), "robNum", Text(kRobNumText));
    }));
}

// Dropping the cart as well makes a later Rob do nothing until SetModel and SetVO have run again.
void CartRobPanel::Clean() {
    cartListener_.Remove();
    model_ = nullptr;
    vo_.reset();
}

void CartRobPanel::SetVO(CartPtr cart) {
    vo_ = std::move(cart);
    if (!vo_ || !model_) return;
    Engine::GameObject* self = GetGameObject();
    Guild::SetLabel(self, "pow", Utils::NumberUtil::FormatNumber(vo_->pow));
    Guild::SetLabel(self, "robbedNum", std::to_string(vo_->robbedNum) + (vo_->isNpc ? "/1" : "/2"));
    if (auto* picture = self->GetComponentAt<Engine::UISprite>("spriteAnimatoin"))
        picture->spriteName = "cart" + std::to_string(vo_->cartType + 1);
    if (auto* player = Guild::NameAndFactionAt(self->FindChild("player")))
        player->setNameAndFaction(vo_->name, static_cast<std::int32_t>(vo_->faction));
    Guild::SetLabel(self, "cartLevel", model_->rewardLevelName2(vo_->cartLevel));
    ShowState();
}

// Needs both cart and model, which SetVO has checked. The own cart is tested before the own
// faction, because otherwise the more general faction text could hide the more exact one.
void CartRobPanel::ShowState() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "robInfo", true);
    Guild::SetShown(self, "itemObject", false);
    Guild::SetShown(self, "button", false);
    if (model_->IsOwn(*vo_)) return Guild::SetLabel(self, "robInfo", Text(kOwnCartText));
    if (vo_->faction == model_->OwnFaction()) return Guild::SetLabel(self, "robInfo", Text(kOwnFactionText));
    if (!vo_->CanRob()) return Guild::SetLabel(self, "robInfo", Text(kCannotRobText));
    Guild::SetShown(self, "robInfo", false);
    if (const auto loot = model_->robScale(vo_->cartType, vo_->isAddition, vo_->cartLevel))
        ShowItemCell(self->FindChild("itemObject/itemCell"), loot->id, loot->num);
    Guild::SetShown(self, "itemObject", true);
    Guild::SetShown(self, "button", true);
}

// The first matching check wins: with no robs left and a running cooldown the result is 112, not
// 121.
int CartRobPanel::RobRefusal() const {
    if (!vo_ || !model_) return 0;
    if (vo_->faction == model_->OwnFaction()) return kOwnFactionMessage;
    if (model_->leftRob == 0) return kNoRobsMessage;
    if (vo_->robbedNum >= 2) return kRobbedTwiceMessage;
    if (vo_->isRobed) return kRobbedByMeMessage;
    if (model_->pkCDTime >= 1) return kCooldownMessage;
    return 0;
}

void CartRobPanel::Rob() {
    // Checked here too, because RobRefusal also returns 0 when there is no cart or model.
    if (!vo_ || !model_) return;
    if (const int refusal = RobRefusal()) return ShowSysmsg(refusal);
    if (CartService* service = Service()) service->SendRob(*vo_);
    Hide();
}

} // namespace Vek::Module::Cart
