#pragma once
// Bodies of the packs paid with real money: two top-up gift packs side by side (body
// kind 14), a list of packs with purchase limits (body kind 20), and the month cards that
// the VIP window sells (body kind 2). A pack is reserved with the server first; the
// VIP service's top-up follows, and its confirmation tells the server the payment is
// under way.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "platform/PlatformTopup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

// A pack's progress word: the serial in bits 0-7, the bought count in bits 8-15, and
// 1 in bits 16-31 while a payment is under way. The last word of the serial wins.
struct PackWord {
    bool found = false;
    int bought = 0, pending = 0;
};
PackWord PackWordOf(const std::vector<std::uint32_t>& progress, int serial);
// The purchase's word: the activity id above the serial, the low byte 0 (reserve).
constexpr std::uint32_t PackActivityId(int actId, int serial) {
    return static_cast<std::uint32_t>(actId) << 16 | static_cast<std::uint32_t>(serial & 0xFF) << 8;
}
// The top-up product of a pack: the second number of its `get_condition2`.
int PackProductId(const OpenActConfigVO& row);
// The check-buy request's uid of an activity: its id above its own row's serial.
std::uint32_t CheckBuyUid(const OpenActVO& act);

// A bag pack's button: sold out, paying (both greyed and disabled) or open.
enum class BagButton { SoldOut, Paying, Open };
struct BagRow {
    BagButton button = BagButton::Open;
    // Empty in the server list's flag-1 mode.
    std::string progressText;
};
BagRow BagRowOf(int limit, PackWord word, bool flag1Mode);
// Remaining month-card days: seconds / 86400 rounded to the nearest, halves to even.
int MonthCardDays(std::uint32_t seconds);
// Greys (colour id 0, grey button, button and collider off) or restores a buy button.
void ShowBuyButton(Engine::GameObject* button, Engine::GameObject* priceLabel, bool enabled);

// A recharge pack: "titleLabel", "priceLabel", "box", "btn", "buyed", the rewards under
// "rewards" (from the hidden "IconTemplate").
class CashReCell : public Engine::CloneableComponent<CashReCell> {
public:
    OpenActConfigPtr configVO;
    int itemId = 0;
    std::optional<Core::TopupConfig> topUpConf;
    int buyedTime = 1;

    void setData(OpenActConfigPtr vo);
    void CalBuyData();
    void ShowBought();
    void OnClickBuy();
    std::string_view TypeName() const override { return "CashReCell"; }

protected:
    void Awake() override;
};

// Two packs under "cellParent" (from the hidden "cellTemplate"), "timeLabel", "tipLabel".
class CashRechargeView : public Engine::CloneableComponent<CashRechargeView> {
public:
    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void OnUpdate();
    void OnBuyBox(Core::TopupData* data);
    const std::vector<CashReCell*>& Cells() const { return cells_; }
    std::string_view TypeName() const override { return "CashRechargeView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<CashReCell*> cells_;
    std::vector<Engine::Subscription> listeners_;
};

// A bag pack: "priceLabel", "progressLabel", "btn", the rewards under "rewards" (from
// the hidden "IconTemplate").
class CashBagItem : public Engine::CloneableComponent<CashBagItem> {
public:
    OpenActConfigPtr configVO;
    int serialId = 0, itemId = 0;
    std::optional<Core::TopupConfig> topUpConf;
    bool isClickBtn = false;

    void setData(OpenActConfigPtr vo);
    void updateBtn();
    // The payment of this row's click is under way.
    void Buying();
    void OnClickBuy();
    std::string_view TypeName() const override { return "CashBagItem"; }

protected:
    void Awake() override;
};

// The packs under "scrollView" (from the hidden "itemTemplate"), "descLabel", "titleImage",
// "dateLabel".
class CashBagView : public Engine::CloneableComponent<CashBagView> {
public:
    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void OnUpdate();
    void OnUpdateBuying();
    const std::vector<CashBagItem*>& Items() const { return items_; }
    std::string_view TypeName() const override { return "CashBagView"; }

protected:
    void OnDestroy() override;

private:
    void CreateItems();

    std::vector<CashBagItem*> items_;
    std::vector<Engine::Subscription> listeners_;
};

// A month card: "nameLabel", "daysLabel", "conditionLabel", "card", "btn", the rewards
// under "rewards" (from the hidden "IconTemplate").
class OpenActMonthCard : public Engine::CloneableComponent<OpenActMonthCard> {
public:
    static constexpr int kVipMenu = 28, kDaysText = 347;
    OpenActConfigPtr configVO;

    void setData(OpenActConfigPtr vo);
    void buyClick();
    std::string_view TypeName() const override { return "OpenActMonthCard"; }

protected:
    void Awake() override;
};

// The cards under "cardParent" (from the hidden "cardTemplate"), built on the first frame.
class MonthCardView : public Engine::CloneableComponent<MonthCardView> {
public:
    OpenActPtr vo;

    const std::vector<OpenActMonthCard*>& Cards() const { return cards_; }
    void Build();
    std::string_view TypeName() const override { return "MonthCardView"; }

protected:
    void Start() override { Build(); }

private:
    std::vector<OpenActMonthCard*> cards_;
};

} // namespace Vek::Module::Activity
