/*
 * Feeds souls from the pack to one soul and previews the result. InitPanel hides the bars and
 * hooks the pack and the grid, so it goes before UpdateEnhanceView, which lists the pack and
 * draws. Clicks and auto select change choosedItem_ and expAdd_, which must stay in step: expAdd_
 * is the sum of the chosen souls' experience. Preview then derives the level and the bars from it.
 * OnEnhanceClick notes the values before the feed and sends it; the next pack change leads through
 * OnPackChange to ShowSuccess, which compares against them.
 */
#include "items/horseview/HorseSoulEnhancePanel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemGrid.h"
#include "items/core/PackSortType.h"
#include "items/core/UIHuDTween.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulFeedRules.h"
#include "items/horseview/SoulPicture.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/controls/MultiTweenProgress.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
namespace Feed = SoulFeedRules;

// An item that is not a horse soul counts as 0.
std::int64_t ExperienceOf(const Inventory::Item& item) {
    const auto* soul = dynamic_cast<const HorseSoulItem*>(&item);
    return soul ? soul->experiments : 0;
}
std::string WithValue(const std::string& text, std::int64_t value) {
    return HorseViewRules::Filled(text, {std::to_string(value)});
}
} // namespace

HorseSoulEnhancePanel::HorseSoulEnhancePanel() = default;
HorseSoulEnhancePanel::HorseSoulEnhancePanel(const HorseSoulEnhancePanel& other)
    : CloneableComponent(other) {}
HorseSoulEnhancePanel::~HorseSoulEnhancePanel() = default;

void HorseSoulEnhancePanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    // A label already set on the tween is kept; the child is only the fallback.
    if (auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("Picture"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("Picture/HudLabel");
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    labelName_ = label("Name");
    labelLevelPre_ = label("LevelPre");
    labelLevelShow_ = label("LevelShow");
    labelAttrPre_ = label("AttrPre");
    labelNumPre_ = label("NumPre");
    labelLevelNow_ = label("LevelNow");
    labelAttrNow_ = label("AttrNow");
    labelNumNow_ = label("NumNow");
    labelExistExp_ = label("ExistExp");
    labelExpAdd_ = label("ExpAdd");
    confineLabel_ = label("Confine");
    soulSprite_ = self->GetComponentAt<Engine::UISprite>("Picture");
    btnConfirm_ = self->FindChild("BtnConfirm");
    singleEffect_ = self->FindChild("SingleEffect");
    levelUp_ = self->FindChild("LevelUp");
    flyPanel_ = self->FindChild("FlyPanel");
    flyEnd_ = self->FindChild("FlyEnd");
    // kPreviewBar and kPresentBar pick entries of the list below, so its order must match them.
    if (Engine::GameObject* bars = self->FindChild("ProgressBar")) {
        auto* progress = bars->AddComponent<Widgets::MultiTweenProgress>();
        progress->background = bars->GetComponentAt<Engine::UIWidget>("Bg");
        // The preview bar runs to its value; the present bar jumps.
        progress->bars = {{.bar = bars->GetComponentAt<Engine::UIWidget>("Bar0"), .speed = 2.f},
                          {.bar = bars->GetComponentAt<Engine::UIWidget>("Bar1")}};
        progressBar_ = progress;
    }
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnAuto", [this] { OnAutoSelectClick(); }},
                                            {"BtnConfirm", [this] { OnEnhanceClick(); }},
                                        });
    // The grid makes its icons once the window first shows.
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
    });
    OnDeferHide.Add([this] { DeferHide(); });
    Window::Awake();
}

void HorseSoulEnhancePanel::OnDisable() {
    // Pictures still on their way go with the window, so none is left hanging in the fly panel
    // when it shows again.
    for (auto& copy : flying_)
        if (Engine::GameObject* alive = copy.Get()) Engine::Object::Destroy(alive);
    flying_.clear();
    Window::OnDisable();
}

void HorseSoulEnhancePanel::OnDestroy() {
    DeferHide();
    Window::OnDestroy();
}

// Undoes what InitPanel and ShowSuccess set up. It runs on hide, on destroy and at the start of
// InitPanel, so each step has to hold when there is nothing left to undo.
void HorseSoulEnhancePanel::DeferHide() {
    packListener_.Remove();
    if (grid_) grid_->OnClickItem = nullptr;
    StopRoutine(levelUpRoutine_);
    levelUpRoutine_ = {};
}

// The flag has to be set before UpdateEnhanceView, which plays the success effects only when it
// finds it set.
void HorseSoulEnhancePanel::OnPackChange() {
    // Every pack change while the window listens is the result of a feed.
    isEnhanceSuccess_ = true;
    expAdd_ = 0;
    UpdateEnhanceView(currentItem_);
}

void HorseSoulEnhancePanel::InitPanel() {
    // Drops the listener of an earlier opening first, so that one pack change is not handled
    // twice.
    DeferHide();
    const HorseWindowServices* services = HorseWindowServices::current;
    packListener_ = FollowPack([owner = Engine::Ref<HorseSoulEnhancePanel>(this)] {
        if (HorseSoulEnhancePanel* view = owner.Get()) view->OnPackChange();
    });
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnHandleRightSoul(icon); };
    choosedItem_.clear();
    if (progressBar_) {
        progressBar_->ActivateBar(kPreviewBar, false);
        progressBar_->ActivateBar(kPresentBar, false);
    }
    hud_ = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>("Picture");
    hudText_ = Utils::Localized::Instance().Replace(kGainText);
    for (Engine::GameObject* effect : {flyEnd_.Get(), levelUp_.Get()})
        if (effect) effect->SetActive(false);
    // Worked out on every init because the account level enters into it; OnAutoSelectClick hands
    // the result to Feed::AutoSelect.
    if (services)
        autocolor_ =
            Feed::AutoColour(services->Constant(kAutoLevelsConst), services->Constant(kAutoColoursConst),
                             services->AccountLevel(), autocolor_);
}

// Empty when the soul's colour has no row in the experience set. Preview then never sets
// isAddEnough_.
std::vector<std::int32_t> HorseSoulEnhancePanel::Thresholds() const {
    return horseSoulExpConfig_ ? horseSoulExpConfig_->exps : std::vector<std::int32_t>{};
}

// The row holds one attribute per level, so 10 attributes make level 10 the top. Without a soul or
// a row this is 0, and SelectItem then refuses every item.
int HorseSoulEnhancePanel::Levels() const {
    return currentItem_ && currentItem_->horseSoulConfig
               ? static_cast<int>(currentItem_->horseSoulConfig->propArr.size())
               : 0;
}

// Returns 0 when nothing holds the target level back, which includes a missing service, row or
// level limit. Any other result is the number put into the confine text or message.
int HorseSoulEnhancePanel::ConfineFor(int target) const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const Core::PB::ItemConfineConfig* row = currentItem_ ? currentItem_->confinecfg : nullptr;
    if (!services || !row || !services->levelLimit) return 0;
    return Feed::ConfineLevel(services->levelLimit(), row->levelseq, row->paramseq, services->AccountLevel(),
                              target);
}

void HorseSoulEnhancePanel::UpdateEnhanceView(const std::shared_ptr<HorseSoulItem>& it) {
    // The argument may be currentItem_ itself, as OnPackChange passes it. Working on a copy lets
    // saveItem_ stand in below without changing the member first.
    std::shared_ptr<HorseSoulItem> soul = it;
    if (!soul) {
        // A feed in flight: its soul is shown again.
        if (isEnhanceCicked_) soul = saveItem_;
        // Both are cleared whether or not they were used, so the saved soul stands in for one null
        // only; a second null in a row closes the menu.
        isEnhanceCicked_ = false;
        saveItem_ = nullptr;
    }
    if (!soul) {
        if (menuManager) menuManager->CloseMenu(kMenuId);
        return;
    }
    currentItem_ = soul;
    // Comes after currentItem_ is set, since the gain is measured on the new state of the soul.
    if (isEnhanceSuccess_) ShowSuccess();
    if (labelName_) labelName_->text(ColouredName(soul->Name(), soul->Color()));
    SoulPicture::Show(soulSprite_.Get(), SoulPicture::TableAtlas(soul->Color()), soul->AssetName(),
                      [owner = Engine::Ref<HorseSoulEnhancePanel>(this)] {
                          const HorseSoulEnhancePanel* view = owner.Get();
                          return view && view->currentItem_
                                     ? SoulPicture::TableAtlas(view->currentItem_->Color())
                                     : std::string();
                      });
    horseSoulExpConfig_ = horseSoulExpSet ? (*horseSoulExpSet)[soul->Color()] : nullptr;
    // Cleared together with expAdd_: the souls chosen before may have been eaten, and a sum left
    // over would preview experience that nothing chosen gives.
    choosedItem_.clear();
    expAdd_ = 0;
    const HorseWindowServices* services = HorseWindowServices::current;
    itemShow_ =
        services && services->souls
            ? services->souls->GetPackItem(true, false, true, Inventory::PackSortType::Pack_Soul_Enhance)
            : std::vector<Inventory::ItemPtr>{};
    // The soul being fed must not be offered as its own food.
    std::erase(itemShow_, Inventory::ItemPtr(soul));
    if (grid_) grid_->UpdateGrid(itemShow_, nullptr);
    Preview();
}

// Redraws everything from currentItem_ and expAdd_. It also sets toLevel_ and isAddEnough_, which
// OnEnhanceClick and SelectItem rely on, so it has to run after every change of expAdd_.
void HorseSoulEnhancePanel::Preview() {
    if (!currentItem_) return;
    const auto text = [](const Engine::Ref<Engine::UILabel>& label, const std::string& value) {
        if (label) label->text(value);
    };
    const std::vector<std::int32_t> exps = Thresholds();
    const int level = currentItem_->level();
    const std::int64_t experience = currentItem_->experiments;
    toLevel_ = Feed::NextLevel(exps, experience + expAdd_);
    // With 10 thresholds this turns true once the preview reaches level 10, and SelectItem then
    // takes no more.
    isAddEnough_ = !exps.empty() && static_cast<std::size_t>(toLevel_) == exps.size();
    const auto* row = currentItem_->horseSoulConfig;
    // Gives null when there is no row or the level has no entry in it; the labels that use it are
    // then blank.
    const auto propAt = [row](int atLevel) -> std::shared_ptr<Props::Prop> {
        const auto index = row ? HorseViewRules::LevelIndex(atLevel, row->propArr.size()) : std::nullopt;
        return index ? Props::PropStatic::ToProp(row->propArr[*index]) : nullptr;
    };
    propPre_ = propAt(level);
    // The previewed level reads the row's last attribute past its end.
    propPost_ = propAt(std::clamp(toLevel_, 1, std::max(1, Levels())));
    text(labelLevelPre_, std::to_string(level));
    text(labelLevelShow_, "+" + std::to_string(level));
    text(labelLevelNow_, std::to_string(toLevel_));
    text(labelAttrPre_, propPre_ ? propPre_->Name() : std::string());
    text(labelNumPre_, propPre_ ? Props::PlusValue(propPre_->ValueStr()) : std::string());
    text(labelAttrNow_, propPre_ ? propPre_->Name() : std::string());
    text(labelNumNow_, propPost_ ? Props::PlusValue(propPost_->ValueStr()) : std::string());
    const auto& words = Utils::Localized::Instance();
    // No further threshold exists at the top level, so the bars get fixed values and a text takes
    // the place of the numbers.
    if (currentItem_->isTopLevel()) {
        if (progressBar_) {
            progressBar_->SetValue(kPresentBar, 0.99f);
            progressBar_->SetValue(kPreviewBar, 0.f);
            progressBar_->ActivateBar(kPresentBar, true);
            progressBar_->ActivateBar(kPreviewBar, false);
        }
        text(labelExistExp_, words.Replace(kSoulTopLevelText));
        text(labelExpAdd_, "");
        return;
    }
    ShowBars(exps);
    // A line with 30 within a span of 100 reads 30/100; no line at all means the top level text.
    const auto line = Feed::PreviewLine(exps, experience, level, expAdd_);
    text(labelExistExp_, line ? std::to_string(line->within) + "/" + std::to_string(line->span)
                              : words.Replace(kSoulTopLevelText));
    text(labelExpAdd_, expAdd_ != 0 ? "+" + std::to_string(expAdd_) : std::string());
    // Tests only the next level. The chosen souls may lift the soul further, say from 3 to 6, so
    // OnEnhanceClick tests again with toLevel_: 4 is tested here, 6 there.
    const int confine = ConfineFor(level + 1);
    if (confineLabel_) confineLabel_->GetGameObject()->SetActive(confine != 0);
    if (btnConfirm_) btnConfirm_->SetActive(confine == 0);
    if (confine != 0) text(confineLabel_, WithValue(words.Replace(kConfineText), confine));
}

void HorseSoulEnhancePanel::ShowBars(const std::vector<std::int32_t>& exps) {
    if (!progressBar_) return;
    const Feed::BarPositions bars = Feed::Bars(exps, currentItem_->experiments, expAdd_);
    progressBar_->ActivateBar(kPresentBar, true);
    progressBar_->SetValue(kPresentBar, bars.present);
    // The preview bar is put at the present position before it is hidden, so that the next preview
    // runs on from there and not from an old value.
    if (expAdd_ == 0) {
        progressBar_->SetValue(kPreviewBar, bars.present);
        progressBar_->ActivateBar(kPreviewBar, false);
        return;
    }
    progressBar_->ActivateBar(kPreviewBar, true);
    progressBar_->TweenValue(kPreviewBar, bars.preview);
}

void HorseSoulEnhancePanel::OnHandleRightSoul(CommonUI::ItemIcon* icon) {
    const auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item || !std::dynamic_pointer_cast<HorseSoulItem>(item)) return;
    // A click on a chosen soul takes it back. Only a newly accepted one sends its picture flying,
    // so a refused click shows just its message.
    if (std::find(choosedItem_.begin(), choosedItem_.end(), item) != choosedItem_.end())
        UnSelectItem(item);
    else if (SelectItem(item) && !isAutoSelect_)
        Fly(*icon);
}

// Returns true only when the item was added, in which case the marks, the sum and the preview are
// already up to date.
bool HorseSoulEnhancePanel::SelectItem(const Inventory::ItemPtr& item) {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!currentItem_) return false;
    if (levelNow_ >= Levels() || currentItem_->level() >= Levels()) {
        if (services) services->Message(Feed::kTopLevelMessage);
        return false;
    }
    // This is the state before the new item, so the soul that carries the preview to the last
    // level is still accepted and the one after it is refused.
    if (isAddEnough_) {
        if (services) services->Message(Feed::kEnoughMessage);
        return false;
    }
    if (!item) return false;
    choosedItem_.push_back(item);
    SelectChosen();
    expAdd_ += ExperienceOf(*item);
    Preview();
    return true;
}

// Marks the grid afresh from choosedItem_, comparing by address, so it serves after adding as well
// as after removing and tells two equal souls apart.
void HorseSoulEnhancePanel::SelectChosen() {
    if (!grid_) return;
    grid_->SelectItemPred([this](const Inventory::Item& listed) {
        return std::any_of(choosedItem_.begin(), choosedItem_.end(),
                           [&listed](const Inventory::ItemPtr& chosen) { return chosen.get() == &listed; });
    });
}

void HorseSoulEnhancePanel::Fly(CommonUI::ItemIcon& icon) {
    Engine::GameObject* panel = flyPanel_.Get();
    Engine::GameObject* target = soulSprite_ ? soulSprite_->GetGameObject() : nullptr;
    Engine::GameObject* picture = icon.GetPart(CommonUI::ItemContentPart::Icon);
    // The demo's icons draw their picture on the icon itself.
    if (!picture) picture = icon.GetGameObject();
    if (!panel || !target) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*picture, panel);
    // The number is that of the copies in flight, so names can repeat: with Fly0 and Fly1 in the
    // air, one landing makes the next copy Fly1 again. Landed therefore looks for the object, not
    // the name.
    copy->SetName("Fly" + std::to_string(flying_.size()));
    // The icon and the target sit under other parents, so both ends of the flight are converted
    // from world positions into the panel's own space.
    copy->SetLocalPosition(panel->InverseTransformPoint(picture->Position()));
    copy->SetLocalScale(Engine::Vector3::One());
    // The flying picture takes no clicks: only the grid's icons choose.
    if (auto* collider = copy->GetComponent<Engine::UICollider>()) Engine::Object::Destroy(collider);
    copy->SetActive(true);
    flying_.emplace_back(copy);
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(copy, kFlySeconds, panel->InverseTransformPoint(target->Position()));
    // Both the window and the copy are held weakly, as OnDisable may destroy the copy before the
    // flight ends.
    tween->onFinished = {Engine::EventDelegate(
        [owner = Engine::Ref<HorseSoulEnhancePanel>(this), flight = Engine::Ref<Engine::GameObject>(copy)] {
            HorseSoulEnhancePanel* view = owner.Get();
            Engine::GameObject* landed = flight.Get();
            if (view && landed) view->Landed(landed);
        },
        this, "FlyEnd")};
}

void HorseSoulEnhancePanel::Landed(Engine::GameObject* copy) {
    // Taken off the list before it is destroyed, so the list keeps only copies still in flight.
    std::erase_if(flying_, [copy](const Engine::Ref<Engine::GameObject>& f) { return f.Get() == copy; });
    // Shown again so that it plays once more.
    if (Engine::GameObject* effect = flyEnd_.Get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    Engine::Object::Destroy(copy);
}

// The item must be one of the chosen: its experience is subtracted even if the erase finds
// nothing. The Preview at the end also clears isAddEnough_ when the remaining sum no longer
// reaches the last level.
void HorseSoulEnhancePanel::UnSelectItem(const Inventory::ItemPtr& item) {
    std::erase(choosedItem_, item);
    SelectChosen();
    if (item) expAdd_ -= ExperienceOf(*item);
    Preview();
}

void HorseSoulEnhancePanel::OnAutoSelectClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!currentItem_) return;
    isAutoSelect_ = true;
    // Resets the flag on every way out of the method, including the early returns. While it is
    // set, no picture flies.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } const clear{isAutoSelect_};
    if (itemShow_.empty()) {
        Core::Debugger::Log("There is no horse soul exist now!");
        return;
    }
    // Built in the order of itemShow_, because the choice comes back as indices that are used on
    // both lists.
    std::vector<Feed::Candidate> grid;
    for (const Inventory::ItemPtr& item : itemShow_)
        grid.push_back(
            {.experience = ExperienceOf(*item),
             .colour = item->Color(),
             .experienceSoul = item->Config() && item->Config()->type() == 70,
             .selected = std::find(choosedItem_.begin(), choosedItem_.end(), item) != choosedItem_.end()});
    const std::vector<std::int32_t> exps = Thresholds();
    const Feed::AutoChoice choice = Feed::AutoSelect(grid, exps, currentItem_->experiments, expAdd_,
                                                     currentItem_->level(), Levels(), levelNow_, autocolor_);
    // A choice that gives no level keeps the earlier one.
    levelNow_ = choice.levelNow.value_or(levelNow_);
    // Only these two refusals end the click here; with any other result the items taken and the
    // remembered one are still looked at.
    if (choice.refusal == Feed::kTopLevelMessage || choice.refusal == Feed::kAlreadyLevelsMessage) {
        if (services) services->Message(*choice.refusal);
        return;
    }
    // Adds to what was already chosen by hand, and raises expAdd_ with each item to keep the sum
    // in step.
    for (const std::size_t index : choice.taken) {
        choosedItem_.push_back(itemShow_[index]);
        expAdd_ += grid[index].experience;
    }
    ItemForAutoSelect = choice.remembered ? itemShow_[*choice.remembered] : nullptr;
    // The remembered item is used only when nothing at all is chosen. SelectItem does its own
    // checks, marks and preview, so nothing more is needed after it.
    if (choosedItem_.empty() && ItemForAutoSelect) {
        SelectItem(ItemForAutoSelect);
        return;
    }
    if (choosedItem_.empty()) {
        if (services) services->Message(Feed::kNothingFitsMessage);
        return;
    }
    SelectChosen();
    Preview();
    Core::Debugger::Log("HorseSoulEnhancePanel: " + std::to_string(choosedItem_.size()) +
                        " items chosen for +" + std::to_string(expAdd_) + ", level " +
                        std::to_string(toLevel_));
}

void HorseSoulEnhancePanel::OnEnhanceClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services) return;
    if (choosedItem_.empty()) {
        services->Message(Feed::kNothingChosenMessage);
        return;
    }
    if (!currentItem_) return;
    // Tests the level the whole selection leads to, which can lie beyond the one Preview tested.
    if (const int confine = ConfineFor(toLevel_); confine >= 1) {
        if (services->showMessageWith) services->showMessageWith(Feed::kConfinedMessage, confine);
        return;
    }
    // Noted before the feed is sent, because ShowSuccess measures the gain and the level rise from
    // these values.
    expBeforeEnhance_ = currentItem_->experiments;
    levelBeforeEnhance_ = currentItem_->level();
    std::vector<std::uint32_t> materials;
    for (const Inventory::ItemPtr& item : choosedItem_) materials.push_back(item->UniqueId());
    services->SendSoulFeed(currentItem_->UniqueId(), materials);
    // Set with saveItem_ so that UpdateEnhanceView still has a soul to show if it is handed null
    // after the feed.
    isEnhanceCicked_ = true;
    saveItem_ = currentItem_;
    // Switched off now so that switching it on in ShowSuccess starts it anew.
    if (singleEffect_) singleEffect_->SetActive(false);
}

// Waits without blocking the frame. DeferHide stops it if the window hides within the delay, so
// the effect does not start on a hidden panel.
Engine::Routine HorseSoulEnhancePanel::ShowLevelUp() {
    co_await Engine::WaitSeconds(kLevelUpDelay);
    levelUpRoutine_ = {};
    // Shown again so that it plays once more.
    if (levelUp_) {
        levelUp_->SetActive(false);
        levelUp_->SetActive(true);
    }
    if (currentItem_)
        Core::Debugger::Log("HorseSoulEnhancePanel: soul " + std::to_string(currentItem_->UniqueId()) +
                            " rose to level " + std::to_string(currentItem_->level()));
}

void HorseSoulEnhancePanel::ShowSuccess() {
    // Cleared first, so that a later plain refresh does not play the success again.
    isEnhanceSuccess_ = false;
    if (!currentItem_) {
        Core::Debugger::LogError("soul is null !");
        return;
    }
    if (singleEffect_)
        singleEffect_->SetActive(true);
    else
        Core::Debugger::LogError("singleEffect is null!");
    // A rise from level 4 to 5 plays the level effect and shows no number. At an unchanged level,
    // going from 1200 to 1350 experience floats a gain of 150.
    if (currentItem_->level() > levelBeforeEnhance_) {
        // Stops a rise still waiting, so two feeds close together play the effect once.
        StopRoutine(levelUpRoutine_);
        levelUpRoutine_ = StartRoutine(ShowLevelUp());
        return;
    }
    const std::int64_t gained = currentItem_->experiments - expBeforeEnhance_;
    if (!hud_ || !soulSprite_) {
        Core::Debugger::LogError(std::string("hud is null:") + (hud_ ? "false" : "true") +
                                 "   soulSprite is null:" + (soulSprite_ ? "false" : "true"));
        return;
    }
    hud_->HuD(soulSprite_->GetGameObject(), WithValue(hudText_, gained), -1).Play(kLevelUpDelay);
    Core::Debugger::Log("HorseSoulEnhancePanel: soul " + std::to_string(currentItem_->UniqueId()) +
                        " gained " + std::to_string(gained) + " experience");
}

} // namespace Vek::Module::Horse
