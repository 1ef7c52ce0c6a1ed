#pragma once
// Shows the header and the one body of the selected activity: the body whose kind is the
// title row's body kind (`ActType`), each body being a child of the factory's object
// named after its kind; the others are switched off.

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::Activity {

enum class ActType : int {
    None = 0,
    Common = 1,
    MonthCard = 2,
    FirstCharge = 3,
    BigGift = 4,
    GiftCode = 5,
    ActiveReward = 6,
    SevenDay = 7,
    LimitGift = 8,
    Festival = 9,
    LimitShop = 11,
    TurnTable = 13,
    CashCharge = 14,
    VipGift = 15,
    GroupBuy = 16,
    Convene = 17,
    Regress = 18,
    FirstFight = 19,
    CashBag = 20,
    GodTreasure = 21,
    HeroUpgrade = 22,
    RefineBox = 23,
    OrderBuy = 24,
    BindPhoneNumber = 25,
    AuthenticatePubAccount = 26,
    WarmUp = 27,
    Questionnaire = 28,
    ContactPlayer = 29,
    AddChargePlayer = 30
};

// The child object of a body kind; empty for a kind without a body here.
std::string_view BodyObjectOf(ActType kind);

class ActFactory : public Engine::CloneableComponent<ActFactory> {
public:
    void CreateModule(bool isFirstOpen, const OpenActPtr& actVO, const OpenActConfigPtr& titleConfig);
    void SetViewVisible(ActType kind);
    std::string_view TypeName() const override { return "ActFactory"; }
};

} // namespace Vek::Module::Activity
