/*
 * Shows one jewel's craft state and sends the craft request for it. Each time the window is shown,
 * Initialization takes the jewel from the window parameters, subscribes to the craft signal and
 * fills the labels and icons; hiding the window unsubscribes. A click on the craft button sends a
 * request or shows a message but redraws nothing itself: the craft signal starts the effects, and
 * a delayed call then reads the jewel again. The drawing code treats a jewel without a craft
 * config as one at its top level.
 */
#include "items/gemrefine/GemEssenceView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemFactory.h"
#include "items/core/SubSysPack.h"
#include "items/equipwin/JewelIcon.h"
#include "items/gemrefine/CraftRules.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/gemrefine/GemRefineToolTips.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"
#include "proto/ItemCraftConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/ItemIcon.h"

#include <cmath>

namespace Vek::Module::GemRefine {

namespace {

std::string Text(int id) { return GemRefineWindows::Text(id); }

std::string Num(std::int64_t n) { return std::to_string(n); }

// Counts the pack's stock of the essence this craft row consumes. A missing row, bag service or
// pack gives 0, so callers can pass a null craft.
std::int64_t EssenceHeld(const Core::PB::ItemCraftConfig* craft) {
    const Inventory::BagServices* services = Inventory::BagServices::current;
    return craft && services && services->pack ? services->pack->GetItemCountByID(craft->essId(), 0) : 0;
}

} // namespace

// Adds up the counts of the stacks, not the stacks: with g = 3, a stack of five at craft level 2
// and a stack of two at level 4 give 2. OnClickEssence hands this function to CraftRules::Check;
// without a jewel source it answers 0.
int GemEssenceView::Owned(int g) {
    int owned = 0;
    if (GemRefineWindows::jewels)
        for (const auto& jewel : GemRefineWindows::jewels())
            if (jewel && jewel->CraftLevel() >= g) owned += static_cast<int>(jewel->Count());
    return owned;
}

// Finds the widgets by child path, so the names here have to match the window's object tree. The
// show and hide handlers are in place before Window::Awake runs.
void GemEssenceView::Awake() {
    Engine::GameObject* self = GetGameObject();
    GemRefineWindows::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
        },
        this);
    GemRefineWindows::OnClick(
        self, "BtnCraft", [this] { OnClickEssence(); }, this);
    GemRefineWindows::OnClick(
        self, "BtnTips", [this] { ClickOpenTips(); }, this);
    GemRefineWindows::OnClick(
        self, "TipsClickBox", [this] { ClickCloseTips(); }, this);
    const auto label = [self](const std::string& path) {
        return self->GetComponentAt<Engine::UILabel>(path);
    };
    // The index ties path and meaning together: Rows/Row2 becomes propLabels[2], which UpdateLabel
    // fills with the base attribute on the next-level side.
    for (std::size_t row = 0; row < propLabels.size(); ++row) {
        const std::string base = "Rows/Row" + std::to_string(row);
        propLabels[row] = {self->FindChild(base), label(base + "/Name"), label(base + "/Value")};
    }
    labelLeftGemName = label("LeftName");
    labelRightGemName = label("RightName");
    labelUseGem = label("UseGem");
    label1 = label("UseCaption");
    labelFullLevel = label("FullLevel");
    gemJItemIcon = self->GetComponentAt<Inventory::JewelIcon>("LeftIcon");
    nexJItemIcon = self->GetComponentAt<Inventory::JewelIcon>("RightIcon");
    useItemIone = self->GetComponentAt<CommonUI::ItemIcon>("EssenceIcon");
    tips = self->GetComponentAt<GemRefineToolTips>("Tips");
    tipsClickBox = self->FindChild("TipsClickBox");
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

// Repeats the hide step, since the craft listener captures this and must not outlive the window. A
// pending redraw is cancelled as well.
void GemEssenceView::OnDestroy() {
    OnHideDestroy();
    if (redraw_) Core::CallUtil::Instance().ClearTimeOut(redraw_);
    Window::OnDestroy();
}

// Begins with the hide step so that two shows without a hide between them leave one craft
// listener, not two.
void GemEssenceView::Initialization() {
    OnHideDestroy();
    craftListener_ = GemRefineSignal::GemRefineCraftSignal.AddListener([this](auto) { OnCraftEssence(); });
    // The pointer form of any_cast gives null when parameter 0 holds another type, and gemItem
    // then keeps its earlier jewel. The opener has to pass exactly a shared_ptr<JewelItem>; a
    // shared_ptr to a base class does not match.
    if (parameters && !parameters->empty())
        if (const auto* jewel = std::any_cast<std::shared_ptr<Inventory::JewelItem>>(&parameters->front()))
            gemItem = *jewel;
    ClickCloseTips();
    if (!gemItem) return;
    UpdateLabel();
    UpdateItemIcon();
}

// Can be called repeatedly, as id 0 stands for no listener.
void GemEssenceView::OnHideDestroy() {
    if (craftListener_) GemRefineSignal::GemRefineCraftSignal.RemoveListener(craftListener_);
    craftListener_ = 0;
}

void GemEssenceView::PropLabel::Show(const std::string& name, const std::string& value) const {
    if (labelName) labelName->text(name);
    if (labelValue) labelValue->text(value);
}

void GemEssenceView::UpdateLabel() {
    if (!gemItem) return;
    for (Engine::UILabel* label : {labelLeftGemName.Get(), labelRightGemName.Get()})
        if (label) label->text(gemItem->HtmlName());
    for (const std::size_t row : {0u, 1u})
        if (Engine::GameObject* obj = propLabels[row].obj.Get()) obj->SetActive(true);
    // Only the first base attribute is shown. Without one the value is 0 and the name empty, and
    // the rows are still written.
    const auto* props = gemItem->BaseProp();
    const Inventory::PropPtr base = props && !props->empty() ? props->front() : nullptr;
    const double value = base ? base->pvalue() : 0;
    const std::string name = base ? base->Name() : std::string();
    const std::string shown = base ? Props::PlusValue(base->ValueStr()) : std::string();
    const int c = gemItem->CraftLevel();
    const float bonus = gemItem->CraftPowerup();
    propLabels[0].Show(name, shown);
    propLabels[1].Show(Text(STR_CRAFT_LEVEL) + Num(c) + Text(STR_LEVEL_END),
                       "+" + Num(CraftRules::Bonus(value, bonus)) + "(" +
                           Num(static_cast<std::int64_t>(bonus * 100.f)) + "%)");
    const Core::PB::ItemCraftConfig* craft = gemItem->craftConf;
    // levpow[c] holds the bonus of level c + 1, so there is a next level as long as c is below the
    // size. With ten entries, level 9 still reads levpow[9], and level 10 is the top.
    const bool top = !craft || c >= static_cast<int>(craft->levpow.size());
    for (Engine::GameObject* part :
         {propLabels[2].obj.Get(), propLabels[3].obj.Get(),
          labelUseGem ? labelUseGem->GetGameObject() : nullptr, label1 ? label1->GetGameObject() : nullptr,
          useItemIone ? useItemIone->GetGameObject() : nullptr})
        if (part) part->SetActive(!top);
    if (labelFullLevel) labelFullLevel->GetGameObject()->SetActive(top);
    if (top) return;
    const int next = craft->levpow[static_cast<std::size_t>(c)];
    propLabels[2].Show(name, shown);
    // The config holds whole percents while CraftRules::Bonus takes a fraction: an entry of 25
    // goes in as 0.25 and is printed as 25%.
    propLabels[3].Show(
        Text(STR_CRAFT_LEVEL) + Num(c + 1) + Text(STR_LEVEL_END),
        "+" + Num(CraftRules::Bonus(value, static_cast<float>(next) / 100.f)) + "(" + Num(next) + "%)");
    // levexp is indexed like levpow but checked against its own size; if it is the shorter list,
    // the cost is 0 instead of a read past its end.
    const int cost =
        c < static_cast<int>(craft->levexp.size()) ? craft->levexp[static_cast<std::size_t>(c)] : 0;
    if (labelUseGem)
        labelUseGem->text("x" + Num(cost) + Text(STR_HELD) + Num(EssenceHeld(craft)) + Text(STR_HELD_END));
}

// Both jewel icons are emptied before the jewel is checked, so an early return leaves no earlier
// jewel on display.
void GemEssenceView::UpdateItemIcon() {
    Inventory::JewelIcon* left = gemJItemIcon.Get();
    Inventory::JewelIcon* right = nexJItemIcon.Get();
    CommonUI::ItemIcon* essence = useItemIone.Get();
    if (left) left->Source(nullptr);
    if (right) right->Source(nullptr);
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    if (!gemItem) return;
    const Core::PB::ItemCraftConfig* craft = gemItem->craftConf;
    if (essence && factory && craft) {
        essence->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount | CommonUI::ItemHideFlag::BackGround);
        essence->MItem(factory->MakeItem(craft->essId(), 1));
    }
    if (left) left->Source(gemItem);
    if (!right) return;
    // The right icon shows the jewel as the next craft level draws it, at the top the jewel itself.
    const int c = gemItem->CraftLevel();
    // gemItem itself stays at level c, so the next-level picture is drawn from single values with
    // c + 1 as the craft level.
    if (!craft || c >= static_cast<int>(craft->levpow.size()))
        right->Source(gemItem);
    else
        right->UpdateView(gemItem->AssetName(), gemItem->Color(), gemItem->Level(), c + 1);
}

void GemEssenceView::OnClickEssence() {
    GemRefineService* service = GemRefineWindows::service;
    if (!gemItem || !service) return;
    const Core::PB::ItemCraftConfig* craft = gemItem->craftConf;
    const int c = gemItem->CraftLevel();
    const std::size_t levels = craft ? craft->levexp.size() : 0;
    const int cost = craft && c < static_cast<int>(levels) ? craft->levexp[static_cast<std::size_t>(c)] : 0;
    // The verdict is either one of two markers or a message id: kSend sends the request, kNothing
    // ends the click silently, and any other value goes to the message manager as it is.
    const int verdict =
        CraftRules::Check(c, levels, service->GetGemLimitVO(gemItem.get()), &Owned, EssenceHeld(craft), cost);
    if (verdict == CraftRules::kSend)
        service->SendCraft(static_cast<int>(gemItem->UniqueId()));
    else if (verdict != CraftRules::kNothing)
        Sysmsg::SysmsgManager::Execute(verdict);
}

// Restarts the effects at once but leaves the labels and icons until kRedrawDelay has passed.
// Effect3 stays hidden until that redraw.
void GemEssenceView::OnCraftEssence() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* effect = self->FindChild("Effect")) {
        // Switched off here and on again below, so that it becomes active anew even when an
        // earlier craft left it on.
        effect->SetActive(false);
        GemRefineWindows::ShowChild(self, "Effect3", false);
        // The effects draw in front of the window's widgets, once given their order.
        if (!effect->GetComponent<Widgets::SetRenderQueue>())
            for (const char* path : {"Effect", "Effect1", "Effect2"})
                if (Engine::GameObject* layered = self->FindChild(path)) {
                    // Reached only while Effect has no SetRenderQueue, so later crafts do not add
                    // the components a second time.
                    auto* order = layered->AddComponent<Widgets::SetRenderQueue>();
                    order->isIncludeChildren = true;
                    order->renderQueue = kEffectRenderQueue;
                    order->gapToPanel = kEffectPanelGap;
                    order->mPanel = MPanel();
                }
        effect->SetActive(true);
    }
    // A second craft within the delay replaces the waiting redraw, so one redraw follows the last
    // craft.
    if (redraw_) Core::CallUtil::Instance().ClearTimeOut(redraw_);
    redraw_ = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<GemEssenceView>(this)] {
            // The weak reference turns null if the window is gone by now. Clearing redraw_ tells
            // later calls that no timer is left to cancel.
            GemEssenceView* view = self.Get();
            if (!view) return;
            view->redraw_ = 0;
            view->UpdateLabel();
            view->UpdateItemIcon();
            GemRefineWindows::ShowChild(view->GetGameObject(), "Effect3", true);
        },
        kRedrawDelay);
}

void GemEssenceView::ClickOpenTips() {
    GemRefineService* service = GemRefineWindows::service;
    if (!service || !gemItem) return;
    // Shown first: the tooltip finds its labels as it wakes.
    if (GemRefineToolTips* shown = tips.Get()) {
        shown->GetGameObject()->SetActive(true);
        shown->UpdateLabel(service->GetGemLimitVOS(gemItem.get()), gemItem);
    }
    // The click box is bound to ClickCloseTips, so it is switched on and off together with the
    // tooltip.
    if (tipsClickBox) tipsClickBox->SetActive(true);
}

void GemEssenceView::ClickCloseTips() {
    if (GemRefineToolTips* shown = tips.Get()) shown->GetGameObject()->SetActive(false);
    if (tipsClickBox) tipsClickBox->SetActive(false);
}

} // namespace Vek::Module::GemRefine
