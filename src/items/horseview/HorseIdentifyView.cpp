/*
 * Shows the farm's wild horses with the countdown to the next one, and turns button clicks into
 * summon and identify requests. Requests leave through the farm item, and its signals come back by
 * way of the mediator to redraw the panel or play a result. TimerControl works the countdown out
 * from the farm's timestamp on show, redraw and pause changes, while Update ticks it in between.
 * An identification spans several delayed steps and windows; isIdentifing refuses a second one
 * until ShowItemGetPanel clears it.
 */
#include "items/horseview/HorseIdentifyView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/PackSortType.h"
#include "items/core/SubSysPack.h"
#include "items/core/UIHuDTween.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseFarmRules.h"
#include "items/horseview/HorseIdentifyMediator.h"
#include "items/horseview/HorseMergepanel.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorsePacket.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "net/PacketManager.h"
#include "proto/C_Horse_Info_0x500.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

namespace {
constexpr int kPriceFontSize = 22, kTextFontSize = 20, kTextSpacing = -2;

// Whole seconds since startup, not a time of day. Only differences mean anything, so
// farm->timeStamp has to come from this same clock.
std::int64_t Now() { return static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup()); }

// A text that cannot be formatted is shown raw rather than left blank.
std::string Formatted(const std::string& content, int value) {
    const Utils::FormatArg args[] = {Utils::FormatArg(value)};
    return Utils::FormatStandard(content, args).value_or(content);
}

void SetText(const Engine::Ref<Engine::UILabel>& label, std::string text) {
    if (Engine::UILabel* found = label.Get()) found->text(std::move(text));
}

} // namespace

HorseIdentifyView::HorseIdentifyView() = default;
// A copy takes over only the base part; references, subscriptions and countdown are not shared
// with the source.
HorseIdentifyView::HorseIdentifyView(const HorseIdentifyView& other) : CloneableComponent(other) {}
HorseIdentifyView::~HorseIdentifyView() = default;

const HorseWindowServices* HorseIdentifyView::Services() const { return HorseWindowServices::current; }

// Null when there are no services or no farm, so callers test the result before use.
HorseFarmItem* HorseIdentifyView::Farm() const {
    const HorseWindowServices* services = Services();
    return services ? services->farm.get() : nullptr;
}

void HorseIdentifyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnAdvanced", [this] { AdvancedSummon(); }},
                                            {"BtnNormal", [this] { NormalSummon(); }},
                                            {"BtnBatchSummon", [this] { BatchSummon(); }},
                                            {"BtnIdentify", [this] { IdentifyHorse(); }},
                                            {"BtnIdentifyAll", [this] { IdentifyHorseMultipleTimes(); }},
                                            {"BtnMerge", [this] { HorseMerge(); }},
                                            {"BtnPacket", [this] { OpenHorsePacket(); }},
                                            {"BtnRide", [this] { OpenRideView(); }},
                                        });
    // The texts are looked up once. TokenString and GainNormalHorse still hold a placeholder,
    // which Formatted fills at each use.
    const auto& text = Utils::Localized::Instance();
    TokenString = text.Replace(kTokenText);
    GainAdvancedHorse = text.Replace(kGainAdvancedText);
    GainNormalHorse = text.Replace(kGainNormalText);
    lableLevel = self->GetComponentAt<Engine::UILabel>("Level");
    lableTime = self->GetComponentAt<Engine::UILabel>("Time");
    labelTimeConst = self->GetComponentAt<Engine::UILabel>("TimeConst");
    labelFullConst = self->GetComponentAt<Engine::UILabel>("FullConst");
    lableIdentifyMoney = self->GetComponentAt<Engine::UILabel>("IdentifyMoney");
    labelIdentifyTenTiemsMoney = self->GetComponentAt<Engine::UILabel>("IdentifyTenMoney");
    lableNumber = self->GetComponentAt<Engine::UILabel>("Number");
    lableToken = self->GetComponentAt<Engine::UILabel>("Token");
    lableAvailableToken = self->GetComponentAt<Engine::UILabel>("TokenBox/AvailableToken");
    labelSummonGold = self->GetComponentAt<Engine::UILabel>("SummonGold");
    lableSummonSilver = self->GetComponentAt<Engine::UILabel>("SummonSilver");
    spriteGold = self->GetComponentAt<Engine::UISprite>("SpriteGold");
    spriteSilver = self->GetComponentAt<Engine::UISprite>("SpriteSilver");
    advancedHorseModel = self->GetComponentAt<Engine::UIPlayTween>("AdvancedHorse");
    normalHorseModel = self->GetComponentAt<Engine::UIPlayTween>("NormalHorse");
    horseGlow = self->GetComponentAt<Engine::UIWidget>("HorseGlow");
    identifySuccess = self->FindChild("IdentifySuccess");
    horseMergeRedPoint = self->FindChild("BtnMerge/RedPoint");
    // A label is supplied only if the tween has none, so one assigned beforehand is kept.
    if (auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("AdvancedHorse"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("AdvancedHorse/HudLabel");
    // The connection is made once, here, so the farm must already exist for its signals to reach
    // this window.
    if (HorseFarmItem* farm = Farm()) mediator_ = std::make_unique<HorseIdentifyMediator>(*this, *farm);
    OnDeferShow.Add([this] { DeferShow(); });
    // A hidden window follows neither the pack nor the pause; DeferShow subscribes again.
    OnDeferHide.Add([this] {
        steps_.Cancel();
        packFollow_.Remove();
        pauseFollow_.Remove();
    });
    Window::Awake();
}

void HorseIdentifyView::Start() {
    Window::Start();
    // Keeps the horse info request to one per window, even if Start runs again.
    if (started_) return;
    started_ = true;
    if (const HorseWindowServices* services = Services(); services && services->packetManerger)
        services->packetManerger->Session().Proto(Core::PB::C_Horse_Info_0x500{}).Wait({0x500}).Exec();
}

void HorseIdentifyView::OnDisable() {
    // Switched off here so that an old glow is not still showing when the window is enabled again.
    SetShown(horseGlow, false);
    Window::OnDisable();
}

// The delayed steps, the subscriptions and the mediator all lead back to this window, so they are
// dropped before the base class tears it down.
void HorseIdentifyView::OnDestroy() {
    steps_.Cancel();
    packFollow_.Remove();
    pauseFollow_.Remove();
    mediator_.reset();
    Window::OnDestroy();
}

void HorseIdentifyView::Tell(int message) const {
    if (const HorseWindowServices* services = Services()) services->Message(message);
}

void HorseIdentifyView::DeferShow() {
    SetRedPoint();
    // The old subscription goes first, so that showing the window repeatedly never leaves two of
    // them running.
    packFollow_.Remove();
    packFollow_ = FollowPack([this] { SetRedPoint(); });
    pauseFollow_.Remove();
    if (const HorseWindowServices* services = Services(); services && services->gamePause)
        pauseFollow_ =
            Engine::Subscription(services->gamePause, services->gamePause->AddListener([this](bool paused) {
                TimerControl();
                CountCheck();
                Core::Debugger::Log("HorseIdentifyView: countdown at " + std::to_string(showTime_) +
                                    " s after the " + (paused ? "pause" : "resume"));
            }));
    // Seeds the countdown before ShowPanel, whose first CountCheck writes the time label before
    // TimerControl has accounted for the elapsed time.
    if (HorseFarmItem* farm = Farm()) showTime_ = static_cast<int>(farm->time);
    ShowPanel();
}

void HorseIdentifyView::ShowPanel() {
    HorseFarmItem* farm = Farm();
    if (!farm) return;
    // TimerControl relies on isFilled_, so the count is checked before it, and again afterwards
    // because it may add horses. At 9 of 10, the first check leaves the countdown running; if
    // TimerControl then adds one, the second check shows 10/10 and swaps the countdown for the
    // full mark.
    CountCheck();
    TimerControl();
    // Must precede ShowAdvancedSummon, which chooses its look from tokenNum.
    farm->RefreshTokenNum();
    SetText(lableLevel, std::to_string(farm->level));
    CountCheck();
    SetText(lableIdentifyMoney, std::to_string(farm->identifyMoney));
    // The price of a full batch, shown even when fewer wild horses are waiting.
    SetText(labelIdentifyTenTiemsMoney,
            std::to_string(farm->identifyMoney * HorseFarmRules::kBatchIdentifyMost));
    SetText(lableToken, Formatted(TokenString, farm->leftIdentifyCount));
    ShowAdvancedSummon();
    ShowNormalSummon();
    ShowHorseModel(false);
}

// Ordinary and senior wild horses share one limit: 3 and 2 with a maximum of 5 read "5/5" and
// count as full. The isFilled_ set here also stops TimerControl and the tick, so it has to be
// refreshed whenever either count changes.
void HorseIdentifyView::CountCheck() {
    HorseFarmItem* farm = Farm();
    if (!farm) return;
    const int total = farm->wildHorseCount + farm->seniorWildHorseCount;
    isFilled_ = total >= farm->horseMaxCount;
    if (!isFilled_)
        SetText(lableTime,
                HorseFarmRules::LabelTime(showTime_, Utils::Localized::Instance().Replace(kDayText)));
    SetText(lableNumber, std::to_string(total) + "/" + std::to_string(farm->horseMaxCount));
    SetShown(lableTime, !isFilled_);
    SetShown(labelTimeConst, !isFilled_);
    SetShown(labelFullConst, isFilled_);
}

// Takes the seconds since the timestamp, the time that was left then and the length of a round,
// and gets back the time left now and the horses produced. If none was produced, AddWildHorse
// returns at once and the stored pair of timestamp and time stays untouched, so a repeated call
// starts from the same base.
void HorseIdentifyView::TimerControl() {
    HorseFarmItem* farm = Farm();
    if (!farm || isFilled_) return;
    const HorseFarmRules::Countdown countdown =
        HorseFarmRules::Advance(Now() - farm->timeStamp, farm->time, farm->Circle());
    // Set before AddWildHorse, which stores this value as farm->time beside the new timestamp.
    showTime_ = countdown.showTime;
    AddWildHorse(countdown.produced, false);
}

void HorseIdentifyView::Update() { refreshHorseFarmTimer(); }

void HorseIdentifyView::refreshHorseFarmTimer() {
    HorseFarmItem* farm = Farm();
    if (!farm || isFilled_) return;
    timer_ += Engine::Time::DeltaTime();
    if (timer_ >= 1.f) {
        // True only on the step from 1 to 0, the moment a horse is due. timeOut_ then tells
        // AddWildHorse to begin a new round instead of keeping the remaining time.
        if (showTime_-- == 1) {
            timeOut_ = true;
            AddWildHorse(1, true);
            CountCheck();
        }
        timer_ = 0.f;
    }
    SetText(lableTime, HorseFarmRules::LabelTime(showTime_, Utils::Localized::Instance().Replace(kDayText)));
}

// Adds n horses and restamps the farm, so that later countdowns are measured from now. After a
// tick has run out with a round of 600, showTime_ becomes 600 and is stored as farm->time; when
// TimerControl calls, the remainder it worked out is stored instead. Zero or fewer horses change
// nothing.
void HorseIdentifyView::AddWildHorse(int n, bool glow) {
    HorseFarmItem* farm = Farm();
    if (!farm || n <= 0) return;
    if (timeOut_) showTime_ = farm->Circle();
    timeOut_ = false;
    farm->timeStamp = Now();
    // farm->time is unsigned, so a negative countdown is held at 0 rather than wrapping to a huge
    // value.
    farm->time = static_cast<std::uint32_t>(std::max(showTime_, 0));
    farm->wildHorseCount =
        HorseFarmRules::AddWild(farm->wildHorseCount, farm->seniorWildHorseCount, n, farm->horseMaxCount);
    ShowHorseModel(glow);
}

// Tokens outrank gold. With 0 tokens and 0 summoning times left the label says that no gold summon
// is available; with 0 tokens and 2 times it shows the gold price; with 3 tokens it shows the
// token text and the count 3, whatever the times are.
void HorseIdentifyView::ShowAdvancedSummon() {
    HorseFarmItem* farm = Farm();
    Engine::UILabel* label = labelSummonGold.Get();
    if (!farm || !label) return;
    const bool noToken = farm->tokenNum < 1;
    // The gold label's children and the box around the token count are alternatives, so exactly
    // one of the two sets is switched on.
    for (Engine::GameObject* child : label->GetGameObject()->Children()) child->SetActive(noToken);
    if (Engine::UILabel* tokens = lableAvailableToken.Get())
        tokens->GetGameObject()->Parent()->SetActive(!noToken);
    const auto& text = Utils::Localized::Instance();
    if (noToken && farm->summoningTimes < 1) {
        label->text(text.Replace(kNoGoldSummonText));
        label->fontSize = kTextFontSize;
        label->spacingX = kTextSpacing;
        SetShown(spriteGold, false);
    } else if (noToken) {
        label->text(std::to_string(farm->summonMoney));
        label->fontSize = kPriceFontSize;
        label->spacingX = 0;
        SetShown(spriteGold, true);
    } else {
        SetText(lableAvailableToken, std::to_string(farm->tokenNum));
        label->text(text.Replace(kTokenSummonKey));
        label->fontSize = kTextFontSize;
        label->spacingX = kTextSpacing;
    }
}

// While silver summons remain, the label carries the price in the larger font with the silver
// sprite; once the limit is reached, a smaller, tighter text replaces both. farm->BatchSummon(1)
// only yields the price of one summon, the same figure NormalSummon gives to the rules.
void HorseIdentifyView::ShowNormalSummon() {
    HorseFarmItem* farm = Farm();
    Engine::UILabel* label = lableSummonSilver.Get();
    if (!farm || !label) return;
    const bool left = farm->silverSummonCount < farm->commonmax();
    label->text(left ? std::to_string(farm->BatchSummon(1))
                     : Utils::Localized::Instance().Replace(kNoSilverSummonText));
    label->fontSize = left ? kPriceFontSize : kTextFontSize;
    label->spacingX = left ? 0 : kTextSpacing;
    SetShown(spriteSilver, left);
}

// Shows at most one picture, the senior horse first: with 1 senior and 4 ordinary horses only the
// advanced one appears. Calls made during the identify effect are ignored, so that a farm refresh
// cannot bring a picture back in the middle of it.
void HorseIdentifyView::ShowHorseModel(bool glow) {
    HorseFarmItem* farm = Farm();
    if (!farm || isIdentifyEffect_) return;
    const bool senior = farm->seniorWildHorseCount > 0;
    const bool common = !senior && farm->wildHorseCount > 0;
    ShowHorsePicture(advancedHorseModel, senior, glow);
    ShowHorsePicture(normalHorseModel, common, glow);
    if (!glow) return;
    SetShown(horseGlow, true);
    // The text waits for gainTextDelay, and hiding the window cancels it.
    steps_.After(gainTextDelay, [this] { ShowGainText(); });
}

void HorseIdentifyView::ShowHorseGlowing() { ShowHorseModel(isShowGlowing); }

void HorseIdentifyView::ShowHorsePicture(const Engine::Ref<Engine::UIPlayTween>& tween, bool shown,
                                         bool glow) const {
    const Engine::UIPlayTween* found = tween.Get();
    Engine::GameObject* picture = found ? found->GetGameObject() : nullptr;
    if (!picture) return;
    // A picture that is already active is left alone, so redrawing the panel does not restart its
    // animation.
    if (!shown || picture->ActiveSelf()) return picture->SetActive(shown);
    picture->SetActive(true);
    // Coming back without glow, the picture is settled instead of replaying its tweens.
    if (!glow) return SettleTweenGroup(picture);
    if (ReplayTweenGroup(picture))
        Core::Debugger::Log("HorseIdentifyView: " + picture->Name() + " comes back with its glow");
}

void HorseIdentifyView::ShowGainText() {
    HorseFarmItem* farm = Farm();
    auto* hud = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>("AdvancedHorse");
    const Engine::UIPlayTween* start = advancedHorseModel.Get();
    if (!farm) return;
    // The wording follows the farm's last summon type, not the picture on show; token and gold
    // both count as advanced.
    const bool advanced = farm->summonType == SummonType::Token || farm->summonType == SummonType::Gold;
    const std::string text = advanced ? GainAdvancedHorse : Formatted(GainNormalHorse, farm->silvGet);
    if (hud && start)
        hud->HuD(start->GetGameObject(), text, advanced ? kGainColour : -1)
            .PositionOff({0, kGainRise, 0})
            .Play(kGainTextSeconds);
    Core::Debugger::Log("HorseIdentifyView: gained " + text);
}

void HorseIdentifyView::AdvancedSummon() {
    HorseFarmItem* farm = Farm();
    const HorseWindowServices* services = Services();
    if (!farm || !services) return;
    // Brings the token count up to date, since the decision below depends on it.
    farm->RefreshTokenNum();
    // A missing gold source counts as 0 gold. The decision carries either a message to show or,
    // when it may be sent, the value that SendSummon takes.
    const HorseFarmRules::Decision decision = HorseFarmRules::AdvancedSummon(
        farm->tokenNum, services->gold ? services->gold() : 0, farm->summonMoney, farm->summoningTimes);
    if (!decision.Send()) return Tell(decision.message);
    // Cleared before the request, so that the glow can come on afresh when the summon succeeds.
    SetShown(horseGlow, false);
    farm->SendSummon(static_cast<std::uint32_t>(decision.value));
}

void HorseIdentifyView::NormalSummon() {
    HorseFarmItem* farm = Farm();
    const HorseWindowServices* services = Services();
    if (!farm || !services) return;
    const HorseFarmRules::Decision decision =
        HorseFarmRules::NormalSummon(services->silver ? services->silver() : 0, farm->BatchSummon(1),
                                     farm->silverSummonCount, farm->commonmax());
    if (!decision.Send()) return Tell(decision.message);
    SetShown(horseGlow, false);
    farm->SendSummon(static_cast<std::uint32_t>(decision.value));
}

void HorseIdentifyView::BatchSummon() {
    if (menuManager) menuManager->OpenMenu(kSummonBuyMenu);
}

void HorseIdentifyView::IdentifyHorse() {
    HorseFarmItem* farm = Farm();
    const HorseWindowServices* services = Services();
    // While an identification is running, further clicks are ignored without a message.
    if (!farm || !services || farm->isIdentifing) return;
    const HorseFarmRules::Decision decision =
        HorseFarmRules::IdentifyOne(services->silver ? services->silver() : 0, farm->identifyMoney,
                                    farm->wildHorseCount, farm->seniorWildHorseCount);
    if (!decision.Send()) return Tell(decision.message);
    // The number is remembered because it later chooses the result window. It and isIdentifing are
    // set before the request goes out, so they are in place whenever the answer arrives.
    identifyTimes_ = decision.value;
    SetShown(horseGlow, false);
    farm->isIdentifing = true;
    farm->IdentifyHorse();
}

void HorseIdentifyView::IdentifyHorseMultipleTimes() {
    HorseFarmItem* farm = Farm();
    const HorseWindowServices* services = Services();
    if (!farm || !services || farm->isIdentifing) return;
    const HorseFarmRules::Decision decision =
        HorseFarmRules::IdentifyBatch(services->silver ? services->silver() : 0, farm->identifyMoney,
                                      farm->wildHorseCount, farm->seniorWildHorseCount);
    if (!decision.Send()) return Tell(decision.message);
    // Should the rules settle on a single horse, the result is presented just as after
    // IdentifyHorse, because only this number is looked at later.
    identifyTimes_ = decision.value;
    SetShown(horseGlow, false);
    farm->isIdentifing = true;
    farm->IdentifyHorseMultipleTimes();
}

void HorseIdentifyView::IdentifyHorseSuccess() {
    SetShown(identifySuccess, true);
    // Holds ShowHorseModel back until AfterIdentifyEffect runs.
    isIdentifyEffect_ = true;
    steps_.After(identifySuccessDelay, [this] { AfterIdentifyEffect(); });
}

void HorseIdentifyView::AfterIdentifyEffect() {
    SetShown(identifySuccess, false);
    // Has to be cleared before ShowHorseModel, which would otherwise return at once.
    isIdentifyEffect_ = false;
    ShowHorseModel(false);
    // Both pictures stay hidden while results are presented; ShowItemGetPanel, or the closing of
    // its list, brings back the one that applies.
    SetShown(advancedHorseModel, false);
    SetShown(normalHorseModel, false);
    // A single horse gets the new-horse window first, and the item panel follows once that window
    // hides. Other counts go straight to the panel.
    if (identifyTimes_ != 1 || !menuManager) return ShowItemGetPanel();
    menuManager->OpenMenu(kNewHorseMenu, [self = Engine::Ref<HorseIdentifyView>(this)](UI::Window& window) {
        auto* shown = dynamic_cast<NewHorseItemView*>(&window);
        if (!shown) return;
        shown->horseUid = 0;
        // Added for one run only, so a later showing of the same window does not trigger the panel
        // again.
        shown->OnDeferHide.AddOnce([self] {
            if (HorseIdentifyView* view = self.Get()) view->ShowItemGetPanel();
        });
    });
}

// Closes an identification, with a list of gains where one is due. Three horses always call for
// the list; one horse does so only if shards came with it, so 1 horse and 2 shards make three
// entries, while 1 horse alone has already been presented and only the picture returns. Without a
// menu manager or item services the list is skipped, but the state is still reset.
void HorseIdentifyView::ShowItemGetPanel() {
    HorseFarmItem* farm = Farm();
    const HorseWindowServices* services = Services();
    if (!farm) return;
    const bool list = identifyTimes_ > 1 || (identifyTimes_ == 1 && farm->hasHorseShard > 0);
    if (list && menuManager && services && services->items) {
        std::vector<Inventory::ItemPtr> gained;
        // A uid that no longer leads to an item is left out of the list.
        for (const std::uint32_t uid : farm->identifyUIds)
            if (Inventory::ItemPtr horse = services->items->Item(uid)) gained.push_back(horse);
        Inventory::ItemFactory* factory = services->items->factory;
        // Every shard becomes an item of its own with a count of 1, so shards are not stacked in
        // the list.
        for (int i = 0; factory && i < farm->hasHorseShard; ++i)
            if (Inventory::ItemPtr shard = factory->MakeItem(static_cast<int>(SubSysHorse::shardId), 1))
                gained.push_back(shard);
        Core::Debugger::Log("HorseIdentifyView: " + std::to_string(gained.size()) + " items gained");
        // The gains are captured as a copy, independent of the farm's uid list, which is cleared
        // below.
        menuManager->OpenMenu(kItemGetMenu,
                              [gained, self = Engine::Ref<HorseIdentifyView>(this)](UI::Window& window) {
                                  auto* view = dynamic_cast<Inventory::ItemGetView*>(&window);
                                  if (!view) return;
                                  view->UpdateViewList(gained);
                                  view->OnClose.AddOnce([self] {
                                      if (HorseIdentifyView* shown = self.Get()) shown->ShowHorseModel(false);
                                  });
                              });
    } else {
        ShowHorseModel(false);
    }
    // Resetting these ends the identification: the uids and shards cannot show up in the next
    // result, and the identify buttons respond again.
    identifyTimes_ = 0;
    farm->identifyUIds.clear();
    farm->hasHorseShard = 0;
    farm->isIdentifing = false;
}

void HorseIdentifyView::HorseMerge() {
    SetShown(advancedHorseModel, false);
    SetShown(normalHorseModel, false);
    if (!menuManager) return;
    menuManager->OpenMenu(kHorseMergeMenu, [self = Engine::Ref<HorseIdentifyView>(this)](UI::Window& window) {
        if (auto* panel = dynamic_cast<HorseMergepanel*>(&window))
            panel->OnHorseMergeClicked = [](const Inventory::ItemPtr& shard) { OnHorseMerge(shard); };
        // Makes the wild horse return without its glow when the merge window hides.
        if (HorseIdentifyView* view = self.Get()) view->isShowGlowing = false;
        window.OnDeferHide.AddOnce([self] {
            if (HorseIdentifyView* view = self.Get()) view->ShowHorseGlowing();
        });
    });
}

// Uses no window state and reads the current services directly. The request names the shard by its
// item id, not by a uid.
void HorseIdentifyView::OnHorseMerge(const Inventory::ItemPtr& shard) {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!shard || !services || !services->packetManerger) return;
    Core::PB::C_Item_Assemble_0x39 request;
    request.item.push_back(shard->ItemId());
    services->packetManerger->Session().Proto(request).Wait({0x39}).Exec();
}

void HorseIdentifyView::OpenHorsePacket() {
    const HorseWindowServices* services = Services();
    if (!services || !services->horseSys || !menuManager) return;
    // An empty pack gets a message instead of an empty window.
    if (services->horseSys->GetPackItem([](const HorseItem&) { return true; }).empty())
        return Tell(kNoPackHorseMessage);
    menuManager->OpenMenu(kHorsePacketMenu, [](UI::Window& window) {
        if (auto* packet = dynamic_cast<HorsePacket*>(&window)) {
            // Riding is switched off in the horse packet when it is opened from here.
            packet->SetRideEnabled(false);
            packet->UpdateHorsePacket();
        }
    });
}

void HorseIdentifyView::OpenRideView() {
    if (menuManager) menuManager->OpenMenu(kRideMenu);
}

// Lights the dot once there are enough shards: with 10 needed, 10 light it and 9 do not. Having no
// shard item counts as 0.
void HorseIdentifyView::SetRedPoint() {
    const HorseWindowServices* services = Services();
    if (!services || !services->horseSys) return;
    int have = 0, need = 0;
    if (const auto shard = services->horseSys->GetHorseShard()) {
        have = static_cast<int>(shard->Count());
        need = services->horseSys->GetHorseShardNeedNumber();
    } else {
        need = services->horseSys->GetHorseShardNeedNumber();
    }
    // A need of -1 means that the number is unknown. It must be caught before the comparison,
    // which any count would pass, and the dot keeps its present state.
    if (need == -1) {
        Core::Debugger::LogWarning("Couldn't find the need number for horse shard merge!");
        return;
    }
    SetShown(horseMergeRedPoint, have >= need);
}

} // namespace Vek::Module::Horse
