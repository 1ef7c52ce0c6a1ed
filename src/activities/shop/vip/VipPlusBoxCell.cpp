#include "activities/shop/vip/VipPlusBoxCell.h"

#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "player/account/UserData.h"

namespace Vek::Module::Vip {

VipService* VipPlusBoxCell::Service() const { return service ? service : VipService::instance; }

void VipPlusBoxCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { OnClickVipPlus(); }, this, "OnClickVipPlus"};
    MView::Awake();
}

void VipPlusBoxCell::SetDate(int exp, std::uint32_t s, int idx) {
    totalExp_ = exp;
    state_ = s;
    index_ = idx;
    view_.effect = false;
    view_.totalShown = totalExp_ >= 1;
}

void VipPlusBoxCell::PlayEffect(bool isPlayerEffect) { view_.effect = isPlayerEffect; }

void VipPlusBoxCell::setSpriteName(std::string sStr) { view_.sprite = std::move(sStr); }

void VipPlusBoxCell::SetIsOpen(int idx) {
    openIndex_ = idx;
    setSpriteName(kOpenSprite);
    view_.icon1 = true;
    view_.icon2 = false;
    if (openIndex_ < 0 || openIndex_ < index_) {
        view_.look = Look::Ahead;
        view_.grey = true;
        view_.collider = true;
    } else if (state_ == 1) {
        view_.look = Look::Claimed;
        view_.grey = false;
        setSpriteName(kClosedSprite);
        view_.collider = false;
    } else {
        view_.look = Look::Reachable;
        view_.grey = false;
        view_.icon1 = false;
        view_.icon2 = true;
        view_.collider = true;
    }
}

void VipPlusBoxCell::OnClickVipPlus() {
    VipService* vip = Service();
    if (!vip || !vip->userData) return;
    if (static_cast<std::int64_t>(vip->userData->Account.totalTopup) >= totalExp_) {
        vip->SendSuperVip_Award_0x1040(index_);
        return;
    }
    if (vip->ports.showSysmsgWith) vip->ports.showSysmsgWith(kNotReachedMessage, std::to_string(totalExp_));
}

} // namespace Vek::Module::Vip
