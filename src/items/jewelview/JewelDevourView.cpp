/*
 * Lets the player choose jewels to feed to a target, previews the result and sends the request. A
 * clicked jewel is picked at once but counts towards the preview only when its flying picture
 * lands, while the automatic choice counts at once. UpdateExp turns the counted experience into
 * bars and labels and stores targetLev, which OnClickDevour checks against the lord's cap. Send
 * runs after a short delay. When the target later signals a change, ChangeUpdateJewel compares it
 * with the cached values, shows the gains, redraws and only then renews the cache.
 */
#include "items/jewelview/JewelDevourView.h"

#include "widgets/effects/DelayOrOnDisable.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemSignals.h"
#include "items/core/SubSysPack.h"
#include "items/core/UIHuDTween.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "items/jewelview/DevourPanel.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/props/Prop.h"
#include "proto/C_Item_JewelDevour_0x35.h"
#include "proto/ItemConfineConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/MultiTweenProgress.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Inventory {

namespace {

const Core::PB::ConstVarsConfig* Constant(int id) {
    Core::ConfigManager* cm = Core::ConfigManager::instance;
    const auto table = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    return table ? (*table)[id] : nullptr;
}

// A jewel without a type config gives -1, so two such jewels count as the same type in Candidates.
int TypeOf(const JewelItem& jewel) { return jewel.itemTypeConfig ? jewel.itemTypeConfig->info() : -1; }

void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* shown = label.Get()) shown->text(text);
}
void ShowDevourPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* object = part.Get()) object->SetActive(shown);
}
// The first attribute as a row shows it: its name and "+" with its value.
std::pair<std::string, std::string> FirstProp(const std::vector<PropPtr>& props) {
    // No attribute gives an empty name and +0, so the preview row keeps a value even when the next
    // level's list is empty.
    if (props.empty() || !props.front()) return {std::string(), "+0"};
    return {props.front()->Name(), Props::PlusValue(props.front()->ValueStr())};
}
using Utils::Text;

} // namespace

JewelViewServices JewelViewServices::current;

JewelDevourMediator::JewelDevourMediator(JewelDevourView& view) : view_(&view) {
    if (auto signal = JewelViewServices::current.updatePackView)
        listener_ = signal->AddListener([this] {
            // A window on its way out ignores pack updates, as redrawing its grid would serve
            // nothing.
            if (!view_->IsToClose()) view_->ItemListChange();
        });
}

JewelDevourMediator::~JewelDevourMediator() {
    // The signal is looked up anew, so the services must still hold the one the listener was added
    // to. The listener uses view_, which makes its removal necessary before the view goes.
    if (auto signal = JewelViewServices::current.updatePackView; signal && listener_)
        signal->RemoveListener(listener_);
}

JewelDevourView::~JewelDevourView() = default;

void JewelDevourView::Awake() {
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    jewelIcon_ = self->GetComponentAt<CommonUI::UIImage>("JewelIcon");
    imageJewelBorder_ = self->GetComponentAt<Engine::UISprite>("JewelBorder");
    nameLabel_ = label("Name");
    levelText0_ = label("LevelText0");
    levelValue0_ = label("LevelValue0");
    propText0_ = label("PropText0");
    propValue0_ = label("PropValue0");
    levelText1_ = label("LevelText1");
    levelValue1_ = label("LevelValue1");
    propText1_ = label("PropText1");
    propValue1_ = label("PropValue1");
    expLabel_ = label("ExpLabel");
    expGainLabel_ = label("ExpGain");
    confineLabel_ = label("Confine");
    devourButton_ = self->FindChild("BtnDevour");
    devourMaxLv_ = self->FindChild("FullLevel");
    flyPanel_ = self->FindChild("FlyPanel");
    effect_ = self->FindChild("Effect");
    flyEnd_ = self->FindChild("FlyEnd");
    levelUp_ = self->FindChild("LevelUp");
    if (Engine::GameObject* bars = self->FindChild("ExpProgess")) {
        auto* progress = bars->AddComponent<Widgets::MultiTweenProgress>();
        // The order of the bars matters: UpdateExp addresses the present level as bar 0 and the
        // preview as bar 1.
        progress->background = bars->GetComponentAt<Engine::UIWidget>("Bg");
        // The present bar jumps; the preview bar runs to its value.
        progress->bars = {{.bar = bars->GetComponentAt<Engine::UIWidget>("Bar0")},
                          {.bar = bars->GetComponentAt<Engine::UIWidget>("Bar1"), .speed = 2.f}};
        expProgess_ = progress;
    }
    hud_ = self->GetComponent<UIHuDTween>();
    // A label already set on the component is kept; the lookup only fills a gap.
    if (hud_ && !hud_->label) hud_->label = label("HudLabel");
    const std::pair<const char*, void (JewelDevourView::*)()> buttons[] = {
        {"BtnDevour", &JewelDevourView::OnClickDevour}, {"BtnAuto", &JewelDevourView::AutoSelect}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    if (Engine::GameObject* button = self->FindChild("BtnClose"))
        Engine::UIEventListener::Get(button)->onClick = {
            [](Engine::GameObject*) {
                if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
            },
            this, "CloseView"};
    jewelGrid =
        ItemGrid::Build(self->FindChild("Grid"), self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (jewelGrid) jewelGrid->OnClickItem = [this](CommonUI::ItemIcon* icon) { ClickItem(icon); };
    mediator_ = std::make_unique<JewelDevourMediator>(*this);
    // Each showing starts without picks but keeps the target. The picks are cleared before
    // UpdateExp, so the preview begins with no gain.
    OnDeferShow.Add([this] {
        picks.Clear();
        if (jewelGrid) jewelGrid->ClearSelect();
        UpdateExp(true);
        for (const auto* effect : {&effect_, &flyEnd_, &levelUp_}) ShowDevourPart(*effect, false);
    });
    // Pictures still in flight when the window hides would otherwise stay in the fly panel. Their
    // picks never land, and the next showing clears them.
    OnDeferHide.Add([this] { DropFlights(); });
    Window::Awake();
}

void JewelDevourView::OnDestroy() {
    Leave();
    // Drops the pack listener before the base class tears the window down, so no pack update
    // reaches a view that is being destroyed.
    mediator_.reset();
    Window::OnDestroy();
}

void JewelDevourView::Leave() {
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

std::vector<std::int32_t> JewelDevourView::ExpTable() {
    const Core::PB::ConstVarsConfig* row = Constant(kExpConst);
    // Returns a copy, or an empty table when the constant is missing, so callers must test for
    // empty before reading the last entry.
    return row ? row->value : std::vector<std::int32_t>{};
}

int JewelDevourView::FullLevelLimit() {
    const Core::PB::ConstVarsConfig* row = Constant(kFullLevelConst);
    // Without the constant the limit is 1073741824, far above real levels, so no jewel is kept out
    // by its level.
    return row && !row->value.empty() ? row->value.front() : 1 << 30;
}

void JewelDevourView::CacheTarget() {
    lvlCache = source ? source->Level() : 0;
    expCache = source ? static_cast<int>(source->TotalExp()) : 0;
    const std::vector<PropPtr>* base = source ? source->BaseProp() : nullptr;
    // Copies the list but not the attributes behind its pointers. A later comparison sees a
    // difference only if the jewel brings new attribute objects instead of altering these.
    propCache = base ? std::optional<std::vector<PropPtr>>(*base) : std::nullopt;
}

void JewelDevourView::Play(const Engine::Ref<Engine::GameObject>& effect) {
    if (Engine::GameObject* object = effect.Get()) {
        // Switching off first gives an effect that is still active a fresh activation, so it can
        // start again.
        object->SetActive(false);
        object->SetActive(true);
    }
}

void JewelDevourView::Source(std::shared_ptr<JewelItem> jewel) {
    Leave();
    source = std::move(jewel);
    if (source) changeId_ = source->OnItemChange.Add([this] { ChangeUpdateJewel(); });
    // The cache is taken as the jewel is handed over, so the first change is measured against this
    // state and not against the previous target. The picks go too, as they were chosen for that
    // target.
    CacheTarget();
    picks.Clear();
    if (auto* summary = GetGameObject()->GetComponentAt<DevourPanel>("Summary")) summary->Source(source);
    UpdateView(true);
}

void JewelDevourView::Candidates() {
    // Cleared before the early return, so a missing target or pack leaves an empty list and not
    // the last one.
    materials.clear();
    const BagServices* services = BagServices::current;
    if (!source || !services || !services->pack) return;
    const int limit = FullLevelLimit();
    for (const ItemPtr& item : services->pack->GetItemSorted(PackSortType::Pack_Jewel))
        if (auto jewel = std::dynamic_pointer_cast<JewelItem>(item))
            if (jewel != source && TypeOf(*jewel) == TypeOf(*source) && jewel->Level() < limit)
                materials.push_back(jewel);
    // AutoPick expects the least experience first. The stable sort keeps jewels of equal
    // experience in pack order, so the grid does not shuffle them between updates.
    std::stable_sort(materials.begin(), materials.end(),
                     [](const auto& a, const auto& b) { return a->TotalExp() < b->TotalExp(); });
}

void JewelDevourView::Mark() {
    if (!jewelGrid) return;
    jewelGrid->SelectItemPred([this](const Item& listed) {
        // Compares addresses, not ids, so a pick is marked only if the grid lists the very same
        // object.
        return std::any_of(picks.selected().begin(), picks.selected().end(),
                           [&listed](const auto& s) { return s.get() == &listed; });
    });
}

int JewelDevourView::TargetConfine(int level) const {
    const JewelViewServices& services = JewelViewServices::current;
    // 0 means no lord level is waited for, and callers read it that way; without a target or user
    // data no cap is reported.
    if (!source || !services.userData) return 0;
    const auto* row = source->confinecfg;
    return DevourRules::TargetConfine(services.userData->levelLimit, services.userData->Account.level,
                                      row ? &row->levelseq : nullptr, row ? &row->paramseq : nullptr, level);
}

void JewelDevourView::UpdateView(bool count) {
    if (!source) {
        if (imageJewelBorder_) imageJewelBorder_->spriteName = border_name[0];
        ShowDevourPart(devourButton_, true);
        ShowDevourPart(devourMaxLv_, false);
        return;
    }
    // A full jewel has no next level, so this stops before the grid, the preview and the cap are
    // worked out.
    if (source->LevelExp() == 0) {
        ShowDevourPart(devourButton_, false);
        ShowDevourPart(devourMaxLv_, true);
        return;
    }
    UpdateJewel(count);
    Candidates();
    if (jewelGrid) {
        std::vector<ItemPtr> shown(materials.begin(), materials.end());
        jewelGrid->UpdateGrid(shown, nullptr);
    }
    Mark();
    // Keeps the index within the border names: a colour of 9 uses entry 6, and a negative one
    // entry 0.
    const auto colour = static_cast<std::size_t>(std::clamp(source->Color(), 0, 6));
    if (imageJewelBorder_) imageJewelBorder_->spriteName = border_name[colour];
    // Asks about the very next level, so a level 4 target is tested for 5. OnClickDevour asks
    // again for the level the picks reach, which may be higher.
    const int cap = TargetConfine(source->Level() + 1);
    ShowDevourPart(devourButton_, cap == 0);
    if (Engine::UILabel* confine = confineLabel_.Get()) {
        confine->GetGameObject()->SetActive(cap != 0);
        if (cap != 0) {
            // If the text cannot be formatted, it is shown with its placeholder still in it.
            const auto text = Utils::StringUtils::Format(Text(STR_JEWEL_CONFINE), {cap});
            confine->text(text ? *text : Text(STR_JEWEL_CONFINE));
        }
    }
    ShowDevourPart(devourMaxLv_, false);
}

void JewelDevourView::UpdateJewel(bool count) {
    SetText(nameLabel_, source->HtmlName());
    // The last asset name is remembered, so repeated redraws of the same jewel neither reload nor
    // hide the picture.
    if (const std::string asset = source->AssetName(); jewelIcon_ && asset != assetTemp) {
        assetTemp = asset;
        // The picture shows once its texture has arrived.
        jewelIcon_->GetGameObject()->SetActive(false);
        jewelIcon_->LoadImage(asset, false, true,
                              [owner = Engine::Ref<JewelDevourView>(this), asset](CommonUI::UIImage* image) {
                                  // The load may finish after the window is gone or after another
                                  // jewel was set. The name check stops a late picture from
                                  // showing the image for the wrong target.
                                  JewelDevourView* view = owner.Get();
                                  if (!view || view->assetTemp != asset) return;
                                  if (image) image->GetGameObject()->SetActive(true);
                              });
    }
    SetText(levelText0_, Text(STR_LEVEL));
    SetText(levelValue0_, std::to_string(source->Level()));
    const std::vector<PropPtr>* base = source->BaseProp();
    // Without a base attribute the row stays blank, where FirstProp alone would have written +0.
    const auto [name, value] =
        base && !base->empty() ? FirstProp(*base) : std::pair<std::string, std::string>{};
    SetText(propText0_, name);
    SetText(propValue0_, value);
    UpdateExp(count);
}

void JewelDevourView::UpdateExp(bool count) {
    if (!source) return;
    // Only landed or automatically chosen jewels are in this sum; those still flying are left out.
    // With count false the view shows the target as it is, with no gain.
    const int gain = count ? static_cast<int>(picks.CountedExp()) : 0;
    const std::vector<std::int32_t> T = ExpTable();
    const DevourPreview preview =
        DevourPreview::Of(T, static_cast<int>(source->TotalExp()), gain, source->Level());
    // Kept for OnClickDevour, which tests the cap for this level, so the picks must have passed
    // through here before the button is pressed.
    targetLev = preview.target;
    const auto& jewels = JewelViewServices::current.jewelSubSys;
    const std::vector<PropPtr> next =
        jewels ? jewels->GetJewelProp(static_cast<int>(source->ItemId()), preview.target)
               : std::vector<PropPtr>{};
    const auto [name, value] = FirstProp(next);
    SetText(propText1_, name);
    SetText(propValue1_, value);
    SetText(levelText1_, Text(STR_LEVEL));
    // A target of 0 is written as the number of entries in the table: with ten entries the label
    // reads 10.
    SetText(levelValue1_, std::to_string(preview.target == 0 ? static_cast<int>(T.size()) : preview.target));
    if (Widgets::MultiTweenProgress* bars = expProgess_.Get()) {
        bars->SetValue(0, static_cast<float>(preview.bar0));
        // Without a gain the preview bar is hidden and laid on the present value, so no earlier
        // preview lingers in it.
        bars->ActivateBar(1, gain != 0);
        if (gain != 0)
            bars->TweenValue(1, static_cast<float>(preview.bar1));
        else
            bars->SetValue(1, static_cast<float>(preview.bar0));
    }
    SetText(expLabel_, preview.full ? Text(STR_ALREADY_FULL_LEVEL)
                                    : std::to_string(preview.spanDone) + "/" + std::to_string(preview.span));
    SetText(expGainLabel_, gain ? "+" + std::to_string(gain) : std::string());
    Core::Debugger::Log("JewelDevourView: " + std::to_string(picks.selected().size()) + " picked, " +
                        std::to_string(picks.devoured().size()) + " counted, level " +
                        std::to_string(source->Level()) + " to " + std::to_string(preview.target));
}

void JewelDevourView::ClickItem(CommonUI::ItemIcon* icon) {
    auto jewel = icon ? std::dynamic_pointer_cast<JewelItem>(icon->MItem()) : nullptr;
    if (!jewel || !source) return;
    if (!picks.Picked(jewel)) {
        // Adds every picked jewel, including those in flight, so quick clicks cannot slip past the
        // top before the pictures land. The new jewel is not yet in the sum: with a top of 1000
        // and a sum of 990, a jewel worth 50 is still accepted, and the one after it is refused at
        // 1040.
        std::int64_t sum = source->TotalExp();
        for (const auto& picked : picks.selected()) sum += picked->TotalExp();
        const auto T = ExpTable();
        if (!T.empty() && sum >= T.back()) {
            Sysmsg::SysmsgManager::Execute(kTopMessage);
            return;
        }
        picks.Pick(jewel);
        FlyEffect(*icon, jewel);
    } else {
        picks.Unpick(jewel);
        // Taking a pick back has no flight, so the preview is refreshed at once; for a new pick
        // Landed does this.
        UpdateExp(true);
    }
    Mark();
}

void JewelDevourView::FlyEffect(CommonUI::ItemIcon& icon, const std::shared_ptr<JewelItem>& jewel) {
    Engine::GameObject* panel = flyPanel_.Get();
    Engine::GameObject* target = jewelIcon_ ? jewelIcon_->GetGameObject() : nullptr;
    if (!panel || !target) {
        // A layout without the flight counts the pick at once.
        if (picks.Land(jewel)) UpdateExp(true);
        return;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*icon.GetGameObject(), panel);
    copy->SetName("Fly" + std::to_string(jewel->UniqueId()));
    // The copy hangs under the fly panel, so it needs the icon's world position to start on top of
    // it.
    copy->SetPosition(icon.GetGameObject()->Position());
    copy->SetLocalScale(Engine::Vector3::One());
    // The flying picture takes no clicks: only the grid's icons pick.
    if (auto* collider = copy->GetComponent<Engine::UICollider>()) Engine::Object::Destroy(collider);
    copy->SetActive(true);
    // Remembered so that DropFlights can destroy the copy if the window hides first.
    flying.emplace_back(copy);
    // The end point is given in the panel's own space, because the copy is the panel's child; the
    // target's world position has to be converted.
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(copy, kFlySeconds, panel->InverseTransformPoint(target->Position()));
    // Without a tween no finish callback would come, so the pick is landed here or it would never
    // count.
    if (!tween) {
        Landed(copy, jewel);
        return;
    }
    // Both the view and the copy are held as Refs and checked, since either may be gone when the
    // tween ends. A copy removed by DropFlights therefore does not land.
    tween->onFinished = {Engine::EventDelegate(
        [owner = Engine::Ref<JewelDevourView>(this), flight = Engine::Ref<Engine::GameObject>(copy), jewel] {
            JewelDevourView* view = owner.Get();
            Engine::GameObject* landed = flight.Get();
            if (view && landed) view->Landed(landed, jewel);
        },
        this, "FlyEnd")};
}

void JewelDevourView::Landed(Engine::GameObject* copy, const std::shared_ptr<JewelItem>& jewel) {
    if (picks.Land(jewel)) UpdateExp(true);
    Play(flyEnd_);
    // The entry is taken out while the copy still exists, so the comparison can find it.
    std::erase_if(flying, [copy](const Engine::Ref<Engine::GameObject>& f) { return f.Get() == copy; });
    Engine::Object::Destroy(copy);
}

void JewelDevourView::DropFlights() {
    for (const Engine::Ref<Engine::GameObject>& flight : flying)
        if (Engine::GameObject* copy = flight.Get()) Engine::Object::Destroy(copy);
    flying.clear();
}

void JewelDevourView::AutoSelect() {
    if (!source) return;
    // Rebuilt first, because AutoPick returns positions in the experience list, which has to run
    // parallel to materials.
    Candidates();
    if (materials.empty()) {
        Sysmsg::SysmsgManager::Execute(kNothingMessage);
        return;
    }
    std::vector<int> experience;
    for (const auto& jewel : materials) experience.push_back(static_cast<int>(jewel->TotalExp()));
    picks.Clear();
    // The need is what the present level still lacks: a span of 120 with 30 gained leaves 90. With
    // candidates of 20, 40 and 50 the first two give 60, so the third is taken as well.
    for (const std::size_t i : DevourRules::AutoPick(source->LevelExp() - source->Exp(), experience))
        picks.PickCounted(materials[i]);
    Mark();
    UpdateExp(true);
}

void JewelDevourView::OnClickDevour() {
    if (!source || picks.selected().empty()) {
        Sysmsg::SysmsgManager::Execute(kNothingMessage);
        return;
    }
    // A cap of 1 or more is the lord level still missing for the level reached; it stops the
    // request and is named in the message.
    const int cap = TargetConfine(targetLev);
    if (cap >= 1 && targetLev >= 1) {
        Sysmsg::SysmsgManager::Execute(kCapMessage, Sysmsg::SysmsgManager::Args{cap});
        return;
    }
    // Shared by the direct and the confirmed path. It holds a Ref because the crafted message may
    // be answered after the window is gone.
    const auto schedule = [self = Engine::Ref<JewelDevourView>(this)] {
        JewelDevourView* view = self.Get();
        if (!view) return;
        // Half a second later, or at once when the window is put away before.
        Engine::GameObject* object = view->GetGameObject();
        // The component is reused if present, so repeated presses do not pile up delayed senders
        // on the window.
        auto* delayed = object->GetComponent<Effects::DelayOrOnDisable>();
        if (!delayed) delayed = object->AddComponent<Effects::DelayOrOnDisable>();
        delayed->Exec(kSendDelay, [self] {
            if (JewelDevourView* sending = self.Get()) sending->Send();
        });
        Play(view->effect_);
        if (const auto& sound = JewelViewServices::current.playSound) sound(kDevourSound);
    };
    // One crafted jewel among the picks is enough to put a message in between; sending then waits
    // for its callback.
    const bool crafted = std::any_of(picks.selected().begin(), picks.selected().end(),
                                     [](const auto& j) { return j->CraftLevel() > 0; });
    if (crafted)
        Sysmsg::SysmsgManager::Execute(kCraftedMessage, [schedule](int) { schedule(); });
    else
        schedule();
}

void JewelDevourView::Send() {
    // Checked again, because target or picks may have changed during the delay, for instance when
    // a pack update dropped the last pick.
    if (!source || picks.selected().empty()) return;
    Core::PB::C_Item_JewelDevour_0x35 request;
    request.target = source->UniqueId();
    // Sends the selected jewels and not only the counted ones. The picks are not cleared here;
    // ItemListChange drops those that have left the pack.
    for (const auto& jewel : picks.selected()) request.material.push_back(jewel->UniqueId());
    request.type = 0;
    if (Core::PacketManager* pm = Core::PacketManager::Instance())
        pm->Session().Proto(request).Wait({49}).Exec();
}

void JewelDevourView::ChangeUpdateJewel() {
    if (!source) return;
    const int level = source->Level(), exp = static_cast<int>(source->TotalExp());
    Engine::GameObject* picture = jewelIcon_ ? jewelIcon_->GetGameObject() : nullptr;
    // Growth within a level floats the difference: a total of 350 against a cached 300 shows 50. A
    // level change shows the attribute gains instead.
    if (level == lvlCache && exp > expCache && hud_)
        hud_->HuD(picture, Text(STR_GAIN) + std::to_string(exp - expCache) + Text(STR_EXPERIENCE), -1)
            .PositionOff({0.f, kGainRise, 0.f})
            .Play(0.f);
    if (level != lvlCache) {
        Play(levelUp_);
        const std::vector<PropPtr>* base = source->BaseProp();
        float delay = 0.f;
        for (const PropPtr& prop : base ? *base : std::vector<PropPtr>{}) {
            // Without a cached list the whole value counts as the gain; with one, the old value is
            // subtracted below.
            double gain = prop->pvalue();
            if (propCache) {
                const auto old =
                    std::find_if(propCache->begin(), propCache->end(),
                                 [&prop](const PropPtr& cached) { return cached->id() == prop->id(); });
                // An attribute that is unchanged or was not in the old list is skipped before the
                // delay grows, so skipped ones leave no pause between the texts.
                if (old == propCache->end() || (*old)->pvalue() == prop->pvalue()) continue;
                gain = prop->pvalue() - (*old)->pvalue();
            }
            delay += kFloatStep;
            // The gain is rounded down before it is formatted, so 12.7 is shown as 12.
            if (hud_)
                hud_->HuD(picture,
                          prop->Name() + Props::PlusValue(
                                             Props::Prop::GetValueStr(prop->config.get(), std::floor(gain))),
                          -1)
                    .Play(delay);
        }
    }
    // The picks are left out, since they may still hold jewels that were just devoured;
    // ItemListChange sorts them out and counts again.
    UpdateView(false);
    // Must come last, as the comparisons above need the old level, experience and attributes.
    CacheTarget();
}

void JewelDevourView::ItemListChange() {
    // The list has to be rebuilt before Keep, which drops each pick no longer among the materials.
    // Without a target the list is empty and no pick survives.
    Candidates();
    picks.Keep([this](const DevourPicks::Jewel& jewel) {
        return std::find(materials.begin(), materials.end(), jewel) != materials.end();
    });
    if (jewelGrid) {
        std::vector<ItemPtr> shown(materials.begin(), materials.end());
        jewelGrid->UpdateGrid(shown, nullptr);
    }
    Mark();
    // Dropped picks change the counted sum, so preview and targetLev are worked out again from
    // those that remain.
    UpdateExp(true);
}

} // namespace Vek::Module::Inventory
