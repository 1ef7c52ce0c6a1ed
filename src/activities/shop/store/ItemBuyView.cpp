/*
 * Fills the purchase window from one shop entry and turns the chosen count into a buy request.
 * SetGrowup stores the entry and runs updateData, updataBuyType and descriptionLabel in that
 * order, because the layout step reads the money and limit that the data step caches. The count
 * field then reports back through updateCountField, which keeps the count and the shown total in
 * step. The buy button closes the window first, and onFlyEnd makes the final money check and sends
 * the request. Services are reached through the manager's ports, and most are tested before use
 * because a port may be unset.
 */
#include "activities/shop/store/ItemBuyView.h"

#include "ui/text/StringUtils.h"

#include "widgets/icons/ItemModel.h"

#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "widgets/controls/CountField.h"

#include <algorithm>

namespace Vek::Module::Shop {
namespace {

// Wraps text in colour markup that the labels read, with "[-]" ending the colour. For example,
// kGreen and "3" give "[47af2f]3[-]", so coloured pieces can be joined without one colour running
// into the next.
std::string BuyColoured(const char* colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}
constexpr const char* kPale = "d7bd70";
constexpr const char* kGreen = "47af2f";
constexpr const char* kHeroValue = "e88d21";
// Lines of a description end in a newline and a carriage return.
constexpr const char* kLineBreak = "\n\r";

template <std::size_t N>
bool IsOneOf(const std::array<int, N>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The currency stands beside the single price, or under the counted one.
constexpr Engine::Vector3 kSingleMoneyIcon{-13.f, -139.f, 0.f}, kCountedMoneyIcon{-4.f, -159.f, 0.f};

} // namespace

// With a limit, the result is the smaller of what remains of it and what the money covers. Limit 5
// with 2 already bought leaves 3; at price 400, 1000 money is less than 3 * 400, so the result is
// 1000 / 400 = 2, while 1500 money gives 3. The remainder is kept in 64 bits so that the product
// with the price is also computed in 64 bits.
int ItemBuyView::BuyMaximum(int limit, int hadNum, std::int64_t ownMoney, int price) {
    // The price test keeps a price of 0 from causing a division by zero.
    const std::int64_t affordable = price > 0 ? ownMoney / price : 0;
    if (limit == 0) return static_cast<int>(std::max<std::int64_t>(0, affordable));
    // A count already bought beyond the limit gives 0 here instead of a negative remainder.
    const std::int64_t left = std::max(0, limit - hadNum);
    return static_cast<int>(ownMoney < left * price ? std::max<std::int64_t>(0, affordable) : left);
}

// Decides which layout is used: these shop types sell exactly one lot per purchase, and the others
// go through the counted layout in mainCityShop.
bool ItemBuyView::SingleLot(int shopType) {
    return shopType == ShopManager::Mysterious || shopType == ShopManager::Limit ||
           shopType == ShopManager::Horoscope;
}

// Builds the texts from its arguments alone, without touching the window. Equipment and hero goods
// replace the plain description with their own lines and leave the owned line unset; the remaining
// types above kPlainTypes keep the description and gain an owned line unless the item is
// kNoCountItem.
ItemBuyView::Description ItemBuyView::Describe(int itemId, const ShopGoods& goods,
                                               const std::function<std::string(int)>& text) {
    Description shown{goods.description, std::nullopt};
    // An empty text function yields empty strings, because calling an empty std::function would
    // throw.
    const auto label = [&text](int id) { return text ? text(id) : std::string(); };
    // Types up to and including 10, and type 75, stop here with the plain description and no owned
    // line.
    if (goods.type <= kPlainTypes || goods.type == kNoCountType) return shown;
    // The type alone is not enough: goods of an equipment type without equipment details fall
    // through and are described like common items. The hero test below works the same way.
    if (IsOneOf(equipArr, goods.type) && goods.equipment) {
        const ShopGoods::Equipment& equipment = *goods.equipment;
        const std::string attribute =
            equipment.firstBase ? BuyColoured(kPale, label(kAttrText) + equipment.firstBase->name + " ") +
                                      BuyColoured(kGreen, equipment.firstBase->valueText)
                                : std::string();
        shown.text = BuyColoured(kPale, label(kGradeText) + " ") +
                     BuyColoured(kGreen, std::to_string(equipment.grade)) + kLineBreak +
                     BuyColoured(kPale, label(kBattleText) + " ") +
                     BuyColoured(kGreen, std::to_string(equipment.battlePoints)) + kLineBreak + attribute;
        return shown;
    }
    if (IsOneOf(heroArr, goods.type) && goods.hero) {
        shown.text = BuyColoured(kPale, label(kHeroTypeText) + " ") +
                     BuyColoured(kHeroValue, goods.hero->typeName) + kLineBreak +
                     BuyColoured(kPale, label(kPotentialText) + " ") +
                     BuyColoured(kHeroValue, std::to_string(goods.hero->potential));
        return shown;
    }
    if (itemId != kNoCountItem)
        shown.owned = BuyColoured(kPale, label(kOwnText) + label(kCountText)) +
                      BuyColoured(kGreen, Utils::StringUtils::NumToString(goods.count));
    return shown;
}

// A manager set on the view takes precedence over the shared instance. The result can still be
// null, so callers test it or rely on SetGrowup having done so.
ShopManager* ItemBuyView::Manager() const { return manager ? manager : ShopManager::instance; }

std::string ItemBuyView::Text(int id) const {
    ShopManager* m = Manager();
    return m && m->ports.text ? m->ports.text(id) : std::string();
}

// A missing child or a child without a label is skipped silently, so a layout may leave out labels
// that the code fills.
void ItemBuyView::SetLabel(const char* path, const std::string& text) const {
    Engine::GameObject* child = GetGameObject()->FindChild(path);
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

void ItemBuyView::PlaceMoneyIcon(Engine::Vector3 at) const {
    if (Engine::GameObject* icon = GetGameObject()->FindChild("moneyIcon")) icon->SetLocalPosition(at);
}

void ItemBuyView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void ItemBuyView::Awake() {
    ShowChild("MainCityCtn", false);
    ShowChild("MyseriousCtn", false);
    // The field reports each edit to updateCountField. Its range is not known yet and is set in
    // updataBuyType once an entry is loaded.
    countField_ = Widgets::CountField::BindOn(GetGameObject()->FindChild("countField"),
                                              [this](int count) { updateCountField(count); });
    if (Engine::GameObject* button = GetGameObject()->FindChild("btn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { buyButton(); }, this,
                                                         "buyButton"};
    // Lets the window be filled by operation name with untyped arguments. The pointer form of
    // any_cast gives null on a type mismatch, so a call with too few or wrongly typed arguments is
    // ignored instead of throwing.
    RegisterOperation("SetGrowup", [this](const UI::Parameters& args) {
        if (!args || args->size() < 2) return;
        const auto* vo = std::any_cast<ShopVOPtr>(&(*args)[0]);
        const auto* index = std::any_cast<int>(&(*args)[1]);
        if (vo && index) SetGrowup(*vo, *index);
    });
    Window::Awake();
}

void ItemBuyView::SetGrowup(ShopVOPtr vo, int index) {
    vo_ = std::move(vo);
    index_ = index;
    // The filling steps below dereference both the entry and the manager without testing them
    // again, so this check is their precondition.
    if (!vo_ || !Manager()) return;
    updateData();
    updataBuyType();
    descriptionLabel();
}

void ItemBuyView::updateData() {
    ShopManager* m = Manager();
    moneyItem = m->ports.inventoryItem ? m->ports.inventoryItem(vo_->moneyId) : nullptr;
    // The balance is cached here. The maximum and the final check in onFlyEnd both use this
    // figure, so it is as old as the last filling.
    ownMoney_ = m->ports.itemCount ? m->ports.itemCount(vo_->moneyId) : 0;
    if (Engine::GameObject* icon = GetGameObject()->FindChild("moneyIcon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>(); sprite && moneyItem)
            sprite->spriteName = moneyItem->AssetName();
    restrictionNum = vo_->maxNum;
}

void ItemBuyView::updataBuyType() {
    // The count must be reset before the layout is chosen, because mainCityShop multiplies it by
    // the price for the total it shows.
    count_ = 1;
    if (SingleLot(vo_->shopType))
        mstsShop();
    else
        mainCityShop();
    // Runs after the layout step, which sets maximum_. A maximum of 0 is raised to 1 so that the
    // field's range of 1 to maximum stays valid even when nothing can be afforded.
    if (countField_) countField_->InitData(std::max(1, maximum_), 1, count_);
}

void ItemBuyView::mstsShop() {
    ShowChild("MyseriousCtn", true);
    ShowChild("MainCityCtn", false);
    SetLabel("MyseriousCtn/itemNumLabel", BuyColoured(kPale, Text(kLotText) + " ") +
                                              BuyColoured(kGreen, std::to_string(vo_->itemNum)) +
                                              BuyColoured(kPale, " " + Text(kPieceText)));
    SetLabel("onePriLabel", std::to_string(vo_->currentPrice));
    SetLabel("manyPriLabel", " ");
    SetLabel("limilLabel", "");
    // Fixes the count field's range at 1 to 1, so the count stays at a single lot.
    maximum_ = 1;
    PlaceMoneyIcon(kSingleMoneyIcon);
}

void ItemBuyView::mainCityShop() {
    ShowChild("MainCityCtn", true);
    ShowChild("MyseriousCtn", false);
    SetLabel("onePriLabel", " ");
    PlaceMoneyIcon(kCountedMoneyIcon);
    // Uses the limit and balance cached by updateData. A restrictionNum of 0 means unlimited, and
    // the limit label below is then blanked.
    maximum_ = BuyMaximum(restrictionNum, vo_->hadNum, ownMoney_, vo_->currentPrice);
    if (restrictionNum != 0) {
        const int left = std::max(0, restrictionNum - vo_->hadNum);
        ShopManager* m = Manager();
        // Only WesternTreasure takes its wording from a text key; the other shops use a numbered
        // text.
        const std::string limit = vo_->shopType != ShopManager::WesternTreasure ? Text(kLimitText)
                                  : m->ports.keyedText ? m->ports.keyedText(kWTLimitKey)
                                                       : std::string();
        SetLabel("MainCityCtn/limilLabel", BuyColoured(kPale, limit + " ") +
                                               BuyColoured(kGreen, std::to_string(left)) +
                                               BuyColoured(kPale, " " + Text(kPieceText)));
    } else {
        SetLabel("MainCityCtn/limilLabel", "");
    }
    SetLabel("MainCityCtn/manyPriLabel", std::to_string(count_ * vo_->currentPrice));
}

void ItemBuyView::descriptionLabel() {
    ShopManager* m = Manager();
    const auto item = m->ports.describeItem ? m->ports.describeItem(vo_->itemId) : std::nullopt;
    // Without item details the labels and icon keep what they showed before.
    if (!item) return;
    SetLabel("nameLabel", BuyColoured(Utils::ColorPalette::QualityText(item->quality).data(), item->name));
    const Description description = Describe(vo_->itemId, *item, m->ports.text);
    SetLabel("desclabel", description.text);
    SetLabel("hadNumLabel", description.owned.value_or(std::string()));
    // An owned line exists only when the item is not kNoCountItem, so the item id decides the
    // visibility. Equipment and heroes keep the label active with empty text.
    ShowChild("hadNumLabel", description.owned.has_value() || vo_->itemId != kNoCountItem);
    if (Engine::GameObject* icon = GetGameObject()->FindChild("itemIcon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = item->icon;
}

void ItemBuyView::updateCountField(int count) {
    // A count above the maximum is dropped and the previous one stays; a count below 1 becomes 1.
    // With a maximum of 3, an input of 5 changes nothing and an input of 0 gives 1.
    if (count > maximum_) return;
    count_ = std::max(1, count);
    if (vo_) SetLabel("MainCityCtn/manyPriLabel", std::to_string(count_ * vo_->currentPrice));
}

void ItemBuyView::buyButton() {
    ShopManager* m = Manager();
    if (!m) return;
    // The window is closed before the purchase is tried. The rest waits kFlyDelay, or runs at once
    // when no delay port is set.
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
    if (m->ports.delay)
        m->ports.delay([this] { onFlyEnd(); }, kFlyDelay);
    else
        onFlyEnd();
}

void ItemBuyView::onFlyEnd() {
    ShopManager* m = Manager();
    // Checked again because this can run after the delay, separately from the click that started
    // it.
    if (!m || !vo_) return;
    // The price is widened before multiplying, so the product itself is computed in 64 bits.
    totalGoodsPrice = static_cast<std::int64_t>(vo_->currentPrice) * count_;
    // Money equal to the total is enough. When it falls short, the entry's own message is shown
    // and nothing is sent.
    if (ownMoney_ < totalGoodsPrice) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(vo_->sysmsgId);
        return;
    }
    m->sendBuyGoods(vo_->shopType, index_, vo_->id, count_);
}

} // namespace Vek::Module::Shop
