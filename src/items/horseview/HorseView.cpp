/*
 * Drives the horse window: it settles whose horses are shown, follows the chosen hero and opens
 * the menus around a horse and its souls. On show, Initialize builds the hero list and picks the
 * first hero; setCurrentHero then leads to UpdateHorseView, which reads the relation and redraws
 * the horse, buttons, red points and gains. Companion windows get callbacks that hold the view
 * weakly, and their hide handlers clear those links again. Equipment changes go out through
 * SendHorseEquip, while the display is drawn from the relation and not from the request. While
 * other_ is set, the pack, disarm and divide buttons stay hidden.
 */
#include "items/horseview/HorseView.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/PackSortType.h"
#include "items/core/SubSysPack.h"
#include "items/core/UIHuDTween.h"
#include "items/equipment/HeroItemProp.h"
#include "items/equipment/SingleHeroItemProp.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseSoulKinds.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/HorseTipsItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/horseview/HorseAwakeView.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseConciseView.h"
#include "items/horseview/HorseGoldAwakeView.h"
#include "items/horseview/HorseMediator.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorsePacket.h"
#include "items/horseview/HorseSoulAI.h"
#include "items/horseview/HorseSoulDetailView.h"
#include "items/horseview/HorseSoulEnhancePanel.h"
#include "items/horseview/HorseSoulMergepanel.h"
#include "items/horseview/HorseSoulPacket.h"
#include "items/horseview/HorseSouls.h"
#include "items/horseview/SoulMergeRules.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HorseTipsExt.h"
#include "widgets/icons/ItemTipsTarget.h"
#include "widgets/icons/WatchedHead.h"

namespace Vek::Module::Horse {

namespace {
std::string AvatarOf(const HorseItem& horse) {
    return horse.horseInfoConfig ? horse.horseInfoConfig->avatar() : std::string();
}
} // namespace

HorseView::HorseView() = default;
// Only the base part is copied. The copy's widget references, companions and mediator start empty,
// and its own Awake finds the widgets and builds a mediator.
HorseView::HorseView(const HorseView& other) : CloneableComponent(other) {}
HorseView::~HorseView() = default;

void HorseView::Awake() {
    Engine::GameObject* self = GetGameObject();
    souls_ = self->GetComponentAt<HorseSouls>("Souls");
    horseNotExist = self->FindChild("HorseNotExist");
    horseBody = self->FindChild("HorseBody");
    btnDisarm = self->FindChild("BtnDisarm");
    btnPacket = self->FindChild("BtnPacket");
    btnDivide = self->FindChild("BtnDivide");
    btnSoulPacket = self->FindChild("BtnSoulPacket");
    btnConcise = self->FindChild("BtnConcise");
    awakeBtn = self->FindChild("BtnAwake");
    goldAwakeBtn = self->FindChild("BtnGoldAwake");
    soulPacketRedPoint = self->FindChild("BtnSoulPacket/RedPoint");
    horseBasicInfo = self->GetComponentAt<HorseBasicInfo>("BasicInfo");
    tipShowGameobj = self->FindChild("HorseBody/Touch");
    if (auto* heads = self->GetComponentAt<CommonUI::HeadList>(kHeadList)) {
        // Named by the hero, so that scripts and guides find a hero's head.
        heads->CellName = [](const CommonUI::HeadList::HeroPtr& hero) {
            return "Head" + std::to_string(hero->uid());
        };
        heads->OnSelectHandler = [this](const CommonUI::HeadList::HeroPtr& hero) { OnHeadIconSelect(hero); };
    }
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose", [this] { Close(); }},
                                            {"BtnDisarm", [this] { HandleOnDisarmHorse(); }},
                                            {"BtnPacket", [this] { OnShowHorsePacket(); }},
                                            {"BtnDivide", [this] { OpenDivideHorseView(); }},
                                            {"BtnSoulPacket", [this] { OnShowHorseSoulPacketClick(); }},
                                            {"BtnConcise", [this] { HandleOnConcise(); }},
                                            {"BtnAwake", [this] { HandleOnAwake(); }},
                                            {"BtnGoldAwake", [this] { HandleOnGoldAwake(); }},
                                            {"HorseNotExist", [this] { OnEmptyHorseClick(); }},
                                            {"HorseBody/Touch", [this] { OnHorseClick(); }},
                                        });
    if (auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("HorseBody"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("HorseBody/HudLabel");
    if (HorseWindowServices* services = HorseWindowServices::current)
        mediator_ = std::make_unique<HorseMediator>(*this, *services);
    // Initialize runs on each deferred show rather than once in Awake, so a window reopened with
    // other parameters or heroes starts over.
    OnDeferShow.Add([this] { Initialize(); });
    OnDeferHide.Add([this] {
        if (const HorseWindowServices* services = Services(); services && services->menus)
            for (const int menu : {kHorsePacketMenu, kSoulPacketMenu, kSoulDetailMenu})
                services->menus->CloseMenu(menu);
    });
    Window::Awake();
}

void HorseView::OnDestroy() {
    // Dropped before the base teardown, since the mediator was built with a reference to this
    // view.
    mediator_.reset();
    Window::OnDestroy();
}

void HorseView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

void HorseView::ShowPart(const Engine::Ref<Engine::GameObject>& part, bool shown) const {
    if (Engine::GameObject* alive = part.Get()) alive->SetActive(shown);
}

void HorseView::disableBtn(bool value) {
    // The flag outlives this call: UpdateHorseView reads it before it shows the disarm button
    // again. Passing false shows nothing by itself, which is why Initialize switches the other
    // buttons on first.
    disableBtn_ = value;
    if (!value) return;
    for (const auto* button : {&btnPacket, &btnDisarm, &btnDivide, &btnSoulPacket}) ShowPart(*button, false);
}

void HorseView::OnEmptyHorseClick() { OnShowHorsePacket(); }

// Ties a companion window to this view until it hides. The window may be opened again before that,
// so the handler from the last time is removed first; otherwise onHide would run twice for one
// hide. The new handler holds the view weakly because the companion can outlive it.
template <class W>
void HorseView::Remember(Companion<W>& companion, W& window, void (HorseView::*onHide)()) {
    if (companion.hideHandler) window.OnDeferHide.Remove(companion.hideHandler);
    companion.window = &window;
    companion.hideHandler = window.OnDeferHide.Add([view = Engine::Ref<HorseView>(this), onHide] {
        if (HorseView* alive = view.Get()) (alive->*onHide)();
    });
}

// Removes the hide handler and empties the record, so that a later Remember starts without an old
// handler. For a companion that is already gone, only the record needs emptying.
template <class W>
void HorseView::Forget(Companion<W>& companion) {
    if (W* window = companion.window.Get(); window && companion.hideHandler)
        window->OnDeferHide.Remove(companion.hideHandler);
    companion = {};
}

void HorseView::HideHorsePacket() {
    // Cleared before Forget, which empties the reference this lookup depends on.
    if (HorsePacket* packet = horsePacket.window.Get()) packet->onHorseRide = nullptr;
    Forget(horsePacket);
}

void HorseView::HideHorseSoulPacket() {
    // One packet window serves both fitting and browsing. Without this, callbacks from the last
    // opening would stay on it after this view let go.
    if (HorseSoulPacket* packet = horseSoulPacket.window.Get()) {
        packet->onMountHorseSoul = nullptr;
        packet->onEnhanceHorseSoul = nullptr;
        packet->onMergeHorseSoul = nullptr;
    }
    Forget(horseSoulPacket);
}

void HorseView::HideHorseSoulEnhance() {
    Forget(horseSoulEnhance);
    HorseSoulPacket* packet = horseSoulPacket.window.Get();
    // The soul pack may still be open when the feeding panel hides, showing the soul as it was
    // before. Its list is updated first and the current item is asked for only afterwards, so the
    // detail follows the updated list. A closed pack needs nothing.
    if (!packet || !packet->GetGameObject()->ActiveInHierarchy()) return;
    packet->UpdateHorseSoulView();
    if (packet->CurrentItem()) packet->OnCurrentItemChange(packet->CurrentItem());
}

void HorseView::ForgetSoulDetail() { Forget(horseSoulDetail); }

void HorseView::ForgetSoulMerge() { Forget(horseSoulMerge); }

void HorseView::Initialize() {
    const HorseWindowServices* services = Services();
    if (souls_) {
        souls_->init(services ? services->identify.get() : nullptr,
                     services && services->configs
                         ? services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulEffectConfig>()
                         : nullptr);
        souls_->onShowHorseDetailView = [this](int slot) { OnShowHorseSoulDetailView(slot); };
        souls_->onShowHorseSoulPacket = [this] { OnShowHorseSoulPacket(); };
    }
    // Reset before the lookup, so a window last used for another player falls back to the own
    // heroes when it is opened without parameters.
    other_.reset();
    if (parameters && !parameters->empty() && services && services->otherHorses)
        other_ = services->otherHorses(parameters->front());
    // The other player's heroes come first, then those of the services; with neither the list is
    // empty and no hero gets chosen.
    heroes_ = other_                         ? other_->heroes
              : services && services->heroes ? services->heroes()
                                             : std::vector<HorseHero>{};
    // Another player's horses are only looked at.
    for (const auto* button : {&btnPacket, &btnSoulPacket, &btnDivide}) ShowPart(*button, true);
    // Must follow the loop above, which turns all three buttons on; for another player this hides
    // them again. The disarm button is left to UpdateHorseView, as it also depends on there being
    // a horse.
    disableBtn(isOhterUser());
    UpdateSoulPackRedPoint();
    BuildHeads();
    // Without the reset, setCurrentHero would take the first hero for already shown and return
    // early, leaving the display from the last opening.
    currentHero_.reset();
    // The head list marks the first hero and reports him.
    if (auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeadList);
        heads && !heroes_.empty())
        heads->SetSelectIndex(0);
    else if (!heroes_.empty())
        setCurrentHero(heroes_.front());
    // A refine candidate the server kept since the last session is offered again.
    if (services && services->identify) services->identify->CheckConcise();
}

void HorseView::BuildHeads() {
    auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeadList);
    if (!heads) return;
    // The head's soul red point follows the hero; another player's stays dark.
    std::vector<std::shared_ptr<CommonUI::WatchedHead>> shown;
    for (const HorseHero& hero : heroes_)
        shown.push_back(std::make_shared<CommonUI::WatchedHead>(hero.uid, hero.name, !other_, hero.head));
    heads->ShowHeroes(shown);
}

void HorseView::OnHeadIconSelect(const CommonUI::HeadList::HeroPtr& head) {
    // The head is matched by its id to get the full entry from heroes_. A null head or an unknown
    // id matches nothing, and the current hero stays.
    const auto chosen = std::find_if(heroes_.begin(), heroes_.end(), [&head](const HorseHero& hero) {
        return head && hero.uid == head->uid();
    });
    if (chosen != heroes_.end()) setCurrentHero(*chosen);
}

// Clones each attribute, because cachedprop_ has to keep the values of an earlier moment while the
// hero's bundle goes on changing. No hero, no services or no attribute list gives an empty result.
HorseViewRules::PropList HorseView::CurrentProps() const {
    const HorseWindowServices* services = Services();
    HorseViewRules::PropList copy;
    if (!currentHero_ || !services || !services->itprop) return copy;
    if (const auto& list = services->itprop->Bundle(currentHero_->uid).HorseProp())
        for (const auto& prop : list->props())
            if (prop) copy.push_back(prop->Clone());
    return copy;
}

void HorseView::setCurrentHero(const HorseHero& hero) {
    // Choosing the shown hero again does nothing, which also keeps cachedprop_ as the base for
    // gains still to be floated.
    if (currentHero_ && currentHero_->uid == hero.uid) return;
    currentHero_ = hero;
    // Taken after currentHero_ is set and before UpdateHorseView, so that FloatGains compares the
    // new hero with himself. With the old hero's list left in place, the difference between two
    // heroes could float up as a gain.
    cachedprop_ = CurrentProps();
    ShowPart("Glowing", false);
    UpdateHorseView(false);
}

// Another player's relation comes only from the lookup he was opened with. Falling back to
// HeroHasHorse could show an own hero's horse where the ids happen to agree.
std::shared_ptr<HeroHorse> HorseView::Relation() const {
    if (!currentHero_) return nullptr;
    if (other_) return other_->relation ? other_->relation(currentHero_->uid) : nullptr;
    return HeroHorse::HeroHasHorse(static_cast<int>(currentHero_->uid));
}

void HorseView::UpdateHorseView(bool withEffects) {
    if (!currentHero_) return;
    const std::shared_ptr<HeroHorse> relation = Relation();
    // The horse takes its touches where it stands; without one the placeholder takes them.
    ShowPart(tipShowGameobj, relation && relation->horse);
    if (relation && relation->horse) {
        ShowPart(horseNotExist, false);
        // Set before ShowHorse, because the model check there and ControlerBtn further down read
        // currentHorse_ instead of the relation.
        currentHorse_ = relation->horse;
        ShowHorse(*relation, withEffects);
    } else {
        // With currentHorse_ empty, the check passed on by ShowHorse answers false, so a model
        // still under way for the previous horse is no longer wanted.
        currentHorse_.reset();
        ShowPart("BasicInfo", false);
        ShowPart("Souls", false);
        // Another player's empty place offers nothing to tap.
        ShowPart(horseNotExist, !other_);
        ShowHorseModel(horseBody ? horseBody->FindChild("Model") : nullptr, "", nullptr);
    }
    ShowPart(btnDisarm, currentHorse_ != nullptr && !disableBtn_);
    ControlerBtn();
    if (!other_) FloatGains();
    Core::Debugger::Log(std::string(other_ ? "HorseView: the other player's hero " : "HorseView: hero ") +
                        std::to_string(currentHero_->uid) +
                        (currentHorse_ ? " rides horse " + std::to_string(currentHorse_->UniqueId()) +
                                             " with " + std::to_string(currentHorse_->Stars()) + " stars"
                                       : std::string(" rides no horse")));
}

// Expects a relation that holds a horse, which UpdateHorseView has checked. With withEffects the
// circle starts hidden and comes in through the pop-up list, and the glow is switched on at the
// end; without it the circle and the slots appear at once.
void HorseView::ShowHorse(const HeroHorse& relation, bool withEffects) {
    const HorseItem& horse = *relation.horse;
    const std::string avatar = AvatarOf(horse);
    // The check compares avatars rather than horses. Switching between two horses with the same
    // avatar leaves a model under way still wanted, while a switch to a different avatar turns it
    // down.
    ShowHorseModel(horseBody ? horseBody->FindChild("Model") : nullptr, avatar,
                   [view = Engine::Ref<HorseView>(this)](const std::string& wanted) {
                       const HorseView* alive = view.Get();
                       return alive && alive->currentHorse_ && AvatarOf(*alive->currentHorse_) == wanted;
                   });
    ShowPart("SoulCircle", !withEffects);
    if (HorseBasicInfo* info = horseBasicInfo.Get()) info->Show(horse.Name(), horse.Color(), horse.Stars());
    const HorseWindowServices* services = Services();
    const std::vector<std::int32_t> byColour =
        services ? services->Constant(kSlotsByColourConst) : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> unlock =
        services ? services->Constant(kSlotUnlockLevelsConst) : std::vector<std::int32_t>{};
    const HorseViewRules::SoulSlots slots = HorseViewRules::OpenSoulSlots(
        horse.Color(), byColour, unlock, services ? services->AccountLevel() : 0);
    // Done before ShowSouls, which reads the hole list for the slot backgrounds. Another player's
    // horse is left out, as this lookup does not go through other_.
    if (const auto shared = other_ ? nullptr : HeroHorse::HorseIfEquipOrNot(relation.horseId))
        shared->SetHoleCount();
    if (souls_) {
        // The order matters: PopSoulCircle empties the list that ShowSouls adds to and hands over.
        // Swapped, the slots would pop in without the circle, which was hidden above for that
        // pop-up.
        souls_->PopSoulCircle(GetGameObject()->FindChild("SoulCircle"));
        souls_->ShowSouls(relation, slots.open, unlock, slots.levelOffset, withEffects);
    }
    UpdateRedPoints();
    if (withEffects) ShowPart("Glowing", true);
    Core::Debugger::Log("HorseView: horse " + std::to_string(horse.UniqueId()) + " opens " +
                        std::to_string(slots.open) + " of " + std::to_string(relation.soulSlots) +
                        " soul slots");
}

void HorseView::ControlerBtn() {
    const HorseWindowServices* services = Services();
    const int lordLevel = services ? services->AccountLevel() : 0;
    const std::vector<std::int32_t> refineLevels =
        services ? services->Constant(kRefineLevelsConst) : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> awakeLevels =
        services ? services->Constant(kAwakeLevelsConst) : std::vector<std::int32_t>{};
    HorseViewRules::GrowthHorse growth;
    if (currentHorse_) {
        growth.stars = currentHorse_->Stars();
        growth.secSkill = currentHorse_->SecSkill();
        if (const auto* row = currentHorse_->horseAwakeConfig) {
            growth.holeCount = row->holeCount();
            growth.awakeLevel = row->awakelevel();
        }
    }
    // Only the first refine level counts for showing the button. With levels 30 and 60, an account
    // at level 45 sees it, yet HandleOnConcise still refuses a horse with a second skill until 60.
    ShowPart(btnConcise, currentHorse_ && !other_ && growth.stars >= HorseViewRules::kGrowthStars &&
                             !refineLevels.empty() && lordLevel >= refineLevels.front());
    if (auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BtnConcise/Label")) {
        const HorseViewRules::RefineCaption refine = HorseViewRules::RefineCaptionFor(growth.awakeLevel);
        caption->text(Utils::Localized::Instance().Replace(refine.textKey));
        caption->spacingX = refine.spacingX;
    }
    // The second awakening level is passed only if the table has one; nullopt keeps a missing
    // level apart from a level of 0.
    const HorseViewRules::GrowthButtons buttons = HorseViewRules::GrowthButtonsFor(
        growth, lordLevel, awakeLevels.size() > 1 ? std::optional<int>(awakeLevels[1]) : std::nullopt,
        other_.has_value());
    ShowPart(awakeBtn, currentHorse_ && buttons.awake);
    ShowPart(goldAwakeBtn, currentHorse_ && buttons.goldAwake);
}

void HorseView::UpdateRedPoints() {
    const std::shared_ptr<HeroHorse> relation = Relation();
    const HorseWindowServices* services = Services();
    if (!souls_ || !relation || other_) return;
    const std::vector<Inventory::ItemPtr> pack =
        services && services->souls
            ? services->souls->GetPackItem(false, false, true, Inventory::PackSortType::Pack_Soul)
            : std::vector<Inventory::ItemPtr>{};
    for (int slot = 0; slot < souls_->Slots(); ++slot) {
        // The ring may have more widgets than the soul array has entries. Those past the end count
        // as empty and get their red point switched off.
        const auto fitted = slot < HeroHorse::EQ_SLOTS
                                ? std::dynamic_pointer_cast<HorseSoulItem>(
                                      relation->HorseSouls()[static_cast<std::size_t>(slot)])
                                : nullptr;
        bool better = false;
        if (fitted)
            for (const Inventory::ItemPtr& item : pack) {
                const auto candidate = std::dynamic_pointer_cast<HorseSoulItem>(item);
                // Souls are compared within one type only, so a better soul of another type does
                // not light this slot.
                if (!candidate || candidate->SoulType() != fitted->SoulType()) continue;
                better = better || HorseViewRules::BetterSoul(candidate->Color(), candidate->experiments,
                                                              fitted->Color(), fitted->experiments);
            }
        souls_->SetRedPointActive(slot, better || (fitted && Awakenable(*fitted)));
    }
}

// A soul can be awakened when its id has an exchange row, the account and soul levels reach that
// row, the awakened item can be made, and the pack covers each cost. A row asking for 10 of one
// item and 5 of another fails with 10 and 4 in the pack. A row without costs passes this last
// test, as all_of over an empty list is true.
bool HorseView::Awakenable(const HorseSoulItem& soul) const {
    const HorseWindowServices* services = Services();
    if (!services || !services->configs || !services->items) return false;
    const auto table = services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulExchgConfig>();
    const Core::PB::HorseSoulExchgConfig* row =
        table ? (*table)[static_cast<std::int32_t>(soul.ItemId())] : nullptr;
    if (!row || services->AccountLevel() < row->playerLevel() || soul.level() < row->soulLevel())
        return false;
    // The item is made only to see whether the row leads to a horse soul; it is dropped again when
    // the method returns.
    const auto awakened = services->items->factory
                              ? std::dynamic_pointer_cast<HorseSoulItem>(
                                    services->items->factory->MakeItem(row->horseRedId(), 1))
                              : nullptr;
    if (!awakened || !services->items->pack) return false;
    return std::all_of(
        row->exchageitem.begin(), row->exchageitem.end(), [services](const Core::PB::ItemNum& need) {
            return services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(need.id()), 0) >=
                   need.num();
        });
}

void HorseView::FloatGains() {
    if (!currentHero_) return;
    const HorseViewRules::PropList now = CurrentProps();
    const HorseViewRules::GainLines gains = HorseViewRules::Gains(now, cachedprop_);
    auto* hud = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>("HorseBody");
    Engine::GameObject* body = GetGameObject()->FindChild("HorseBody");
    for (const HorseViewRules::FloatText& line : gains.lines) {
        if (hud) hud->HuD(body, line.text, -1).PositionOff({0, kGainRise, 0}).Play(line.delay);
        // The text of a number has six decimals, so a delay of 0.3 arrives as 0.300000 and is cut
        // to 0.3.
        Core::Debugger::Log("HorseView: hero " + std::to_string(currentHero_->uid) + " gains " + line.text +
                            " after " + std::to_string(line.delay).substr(0, 3));
    }
    // The stored list moves on only when Gains reports a rise; otherwise the next update is still
    // compared with the older values.
    if (gains.rose) cachedprop_ = now;
}

void HorseView::OnHorseBound(bool bound, const std::shared_ptr<HorseItem>& horse) {
    // The callback tells of the own horses: another player's shown hero is not theirs.
    if (other_) return;
    if (bound) currentHorse_ = horse;
    if (const HorseWindowServices* services = Services();
        services && services->refreshHorseSkills && currentHero_)
        services->refreshHorseSkills(currentHero_->uid, bound);
}

void HorseView::HandleOnConcise() {
    const HorseWindowServices* services = Services();
    const std::shared_ptr<HorseItem> horse = currentHorse_;
    if (!services || !horse) return;
    const std::vector<std::int32_t> levels = services->Constant(kRefineLevelsConst);
    // A second skill raises the bar to the second refine level. With fewer than two levels in the
    // table there is nothing to reach, and such a horse is refused. With levels 30 and 60, a horse
    // without a second skill passes this test at any account level, as the first level was used
    // for showing the button.
    const bool skillShort =
        horse->SecSkill() > 0 && (levels.size() < 2 || services->AccountLevel() < levels[1]);
    if (skillShort || horse->Stars() < 4 || horse->Color() < kRefineColour)
        return services->Message(kRefineRefusedMessage);
    if (!services->menus) return;
    // The lambda keeps the horse that was clicked, so the window gets that one even if another
    // hero is chosen before it is filled.
    services->menus->OpenMenu(HorseConciseView::kMenuId, [horse](UI::Window& window) {
        if (auto* view = dynamic_cast<HorseConciseView*>(&window)) {
            // A horse with a second skill is refined the gold way.
            view->SetTitle(horse->SecSkill() > 0 ? Utils::Localized::Instance().Replace(kGoldRefineTitleKey)
                                                 : std::string());
            view->SetArmedHorse(horse);
            view->Refresh();
        }
    });
}

void HorseView::HandleOnAwake() {
    const HorseWindowServices* services = Services();
    const std::shared_ptr<HorseItem> horse = currentHorse_;
    if (!services || !horse || !services->menus) return;
    // The horse's hole count may equal the one identify gives but not exceed it: 4 against 3 gives
    // the message, 3 against 3 opens the window.
    if (horse->horseAwakeConfig && services->identify &&
        horse->horseAwakeConfig->holeCount() > services->identify->holeCount())
        return services->Message(kAwakeTopMessage);
    services->menus->OpenMenu(HorseAwakeView::kMenuId, [horse](UI::Window& window) {
        if (auto* view = dynamic_cast<HorseAwakeView*>(&window)) view->Initialization(horse);
    });
}

void HorseView::HandleOnGoldAwake() {
    const HorseWindowServices* services = Services();
    const std::shared_ptr<HorseItem> horse = currentHorse_;
    if (!services || !horse || !services->menus) return;
    // The account has to be above this level; being exactly at it still gives the message.
    if (services->AccountLevel() <= kGoldAwakeLordLevel) return services->Message(kGoldAwakeLevelMessage);
    // A horse past the top awakening level ends here without a message.
    if (horse->horseAwakeConfig && horse->horseAwakeConfig->awakelevel() > kGoldAwakeTopLevel) return;
    // Decides which horses count towards gold awakening: five stars, colour 6 or more and an
    // awakening level above 4. A horse without an awakening row does not count.
    const auto candidate = [](const HorseItem& item) {
        return item.Stars() == 5 && item.Color() >= 6 && item.horseAwakeConfig &&
               item.horseAwakeConfig->awakelevel() > 4;
    };
    int count = 0;
    if (services->horseSys)
        for (const auto& packed : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
            count += packed && candidate(*packed) ? 1 : 0;
    // The ridden horses are added to the packed ones, so the shown horse counts itself if it
    // qualifies.
    for (const HorseHero& hero : heroes_)
        if (const auto ridden = HeroHorse::HeroHasHorse(static_cast<int>(hero.uid)); ridden && ridden->horse)
            count += candidate(*ridden->horse) ? 1 : 0;
    if (count < kGoldAwakeCandidates) return services->Message(kGoldAwakeFewMessage);
    services->menus->OpenMenu(HorseGoldAwakeView::kMenuId, [horse](UI::Window& window) {
        if (auto* view = dynamic_cast<HorseGoldAwakeView*>(&window)) view->Initialization(horse);
    });
}

void HorseView::HandleOnDisarmHorse() {
    // Hero id 0 stands where HandleOnEquipHorse sends the hero, so the horse goes out without a
    // rider. The last argument is false for horses and true for souls.
    if (const HorseWindowServices* services = Services(); services && currentHorse_)
        services->SendHorseEquip(currentHorse_->UniqueId(), 0u, false);
}

void HorseView::OnShowHorsePacket() {
    const HorseWindowServices* services = Services();
    if (!services || !services->horseSys || !services->menus) return;
    if (services->horseSys->GetPackItem([](const HorseItem&) { return true; }).empty()) {
        services->Message(kNoPackHorseMessage);
        return;
    }
    // The view is held weakly and looked up again inside, because the menu may call back after
    // this window is gone. The other companion windows below are opened in the same way.
    services->menus->OpenMenu(kHorsePacketMenu, [view = Engine::Ref<HorseView>(this)](UI::Window& window) {
        auto* packet = dynamic_cast<HorsePacket*>(&window);
        HorseView* opener = view.Get();
        if (!packet || !opener) return;
        opener->Remember(opener->horsePacket, *packet, &HorseView::HideHorsePacket);
        packet->onHorseRide = [view](const std::shared_ptr<HorseItem>& horse) {
            if (HorseView* alive = view.Get()) alive->HandleOnEquipHorse(horse);
        };
        packet->UpdateHorsePacket();
    });
}

void HorseView::OpenDivideHorseView() {
    if (const HorseWindowServices* services = Services(); services && services->menus)
        services->menus->OpenMenu(kBreakMenu, std::make_shared<std::vector<std::any>>(
                                                  std::vector<std::any>{std::any(kBreakHorsePage)}));
}

void HorseView::HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse) {
    if (const HorseWindowServices* services = Services(); services && horse && currentHero_)
        services->SendHorseEquip(horse->UniqueId(), currentHero_->uid, false);
}

// Opens the soul pack to fit a soul into the slot clicked last. It opens only when the pack holds
// at least one soul the horse could take: not an experience soul, and of a type not fitted yet.
void HorseView::OnShowHorseSoulPacket() {
    if (other_) return;
    const HorseWindowServices* services = Services();
    if (!services || !services->souls || !services->menus) return;
    const std::shared_ptr<HeroHorse> relation = Relation();
    const std::vector<Inventory::ItemPtr> pack =
        services->souls->GetPackItem(false, false, true, Inventory::PackSortType::Pack_Soul);
    const std::uint32_t fitted = relation ? HorseViewRules::FittedSoulTypeMask(relation->soulDetail) : 0u;
    // A soul type is tested as one bit of the mask, picked by its low four bits: type 3 tests 1 <<
    // 3 = 8, and a set bit means the type is already on the horse.
    const bool offered = std::any_of(pack.begin(), pack.end(), [fitted](const Inventory::ItemPtr& item) {
        const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item);
        return soul &&
               (!soul->Config() ||
                soul->Config()->type() != static_cast<int>(horseTypeId::HorseSoulExperience)) &&
               (fitted & 1u << (static_cast<unsigned>(soul->SoulType()) & 15u)) == 0;
    });
    if (!offered) {
        services->Message(kNoSoulMessage);
        return;
    }
    services->menus->OpenMenu(kSoulPacketMenu, [view = Engine::Ref<HorseView>(this)](UI::Window& window) {
        auto* packet = dynamic_cast<HorseSoulPacket*>(&window);
        HorseView* opener = view.Get();
        if (!packet || !opener) return;
        opener->Remember(opener->horseSoulPacket, *packet, &HorseView::HideHorseSoulPacket);
        // This window may last have been opened by OnShowHorseSoulPacketClick, so the browsing
        // callback is cleared; that method clears onMountHorseSoul in turn.
        packet->onEnhanceHorseSoul = nullptr;
        packet->onMountHorseSoul = [view](const Inventory::ItemPtr& soul) {
            if (HorseView* alive = view.Get()) alive->HandleOnEquipHorseSoul(soul);
        };
        packet->onMergeHorseSoul = [view](const Inventory::ItemPtr& shard) {
            if (HorseView* alive = view.Get()) alive->OnShowHorseSoulMerge(shard);
        };
        packet->horseSoulExpSet = SoulExperienceTable();
        packet->Open(false);
    });
}

void HorseView::OnHorseClick() { OnShowHorseTip(); }

void HorseView::OnShowHorseTip() {
    const HorseWindowServices* services = Services();
    if (!currentHorse_ || !services || !services->menus) return;
    auto tip = std::make_shared<HorseTipsItem>(currentHorse_);
    // Without the touch area the tip hangs on the window's own object. The reference is weak, as
    // the menu may open after the anchor is gone.
    Engine::Ref<Engine::GameObject> anchor(tipShowGameobj ? tipShowGameobj.Get() : GetGameObject());
    services->menus->OpenMenu(kItemTipsMenu, [tip, anchor, menus = services->menus](UI::Window& window) {
        if (auto* tips = dynamic_cast<CommonUI::IItemTipsTarget*>(&window)) {
            tips->TipHideFlag(int(CommonUI::ItemTipsHideFlag::None));
            tips->ShowTips(tip, anchor.Get());
            CommonUI::HorseTipsExt::Attach(*window.GetGameObject(), menus);
        }
    });
}

// Opens the soul pack for browsing. The check asks for shards and experience souls as well, so
// either of these alone is enough to open the window, unlike in the fitting path.
void HorseView::OnShowHorseSoulPacketClick() {
    const HorseWindowServices* services = Services();
    if (!services || !services->souls || !services->menus) return;
    if (services->souls->GetPackItem(true, true, true, Inventory::PackSortType::Pack_Soul).empty()) {
        services->Message(kNoSoulMessage);
        return;
    }
    services->menus->OpenMenu(kSoulPacketMenu, [view = Engine::Ref<HorseView>(this)](UI::Window& window) {
        auto* packet = dynamic_cast<HorseSoulPacket*>(&window);
        HorseView* opener = view.Get();
        if (!packet || !opener) return;
        opener->Remember(opener->horseSoulPacket, *packet, &HorseView::HideHorseSoulPacket);
        packet->onMountHorseSoul = nullptr;
        packet->onEnhanceHorseSoul = [view](const std::shared_ptr<HorseSoulItem>& soul) {
            if (HorseView* alive = view.Get()) alive->HandleOnOpenEnhanceHorseSoulView(soul);
        };
        packet->onMergeHorseSoul = [view](const Inventory::ItemPtr& shard) {
            if (HorseView* alive = view.Get()) alive->OnShowHorseSoulMerge(shard);
        };
        packet->horseSoulExpSet = SoulExperienceTable();
        packet->Open(true);
    });
}

void HorseView::UpdateSoulPackRedPoint() {
    const HorseWindowServices* services = Services();
    const Inventory::ItemModel* items = services ? services->items.get() : nullptr;
    // The count needs each link of this chain. A missing one, or another player's view, turns the
    // point off rather than leaving its last state.
    if (other_ || !items || !items->factory || !items->factory->itemAssemConfig || !items->pack) {
        ShowPart(soulPacketRedPoint, false);
        return;
    }
    soulShardMergeNum = SoulMergeRules::MergeNumber(*items->factory->itemAssemConfig, horseSoulShardId);
    // The point lights as soon as one merge is possible: with a merge number of 10, 10 shards
    // light it and 9 do not.
    ShowPart(soulPacketRedPoint, items->pack->GetItemCountByID(static_cast<std::uint32_t>(horseSoulShardId),
                                                               0) >= soulShardMergeNum);
}

void HorseView::OnShowHorseSoulMerge(const Inventory::ItemPtr& item) {
    const HorseWindowServices* services = Services();
    if (!item || !services || !services->menus) return;
    services->menus->OpenMenu(
        HorseSoulMergepanel::kMenuId, [item, view = Engine::Ref<HorseView>(this)](UI::Window& window) {
            auto* merge = dynamic_cast<HorseSoulMergepanel*>(&window);
            HorseView* opener = view.Get();
            if (!merge || !opener) return;
            opener->Remember(opener->horseSoulMerge, *merge, &HorseView::ForgetSoulMerge);
            merge->onShardsChange = [view] {
                if (HorseView* alive = view.Get()) alive->UpdateSoulPackRedPoint();
            };
            merge->InitPanel();
            // An item that is not a shard still opens the panel, but with no shard chosen. The
            // choice is made after InitPanel and before the update, so that the update works with
            // it.
            merge->soulShard =
                HorseSoulPacket::KindOf(*item) == HorseSoulPacket::Kind::Shard ? item : nullptr;
            merge->UpdateHorseMergePanel();
        });
}

// The soul is read from the slot widget, so the detail shows what the ring shows at the click. An
// empty slot or a slot number outside the ring opens nothing.
void HorseView::OnShowHorseSoulDetailView(int slot) {
    const HorseWindowServices* services = Services();
    HorseSoulAI* widget = souls_ ? souls_->Slot(slot) : nullptr;
    const auto soul = widget ? std::dynamic_pointer_cast<HorseSoulItem>(widget->item) : nullptr;
    if (!services || !services->menus || !soul) return;
    services->menus->OpenMenu(kSoulDetailMenu, [view = Engine::Ref<HorseView>(this), soul,
                                                other = other_.has_value()](UI::Window& window) {
        auto* detail = dynamic_cast<HorseSoulDetailView*>(&window);
        HorseView* opener = view.Get();
        if (!detail || !opener) return;
        opener->Remember(opener->horseSoulDetail, *detail, &HorseView::ForgetSoulDetail);
        detail->currentItem = soul;
        // Another player's soul is shown without its buttons.
        detail->disableBtn(other);
        detail->horseSoulExpSet = SoulExperienceTable();
        detail->onDisarmHorseSoul = [view](const Inventory::ItemPtr& item) {
            if (HorseView* alive = view.Get()) alive->HandleOnDisarmHorseSoul(item);
        };
        detail->onOpenEnhanceHorseSoulView = [view](const std::shared_ptr<HorseSoulItem>& item) {
            if (HorseView* alive = view.Get()) alive->HandleOnOpenEnhanceHorseSoulView(item);
        };
        detail->UpdateView();
    });
}

// Asks for the chosen soul to be put on the shown horse. One horse takes a single soul of each
// type, so the types of the souls already fitted are gathered first and a repeated type ends in a
// message.
void HorseView::HandleOnEquipHorseSoul(const Inventory::ItemPtr& soul) {
    const HorseWindowServices* services = Services();
    const std::shared_ptr<HeroHorse> relation = Relation();
    if (!services || !soul || !relation || !currentHorse_) return;
    std::vector<int> fitted;
    for (int slot = 0; slot < std::min(relation->soulSlots, HeroHorse::EQ_SLOTS); ++slot)
        if (const auto& item = relation->HorseSouls()[static_cast<std::size_t>(slot)]; item && item->Config())
            fitted.push_back(item->Config()->type());
    if (soul->Config() && HorseViewRules::SoulTypeFitted(fitted, soul->Config()->type())) {
        services->Message(HorseViewRules::kSoulTypeFittedMessage);
        return;
    }
    // The ring stored this slot on the click that led to opening the pack.
    const int slot = souls_ ? souls_->selectedSlot : 0;
    // Horse and slot travel in one number, with the slot in the low four bits: horse 1000 and slot
    // 2 give 1000 * 16 + 2 = 16002. The slot must therefore stay below 16.
    services->SendHorseEquip(soul->UniqueId(),
                             currentHorse_->UniqueId() * 16u + static_cast<std::uint32_t>(slot), true);
}

// Here nullopt takes the place of the horse and slot number, so the soul is sent without a target.
void HorseView::HandleOnDisarmHorseSoul(const Inventory::ItemPtr& soul) {
    if (const HorseWindowServices* services = Services(); services && soul)
        services->SendHorseEquip(soul->UniqueId(), std::nullopt, true);
}

// Reached from the browsing pack and from the soul detail. The hide handler set here refreshes a
// soul pack that is still open, so a change made by feeding shows there once the panel closes.
void HorseView::HandleOnOpenEnhanceHorseSoulView(const std::shared_ptr<HorseSoulItem>& soul) {
    const HorseWindowServices* services = Services();
    if (!services || !services->menus || !soul) return;
    services->menus->OpenMenu(kSoulFeedMenu, [soul, view = Engine::Ref<HorseView>(this)](UI::Window& window) {
        auto* feed = dynamic_cast<HorseSoulEnhancePanel*>(&window);
        HorseView* opener = view.Get();
        if (!feed || !opener) return;
        opener->Remember(opener->horseSoulEnhance, *feed, &HorseView::HideHorseSoulEnhance);
        feed->horseSoulExpSet = SoulExperienceTable();
        feed->InitPanel();
        feed->UpdateEnhanceView(soul);
    });
}

// Called inside menu callbacks that hold the view only weakly, hence it asks the installed
// services and no view. Without services or configs the windows get a null table.
std::shared_ptr<HorseSoulExpSet> HorseView::SoulExperienceTable() {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->configs
               ? services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulExpConfig>()
               : nullptr;
}

void HorseView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Horse
