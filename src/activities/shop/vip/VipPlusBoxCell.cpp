/*
 * Keeps the look of one VIP-plus box in a small view record and writes it onto the widgets.
 * SetDate stores the box's data, SetIsOpen derives the look from that data and the last box
 * reached, and both end in Apply. SetDate has to come first because SetIsOpen compares against the
 * index and state it stored. A press goes to VipService, which asks the server for the award.
 */
#include "activities/shop/vip/VipPlusBoxCell.h"

#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::Vip {

// A service set on the cell takes precedence over the shared instance, which
// VipService::Initialize sets.
VipService* VipPlusBoxCell::Service() const { return service ? service : VipService::instance; }

void VipPlusBoxCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { OnClickVipPlus(); }, this, "OnClickVipPlus"};
    MView::Awake();
}

// Switches the effect off, so PlayEffect has to come after this call. The look isn't recomputed
// until SetIsOpen runs.
void VipPlusBoxCell::SetDate(int exp, std::uint32_t s, int idx) {
    totalExp_ = exp;
    state_ = s;
    index_ = idx;
    view_.effect = false;
    view_.totalShown = totalExp_ >= 1;
    Apply();
}

void VipPlusBoxCell::PlayEffect(bool isPlayerEffect) {
    view_.effect = isPlayerEffect;
    Apply();
}

void VipPlusBoxCell::setSpriteName(std::string sStr) {
    view_.sprite = std::move(sStr);
    Apply();
}

// Writes the whole view each time, so setters only change view_ and call this. Widgets the box
// doesn't have are skipped.
void VipPlusBoxCell::Apply() const {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    const auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* part = self->FindChild(path)) part->SetActive(shown);
    };
    if (auto* sprite = self->GetComponent<Engine::UISprite>()) sprite->spriteName = view_.sprite;
    show("icon1", view_.icon1);
    show("icon2", view_.icon2);
    show("effect", view_.effect);
    show("totalExpLabel", view_.totalShown);
    if (auto* total = self->GetComponentAt<Engine::UILabel>("totalExpLabel"))
        total->text(std::to_string(totalExp_));
    if (auto* caption = self->GetComponentAt<Engine::UILabel>("expLabel")) {
        const Utils::Localized& texts = Utils::Localized::Instance();
        const auto coloured = [](int colour, const std::string& text) {
            return "[" + std::string(Utils::ColorPalette::ColorTextById(colour)) + "]" + text + "[-]";
        };
        // The caption for a box still ahead is looked up by numeric text id, the other two by
        // string key.
        switch (view_.look) {
            case Look::Ahead:
                caption->text(coloured(kAheadColour, texts.Replace(kAheadText)));
                break;
            case Look::Claimed:
                caption->text(coloured(kClaimedColour, texts.Replace(kClaimedKey)));
                break;
            case Look::Reachable:
                caption->text(coloured(kReachedColour, texts.Replace(kReachableKey)));
                break;
        }
    }
    if (auto* grey = self->GetComponent<Widgets::ColorEffect>()) {
        if (view_.grey)
            grey->ToGray(true, kGreySaturation, kGreyContrast);
        else
            grey->ToNormal(true);
    }
    if (auto* collider = self->GetComponent<Engine::UICollider>()) collider->SetEnabled(view_.collider);
}

// The argument is the index of the last box reached, or -1 for none. With 1, boxes 0 and 1 count
// as reached and box 2 is still ahead.
void VipPlusBoxCell::SetIsOpen(int idx) {
    openIndex_ = idx;
    setSpriteName(kOpenSprite);
    view_.icon1 = true;
    view_.icon2 = false;
    if (openIndex_ < 0 || openIndex_ < index_) {
        view_.look = Look::Ahead;
        view_.grey = true;
        // The collider stays on although the box is grey, so that a press can tell the player
        // which total is needed.
        view_.collider = true;
    } else if (state_ == 1) {
        view_.look = Look::Claimed;
        view_.grey = false;
        setSpriteName(kClosedSprite);
        // With the collider off, a claimed box takes no further presses.
        view_.collider = false;
    } else {
        view_.look = Look::Reachable;
        view_.grey = false;
        view_.icon1 = false;
        view_.icon2 = true;
        view_.collider = true;
    }
    // setSpriteName has already applied a half-updated view, so this last call is what brings the
    // widgets in line with all fields.
    Apply();
}

void VipPlusBoxCell::OnClickVipPlus() {
    VipService* vip = Service();
    if (!vip || !vip->userData) return;
    // Decides by the account's current total rather than by the look. With a threshold of 5000, a
    // total of 4999 brings the message and 5000 sends the request. The unsigned total is widened
    // so that the comparison with an int holds over its full range.
    if (static_cast<std::int64_t>(vip->userData->Account.totalTopup) >= totalExp_) {
        vip->SendSuperVip_Award_0x1040(index_);
        return;
    }
    if (vip->ports.showSysmsgWith) vip->ports.showSysmsgWith(kNotReachedMessage, std::to_string(totalExp_));
}

} // namespace Vek::Module::Vip
