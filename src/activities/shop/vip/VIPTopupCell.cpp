/*
 * Shows one product row and turns a click on it into a top-up request. VIPPanel hands over the
 * service and the row, then calls UpdateView, which has Describe build the texts and the item
 * before filling the labels and marks. OnClick relies on that item, so a cell that has not been
 * described ignores clicks. The two cards are recognised by comparing the row's item id with
 * configured constants, and they get their own texts and purchase limits.
 */
#include "activities/shop/vip/VIPTopupCell.h"

#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "loginview/ViewToggle.h"
#include "player/account/UserData.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Vip {

// Rounds up to whole days and takes one off: 86400 seconds give 0 and 86401 give 1. Zero seconds
// would give -1, so callers test for zero first.
int MonthCardDaysLeft(std::uint32_t seconds) { return static_cast<int>((seconds + 86399u) / 86400u) - 1; }

VipService* VIPTopupCell::Service() const { return service ? service : VipService::instance; }

void VIPTopupCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        // Unscaled time keeps the click gap the same when game time is slowed or paused.
        [this](Engine::GameObject*) { OnClick(Engine::Time::UnscaledTime()); }, this, "OnClick"};
    MView::Awake();
}

void VIPTopupCell::Init() {
    MView::Init();
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    mToggle = self->GetComponent<Core::ViewToggle>();
    if (mToggle) mToggle->group = kToggleGroup;
    if (mToggle) mToggle->onChange.emplace_back([this] { OnToggleHandler(); }, this, "OnToggleHandler");
    if (auto* description = self->GetComponentAt<Engine::UILabel>("descriptionLabel")) {
        // The width is fixed, so longer descriptions grow downwards.
        description->overflowMethod = Engine::UILabel::Overflow::ResizeHeight;
        description->width(kDescriptionWidth);
    }
    OnShow.Add([this] { UpdateView(); });
    // Sets the border once by hand, so it matches the toggle before the first change arrives.
    OnToggleHandler();
}

void VIPTopupCell::OnToggleHandler() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* border = self ? self->FindChild("selectBorder") : nullptr;
    if (!mToggle || !border) return;
    border->SetActive(mToggle->value());
}

void VIPTopupCell::SetText(const char* path, const std::string& text) const {
    // Relies on UpdateView having checked the game object.
    Engine::GameObject* child = GetGameObject()->FindChild(path);
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

// Besides returning the texts it stores item_ and pricestr_, so it is not a plain query. A row of
// kind 3 gets an empty price and leaves pricestr_ as it was.
VIPTopupCell::Texts VIPTopupCell::Describe() {
    VipService* vip = Service();
    if (!conf_ || !vip) return {};
    const VipPorts& ports = vip->ports;
    const auto text = [&ports](int id) { return ports.text ? ports.text(id) : std::string(); };
    item_ = ports.makeItem ? ports.makeItem(conf_->itemId()) : nullptr;
    std::string shownName = item_ ? item_->FullName() : std::string();
    const std::string itemDescription = item_ ? item_->Description() : std::string();
    std::string price;
    if (conf_->mtype() != VIPModel::UNUSE_TOPUP) {
        pricestr_ = std::to_string(conf_->price()) + text(kYuanText);
        const std::string colour(Utils::ColorUtil::COLOR_BY_ID_String2[4]);
        price = colour + text(kPriceText) + "[-]" + colour + pricestr_ + "[-]";
    }
    std::string description = itemDescription;
    if (conf_->mtype() == VIPModel::SPECIAL_TOPUP) {
        // A special row that is neither card keeps this empty description.
        description.clear();
        const bool flag1 = ports.iserotSAveRC && ports.iserotSAveRC();
        const Core::ConstVars consts = vip->ConstvarConfigset();
        const VIPModel& model = vip->Model();
        if (conf_->itemId() == consts.GetIntValue(414)) {
            if (flag1) shownName = text(kFlagMonthName);
            // Remaining time wins over the edition's own description, so an active month card
            // shows its days in both editions.
            if (model.vipMonthEnd != 0)
                description = text(kDaysLeftText) + std::to_string(MonthCardDaysLeft(model.vipMonthEnd));
            else
                description = flag1 ? text(kFlagMonthDesc) : itemDescription;
        } else if (conf_->itemId() == consts.GetIntValue(415)) {
            // This edition shows its fixed text whether or not the card is owned.
            if (flag1) {
                shownName = text(kFlagForeverName);
                description = text(kFlagForeverDesc);
            } else if ((model.topupStatus & VIPModel::kForeverCardBit) != 0) {
                description =
                    std::string(Utils::ColorUtil::COLOR_BY_ID_String2[7]) + text(kForeverOwnedText) + "[-]";
            } else {
                description = itemDescription;
            }
        }
    }
    return {shownName, price, description};
}

void VIPTopupCell::UpdateView() {
    if (!conf_ || !Service() || !GetGameObject()) return;
    // Must come before the icon is filled, since it creates item_.
    const Texts texts = Describe();
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("mItemIcon")) {
        icon->ItmHideFlag(kIconHideFlags);
        icon->MItem(item_);
    }
    SetText("nameLabel", texts.name);
    SetText("priceLabel", texts.price);
    SetText("descriptionLabel", texts.description);
    if (Engine::GameObject* mark = GetGameObject()->FindChild("recommondIcon"))
        mark->SetActive(conf_->isRecommond());
    if (Engine::GameObject* mark = GetGameObject()->FindChild("firstTopupIcon"))
        mark->SetActive(conf_->mtype() == VIPModel::FIRST_TOPUP);
}

void VIPTopupCell::OnClick(double now) {
    // The gap is counted from the last accepted click. Of clicks at 10.0, 10.3 and 10.6, the
    // second is dropped and the third passes, being 0.6 after the first.
    if (lastClickTime_ && now - *lastClickTime_ < kClickGap) return;
    lastClickTime_ = now;
    VipService* vip = Service();
    if (!conf_ || !vip || !item_) return;
    const VipPorts& ports = vip->ports;
    // This entry goes to its own port and returns, so neither the card limits nor TopupByItemId
    // apply to it.
    if (conf_->itemId() == VIPModel::VORN_BEW_YAP) {
        if (ports.vornYapWithBew)
            ports.vornYapWithBew(std::to_string(ports.serverId ? ports.serverId() : 0),
                                 ports.channelId ? ports.channelId() : std::string(),
                                 vip->userData ? vip->userData->Account.level : 0);
        return;
    }
    // The flag-1 edition skips both card limits.
    if (!(ports.iserotSAveRC && ports.iserotSAveRC())) {
        const Core::ConstVars consts = vip->ConstvarConfigset();
        const VIPModel& model = vip->Model();
        if (conf_->itemId() == consts.GetIntValue(415) &&
            (model.topupStatus & VIPModel::kForeverCardBit) != 0) {
            if (ports.showSysmsg) ports.showSysmsg(kForeverOwnedMessage);
            return;
        }
        if (conf_->itemId() == consts.GetIntValue(414) && model.vipMonthEnd != 0 &&
            MonthCardDaysLeft(model.vipMonthEnd) + 1 >= consts.GetIntValue(kMaxMonthDaysConst)) {
            if (ports.showSysmsg) ports.showSysmsg(kMonthCardFullMessage);
            return;
        }
    }
    vip->TopupByItemId(conf_->itemId(), nullptr);
}

} // namespace Vek::Module::Vip
