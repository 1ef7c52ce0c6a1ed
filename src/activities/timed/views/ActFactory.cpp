/*
 * Switches the activity window to one body and fills it. One table ties each body kind to the name
 * of its child object, and both the visibility pass and the component lookup read it, so they
 * agree on which object belongs to a kind. CreateModule drives the whole path: it checks its
 * input, shows the body, sets the background and header, then hands the activity to the view class
 * that fits the kind.
 */
#include "activities/timed/views/ActFactory.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/views/ActiveRewardView.h"
#include "activities/timed/views/CashViews.h"
#include "activities/timed/views/ContactViews.h"
#include "activities/timed/views/ConveneView.h"
#include "activities/timed/views/FestivalView.h"
#include "activities/timed/views/GroupBuyView.h"
#include "activities/timed/views/HeroUpgradeView.h"
#include "activities/timed/views/LimitShopView.h"
#include "activities/timed/views/OpenActItem.h"
#include "activities/timed/views/OpenActListView.h"
#include "activities/timed/views/OpenActTextView.h"
#include "activities/timed/views/OrderBuyView.h"
#include "activities/timed/views/PackViews.h"
#include "activities/timed/views/RefineBoxView.h"
#include "activities/timed/views/RegressView.h"
#include "activities/timed/views/SevenDayLoginView.h"
#include "activities/timed/views/SmallActViews.h"
#include "activities/timed/views/TurnTableView.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Activity {
namespace {

// Pairs a body kind with the name of its child object under the factory's object.
struct Body {
    ActType kind;
    std::string_view object;
};
// The bodies this window's template holds.
constexpr Body kBodies[] = {{ActType::Common, "listView"},
                            {ActType::GiftCode, "giftCode"},
                            {ActType::Convene, "conveneView"},
                            {ActType::SevenDay, "sevenDay"},
                            {ActType::Regress, "regressView"},
                            {ActType::Questionnaire, "questionnaireView"},
                            {ActType::VipGift, "vipGiftView"},
                            {ActType::WarmUp, "warmUpView"},
                            {ActType::GodTreasure, "godTreasureView"},
                            {ActType::LimitGift, "limitGiftView"},
                            {ActType::FirstFight, "firstFightView"},
                            {ActType::BindPhoneNumber, "bindPhoneNumberView"},
                            {ActType::HeroUpgrade, "heroUpgradeView"},
                            {ActType::ActiveReward, "activeReward"},
                            {ActType::FirstCharge, "firstRecharge"},
                            {ActType::BigGift, "bigGift"},
                            {ActType::AuthenticatePubAccount, "authenticatePubAccountView"},
                            {ActType::ContactPlayer, "contactPlayerView"},
                            {ActType::AddChargePlayer, "addChargePlayerView"},
                            {ActType::CashCharge, "cashReView"},
                            {ActType::CashBag, "cashBagView"},
                            {ActType::MonthCard, "monthCard"},
                            {ActType::GroupBuy, "groupBuyView"},
                            {ActType::TurnTable, "turnTableView"},
                            {ActType::RefineBox, "refineBoxView"},
                            {ActType::Festival, "festivalView"},
                            {ActType::OrderBuy, "orderBuyView"},
                            {ActType::LimitShop, "limitShopView"}};

// Finds the body's object by kind and returns its View component, or null when the object is not
// found or carries no such component. The caller picks View, so it has to match the component on
// that object; otherwise the body is shown but gets no data.
template <class View>
View* BodyView(Engine::GameObject* root, ActType kind) {
    Engine::GameObject* body = RowView::Find(root, BodyObjectOf(kind));
    return body ? body->GetComponent<View>() : nullptr;
}

} // namespace

// The returned view points at a string literal from the table, so it stays valid for the whole
// run. ActType::None has no row and gives an empty name.
std::string_view BodyObjectOf(ActType kind) {
    for (const Body& body : kBodies)
        if (body.kind == kind) return body.object;
    return {};
}

// One pass both shows the wanted body and hides the others, so no record of the previous body is
// kept. A kind without a row, such as None, hides them all.
void ActFactory::SetViewVisible(ActType kind) {
    for (const Body& body : kBodies) RowView::SetShown(GetGameObject(), body.object, body.kind == kind);
}

// Both pointers are checked before anything is touched, so a null one logs an error and leaves the
// window showing what it showed before. Past these checks the cases below use the activity and the
// title row without testing them again.
void ActFactory::CreateModule(bool isFirstOpen, const OpenActPtr& actVO,
                              const OpenActConfigPtr& titleConfig) {
    if (!actVO) {
        Core::Debugger::LogError("OpenActVO == null");
        return;
    }
    if (!titleConfig) {
        Core::Debugger::LogError("config == null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    // The number comes straight from the table and may match no enumerator. A value of 10, for
    // example, hides every body and ends in the default case, while the background and header are
    // still set.
    const auto kind = static_cast<ActType>(titleConfig->bottomType);
    // Runs before the switch, so the body is already switched on when its data arrives.
    SetViewVisible(kind);
    // A background id of 3 selects the sprite T_OpenAct_BG3.
    RowView::SetSprite(self, "backImage", "T_OpenAct_BG" + std::to_string(titleConfig->bgId));
    // The header is filled for every kind, including those without a case below. It takes the
    // title row first and the activity second, unlike the bodies, which mostly take the activity
    // first.
    if (Engine::GameObject* head = RowView::Find(self, "headView"))
        if (auto* header = head->GetComponent<OpenActTextView>()) header->setData(titleConfig, actVO);
    // A new kind needs a row in kBodies to be shown and a case here to be given data. VipGift and
    // WarmUp have only the row: their objects are switched on and receive nothing from here.
    switch (kind) {
        case ActType::Common:
            if (auto* list = BodyView<OpenActListView>(self, kind)) list->setData(actVO, isFirstOpen);
            break;
        // This body works from the title row alone and gets neither the activity nor the
        // first-open flag.
        case ActType::GiftCode:
            if (auto* code = BodyView<ActSpecialView>(self, kind)) code->setData(*titleConfig);
            break;
        case ActType::Convene:
            if (auto* invite = BodyView<ConveneView>(self, kind)) invite->setData(actVO, isFirstOpen);
            break;
        case ActType::SevenDay:
            if (auto* days = BodyView<SevenDayLoginView>(self, kind)) days->setData(actVO, isFirstOpen);
            break;
        case ActType::Questionnaire:
            if (auto* form = BodyView<QuestionnaireView>(self, kind)) form->setData(actVO, isFirstOpen);
            break;
        case ActType::GodTreasure:
            if (auto* boxes = BodyView<GodTreasureView>(self, kind)) boxes->setData(actVO, isFirstOpen);
            break;
        case ActType::LimitGift:
            if (auto* gifts = BodyView<LimitGiftView>(self, kind)) gifts->setData(actVO, isFirstOpen);
            break;
        // FirstFight, like RefineBox, OrderBuy and LimitShop further down, is not told whether
        // this is the first opening, so a refresh and an opening reach it through the same call.
        case ActType::FirstFight:
            if (auto* rows = BodyView<FirstFightView>(self, kind)) rows->setData(actVO);
            break;
        case ActType::BindPhoneNumber:
            if (auto* phone = BodyView<BindPhoneNumberView>(self, kind)) phone->setData(actVO, isFirstOpen);
            break;
        case ActType::AuthenticatePubAccount:
            if (auto* account = BodyView<AuthenticatePubAccountView>(self, kind))
                account->setData(actVO, isFirstOpen);
            break;
        case ActType::HeroUpgrade:
            if (auto* poll = BodyView<HeroUpgradeView>(self, kind)) poll->setData(actVO, isFirstOpen);
            break;
        // Both kinds use the same view class on different objects, since the lookup goes by kind:
        // firstRecharge for one, bigGift for the other. Only the first cell's state is passed on.
        // With no cells the object stays shown with whatever it held before.
        case ActType::FirstCharge:
        case ActType::BigGift:
            // The cell's state comes from the record: a record without cells has nothing to show.
            if (auto* award = BodyView<OpenActOneAwardItem>(self, kind); award && !actVO->cellList.empty())
                award->setData(titleConfig, actVO->cellList.front()->state);
            break;
        case ActType::ActiveReward:
            if (auto* recruit = BodyView<ActiveRewardView>(self, kind)) recruit->setData(actVO, isFirstOpen);
            break;
        // Both contact bodies are passed false in place of the flag, so they take the same path on
        // the first opening as on later ones.
        case ActType::ContactPlayer:
            if (auto* contact = BodyView<ContactPlayerView>(self, kind)) contact->setData(actVO, false);
            break;
        case ActType::AddChargePlayer:
            if (auto* contact = BodyView<AddChargePlayerView>(self, kind)) contact->setData(actVO, false);
            break;
        case ActType::Regress:
            if (auto* regress = BodyView<RegressView>(self, kind)) regress->setData(actVO, isFirstOpen);
            break;
        case ActType::CashCharge:
            if (auto* packs = BodyView<CashRechargeView>(self, kind)) packs->setData(actVO, isFirstOpen);
            break;
        case ActType::CashBag:
            if (auto* bag = BodyView<CashBagView>(self, kind)) bag->setData(actVO, isFirstOpen);
            break;
        // Only the record is stored here, with no fill call, so the view has to read it from vo by
        // itself.
        case ActType::MonthCard:
            if (auto* cards = BodyView<MonthCardView>(self, kind)) cards->vo = actVO;
            break;
        case ActType::GroupBuy:
            if (auto* goods = BodyView<GroupBuyView>(self, kind)) goods->SetData(actVO, isFirstOpen);
            break;
        case ActType::TurnTable:
            if (auto* wheel = BodyView<TurnTableView>(self, kind)) wheel->setData(actVO, isFirstOpen);
            break;
        case ActType::RefineBox:
            if (auto* box = BodyView<RefineBoxView>(self, kind)) box->setData(actVO);
            break;
        case ActType::Festival:
            if (auto* exchange = BodyView<FestivalView>(self, kind)) exchange->setData(actVO, isFirstOpen);
            break;
        case ActType::OrderBuy:
            if (auto* packs = BodyView<OrderBuyView>(self, kind)) packs->setData(actVO);
            break;
        case ActType::LimitShop:
            if (auto* shop = BodyView<LimitShopView>(self, kind)) shop->setTimeData(actVO);
            break;
        // Reached by kinds that have no data to receive and by numbers outside the enum; the
        // visibility pass above has already settled what they show.
        default:
            break;
    }
}

} // namespace Vek::Module::Activity
