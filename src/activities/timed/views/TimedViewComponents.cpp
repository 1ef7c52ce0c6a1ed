/*
 * Ties the component names written in the activity window's template to the C++ types that are put
 * on its nodes. It keeps no state of its own: one call fills the UI template registry, and it has
 * to come before a template using these names is built. Nearly all entries are plain name and type
 * pairs; the one-award item has its own factory because it also takes settings from the template's
 * texts.
 */
#include "activities/timed/views/TimedViewComponents.h"

#include "activities/timed/views/ActFactory.h"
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
#include "activities/timed/views/OpenActivityPanelView.h"
#include "activities/timed/views/OrderBuySelectView.h"
#include "activities/timed/views/OrderBuyView.h"
#include "activities/timed/views/PackViews.h"
#include "activities/timed/views/RefineBoxView.h"
#include "activities/timed/views/RegressView.h"
#include "activities/timed/views/SevenDayLoginView.h"
#include "activities/timed/views/SmallActViews.h"
#include "activities/timed/views/TurnTableView.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {

// The names are plain strings, not derived from the types, so renaming a class does not rename its
// entry; an entry and the template that uses it must change together. The keys carry the dotted
// namespace, while TypeName() of the views returns the bare class name, so
// "Vek.Module.Activity.ShareView" and "ShareView" cannot stand in for each other.
void RegisterTimedActivityTemplateComponents() {
    // Each registration needs the complete type, which is why the view headers are included above;
    // a forward declaration would not do.
    UI::RegisterTemplateComponent<OpenActivityPanelView>("Vek.Module.Activity.OpenActivityPanelView");
    UI::RegisterTemplateComponent<OpenActTitleItem>("Vek.Module.Activity.OpenActTitleItem");
    UI::RegisterTemplateComponent<ActFactory>("Vek.Module.Activity.ActFactory");
    UI::RegisterTemplateComponent<OpenActTextView>("Vek.Module.Activity.OpenActTextView");
    UI::RegisterTemplateComponent<OpenActListView>("Vek.Module.Activity.OpenActListView");
    // This row type serves more than one body. The share list looks for it on each copy of its
    // cell template and adds it only where the copy does not bring it along.
    UI::RegisterTemplateComponent<OpenActItem>("Vek.Module.Activity.OpenActItem");
    // A one-award body names its kind ("awardType": 4 shows the condition and name) and the
    // height of its goods row.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Activity.OpenActOneAwardItem",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            // The component is added first and adjusted afterwards, so a setting the template
            // leaves out keeps the default of the class.
            auto* award = node.AddComponent<OpenActOneAwardItem>();
            // The value arrives as text: "4" becomes type 4.
            if (const auto kind = texts.find("awardType"); kind != texts.end())
                award->type = Utils::StringUtils::ToInt32(kind->second);
            // The height passes through an integer before it becomes a float, so "120" gives 120.0
            // and fractions of a unit cannot be expressed.
            if (const auto gap = texts.find("gapY"); gap != texts.end())
                award->gapY = static_cast<float>(Utils::StringUtils::ToInt32(gap->second));
            // The pointer goes back as the base component type, so the registry can handle this
            // factory without knowing the award class.
            return award;
        });
    // A cell and the view that shows it are separate entries, because a template names the
    // component of each node on its own.
    UI::RegisterTemplateComponent<ActiveRewardCellItem>("Vek.Module.Activity.ActiveRewardCellItem");
    UI::RegisterTemplateComponent<ConveneCell>("Vek.Module.Activity.ConveneCell");
    UI::RegisterTemplateComponent<ActSpecialView>("Vek.Module.Activity.ActSpecialView");
    UI::RegisterTemplateComponent<ConveneView>("Vek.Module.Activity.ConveneView");
    UI::RegisterTemplateComponent<ActiveRewardView>("Vek.Module.Activity.ActiveRewardView");
    UI::RegisterTemplateComponent<ActHeroCardCell>("Vek.Module.Activity.ActHeroCardCell");
    UI::RegisterTemplateComponent<SevenDayLoginView>("Vek.Module.Activity.SevenDayLoginView");
    // The spelling follows the class name and has to match the template letter for letter;
    // correcting it here alone would break the lookup.
    UI::RegisterTemplateComponent<SenvenDayLoginBtnCell>("Vek.Module.Activity.SenvenDayLoginBtnCell");
    UI::RegisterTemplateComponent<RegressView>("Vek.Module.Activity.RegressView");
    UI::RegisterTemplateComponent<RegressItem>("Vek.Module.Activity.RegressItem");
    UI::RegisterTemplateComponent<QuestionnaireView>("Vek.Module.Activity.QuestionnaireView");
    // This view needs nothing beyond being on its node: its Start fetches the levels and the
    // configuration itself, so no setData has to follow.
    UI::RegisterTemplateComponent<VipGiftView>("Vek.Module.Activity.VipGiftView");
    UI::RegisterTemplateComponent<WarmUpView>("Vek.Module.Activity.WarmUpView");
    // Registered although no body kind selects it, so a template can still name it.
    UI::RegisterTemplateComponent<ShareView>("Vek.Module.Activity.ShareView");
    UI::RegisterTemplateComponent<BindPhoneNumberView>("Vek.Module.Activity.BindPhoneNumberView");
    UI::RegisterTemplateComponent<ContactPlayerView>("Vek.Module.Activity.ContactPlayerView");
    UI::RegisterTemplateComponent<AddChargePlayerView>("Vek.Module.Activity.AddChargePlayerView");
    UI::RegisterTemplateComponent<HeroUpgradeView>("Vek.Module.Activity.HeroUpgradeView");
    UI::RegisterTemplateComponent<HeroUpgradeCardCell>("Vek.Module.Activity.HeroUpgradeCardCell");
    UI::RegisterTemplateComponent<AuthenticatePubAccountView>(
        "Vek.Module.Activity.AuthenticatePubAccountView");
    UI::RegisterTemplateComponent<GodTreasureView>("Vek.Module.Activity.GodTreasureView");
    UI::RegisterTemplateComponent<GodTreasureCell>("Vek.Module.Activity.GodTreasureCell");
    UI::RegisterTemplateComponent<GodTreasureBuyView>("Vek.Module.Activity.GodTreasureBuyView");
    UI::RegisterTemplateComponent<LimitGiftView>("Vek.Module.Activity.LimitGiftView");
    UI::RegisterTemplateComponent<LimitGiftCell>("Vek.Module.Activity.LimitGiftCell");
    UI::RegisterTemplateComponent<FirstFightView>("Vek.Module.Activity.FirstFightView");
    UI::RegisterTemplateComponent<FirstFightItem>("Vek.Module.Activity.FirstFightItem");
    UI::RegisterTemplateComponent<CashRechargeView>("Vek.Module.Activity.CashRechargeView");
    UI::RegisterTemplateComponent<CashReCell>("Vek.Module.Activity.CashReCell");
    UI::RegisterTemplateComponent<CashBagView>("Vek.Module.Activity.CashBagView");
    UI::RegisterTemplateComponent<CashBagItem>("Vek.Module.Activity.CashBagItem");
    UI::RegisterTemplateComponent<MonthCardView>("Vek.Module.Activity.MonthCardView");
    UI::RegisterTemplateComponent<OpenActMonthCard>("Vek.Module.Activity.OpenActMonthCard");
    UI::RegisterTemplateComponent<GroupBuyView>("Vek.Module.Activity.GroupBuyView");
    UI::RegisterTemplateComponent<GroupBuyCell>("Vek.Module.Activity.GroupBuyCell");
    UI::RegisterTemplateComponent<GroupBuyChooseView>("Vek.Module.Activity.GroupBuyChooseView");
    // The wheel has no slot type of its own: its slots are copies of a template node, filled
    // through ItemIconNum where the copy carries one.
    UI::RegisterTemplateComponent<TurnTableView>("Vek.Module.Activity.TurnTableView");
    UI::RegisterTemplateComponent<RefineBoxView>("Vek.Module.Activity.RefineBoxView");
    UI::RegisterTemplateComponent<RefineBoxCell>("Vek.Module.Activity.RefineBoxCell");
    UI::RegisterTemplateComponent<RefineBoxTips>("Vek.Module.Activity.RefineBoxTips");
    UI::RegisterTemplateComponent<RFBItemIcon>("Vek.Module.Activity.RFBItemIcon");
    UI::RegisterTemplateComponent<FestivalView>("Vek.Module.Activity.FestivalView");
    UI::RegisterTemplateComponent<FestivalItem>("Vek.Module.Activity.FestivalItem");
    UI::RegisterTemplateComponent<FestivalBuyView>("Vek.Module.Activity.FestivalBuyView");
    UI::RegisterTemplateComponent<FestivalIcon>("Vek.Module.Activity.FestivalIcon");
    UI::RegisterTemplateComponent<OrderBuyView>("Vek.Module.Activity.OrderBuyView");
    UI::RegisterTemplateComponent<OrderBuyCell>("Vek.Module.Activity.OrderBuyCell");
    UI::RegisterTemplateComponent<OrderBuySelectView>("Vek.Module.Activity.OrderBuySelectView");
    UI::RegisterTemplateComponent<OrderBuyItemCell>("Vek.Module.Activity.OrderBuyItemCell");
    UI::RegisterTemplateComponent<LimitShopView>("Vek.Module.Activity.LimitShopView");
    UI::RegisterTemplateComponent<LimitShopItem>("Vek.Module.Activity.LimitShopItem");
}

} // namespace Vek::Module::Activity
