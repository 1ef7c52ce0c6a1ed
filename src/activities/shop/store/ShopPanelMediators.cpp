/*
 * Ties each shop window to its signals: a mediator's constructor subscribes small handlers through
 * its follower, and each handler looks the view up at call time and skips the call when the
 * reference answers null. Most handlers pass straight to the view, while the account signal goes
 * through a level check first. Nothing here unsubscribes by hand, since destroying the mediator
 * destroys the follower.
 */
#include "activities/shop/store/ShopPanelMediators.h"

#include "activities/shop/store/FixedShopPanelView.h"
#include "activities/shop/store/MysteriousShopPanelView.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "player/account/UserSignals.h"

namespace Vek::Module::Shop {

// In the mediators the follower is the last member, so it is destroyed first: listeners go while
// the view reference and the shared account signal they use still exist. Keep that member order.
ShopSignalFollower::~ShopSignalFollower() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
}

MysteriousShopPanelMediator::MysteriousShopPanelMediator(MysteriousShopPanelView& view) : view_(&view) {
    follower_.Follow(ShopSignal::initMstsChange, [this] {
        if (MysteriousShopPanelView* shown = view_.Get()) shown->initData();
    });
    follower_.Follow(ShopSignal::freshMstsChange, [this] {
        if (MysteriousShopPanelView* shown = view_.Get()) shown->freshData();
    });
    follower_.Follow(ShopSignal::msShopBuy, [this] {
        if (MysteriousShopPanelView* shown = view_.Get()) shown->buyFresh();
    });
    follower_.Follow(ShopSignal::shopPassDay, [this] {
        if (MysteriousShopPanelView* shown = view_.Get()) shown->updateTime();
    });
}

ImperialShopPanelMediator::ImperialShopPanelMediator(
    ImperialShopPanelView& view, ShopManager* manager,
    std::shared_ptr<Core::UserInfoChangeSignal> accInfoChange)
    : view_(&view), manager_(manager), accInfoChange_(std::move(accInfoChange)) {
    follower_.Follow(ShopSignal::imperShopUpdate, [this] {
        if (ImperialShopPanelView* shown = view_.Get()) shown->updateData();
    });
    // The account signal is optional; without it the shop still redraws on imperShopUpdate, but
    // not on a level change.
    if (accInfoChange_) follower_.Follow(*accInfoChange_, [this] { OnUserInfoChange(); });
}

// Account signals that leave the lord's level as it was are dropped here. With `level` at 0 and a
// lord of level 12, the first signal stores 12 and redraws, and the next one at 12 returns early.
// The level is stored even when the view is gone.
void ImperialShopPanelMediator::OnUserInfoChange() {
    if (!manager_ || manager_->LordLevel() == level) return;
    level = manager_->LordLevel();
    if (ImperialShopPanelView* shown = view_.Get()) shown->updateData();
}

GuildShopPanelMediator::GuildShopPanelMediator(GuildShopPanelView& view) : view_(&view) {
    follower_.Follow(ShopSignal::initGuildShop, [this] {
        if (GuildShopPanelView* shown = view_.Get()) shown->createItem();
    });
    follower_.Follow(ShopSignal::updateGuildShop, [this] {
        if (GuildShopPanelView* shown = view_.Get()) shown->updateBuyData();
    });
}

} // namespace Vek::Module::Shop
