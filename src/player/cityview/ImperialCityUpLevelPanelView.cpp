/*
 * Shows a structure's next level with its time, cost and benefits, and sends the request to build
 * it or to finish a running build at once. UpdateView is the centre: it takes the structure's id
 * from the window parameters, fetches the record, picks a layout through Decide and fills the
 * widgets to match. It runs again when parameters arrive, when the window shows and when the
 * service reports a change to this structure. Between refreshes, listeners on the record move the
 * countdown and the gold bar. Release must remove those listeners before the record is swapped or
 * the panel goes.
 */
#include "player/cityview/ImperialCityUpLevelPanelView.h"

#include "core/Debugger.h"
#include "data/config/CVector3.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCityTypes.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/CostCount.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/ImperialCityUnlockCell.h"
#include "proto/ManorStructure.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::ImperialCity {
namespace {

Engine::UILabel* Label(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}

} // namespace

ImperialCityUpLevelPanelView::~ImperialCityUpLevelPanelView() = default;

void ImperialCityUpLevelPanelView::Awake() {
    if (services == nullptr) services = CityViewServices::current;
    Engine::GameObject* self = GetGameObject();
    structureIcon_ = self->GetComponentAt<CommonUI::UIImage>("StructureIcon");
    windowTitleLabel_ = Label(self, "Title");
    upLevelInfoLabel_ = Label(self, "UpLevelInfo");
    timeIcon_ = self->FindChild("TimeIcon");
    upLevelTimeLabel_ = Label(self, "UpLevelTime");
    goldWindowLine_ = self->FindChild("GoldWindow");
    leftProduceTimeLabel_ = Label(self, "GoldWindow/Label");
    leftProduceProgressBar_ = self->GetComponentAt<Engine::UIProgressBar>("GoldWindow/Bar");
    leftProduceProgressLabel_ = Label(self, "GoldWindow/Bar/Label");
    contentTitleLabel_ = Label(self, "ContentTitle");
    currencyLabel_ = Label(self, "Cost");
    currencyIcon_ = self->GetComponentAt<Engine::UISprite>("CurrencyIcon");
    upLevelButton_ = self->FindChild("UpLevel");
    speedUpButton_ = self->FindChild("SpeedUp");
    warningLabel_ = Label(self, "Warning");
    produceContentContainer_ = self->FindChild("Produce");
    produceSpeedLabel_ = Label(self, "Produce/Speed");
    maxCapacityLabel_ = Label(self, "Produce/Capacity");
    unlockContentContainer_ = self->FindChild("Unlock");
    mScrollView_ = self->GetComponentAt<Engine::UIScrollView>("Unlock/Scroll");
    leftArrow_ = self->FindChild("Unlock/LeftArrow");
    rightArrow_ = self->FindChild("Unlock/RightArrow");
    struct Click {
        Engine::GameObject* button;
        void (ImperialCityUpLevelPanelView::*method)();
        const char* name;
    };
    // Both buttons share one lambda that calls the stored member pointer. The owner and the name
    // go along with each handler to identify it.
    for (Click click :
         {Click{upLevelButton_, &ImperialCityUpLevelPanelView::OnUpLevelButtonClick, "OnUpLevelButtonClick"},
          Click{speedUpButton_, &ImperialCityUpLevelPanelView::OnSpeedUpButtonClick, "OnSpeedUpButtonClick"}})
        if (click.button)
            Engine::UIEventListener::Get(click.button)->onClick = {
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    if (Engine::GameObject* close = self->FindChild("Close"))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    Window::Awake();
}

void ImperialCityUpLevelPanelView::OnDestroy() {
    // The service's signal and the record both hold callbacks that capture this panel, so both
    // must be let go before it is destroyed.
    Unlisten();
    Release();
    Window::OnDestroy();
}

void ImperialCityUpLevelPanelView::Init() {
    Window::Init();
    if (windowTitleLabel_) windowTitleLabel_->spacingX = kTitleSpacing;
    OnDeferShow.Add([this] { UpdateView(); });
    if (mScrollView_) mScrollView_->onStoppedMoving = [this] { onScrollViewStop(); };
    Listen();
}

// Sets the arrows by whether the first and last icons are in view. At the start only the right
// arrow shows, in the middle both do, and at the end, with the first icon out of view, only the
// left one.
void ImperialCityUpLevelPanelView::onScrollViewStop() {
    // A list this short keeps both arrows hidden, as updateUnlockContent left them.
    if (unlockCells_.size() <= kUnlockCellsInView) return;
    const auto* panel = mScrollView_ ? mScrollView_->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel) return;
    const auto iconShown = [panel](ImperialCityUnlockCell* cell) {
        // The icon's position decides, not the cell's, so a cell whose icon is cut off counts as
        // out of view. A cell without an icon falls back to its own position.
        Engine::GameObject* icon = cell->GetGameObject()->FindChild("Icon");
        return panel->IsVisible((icon ? icon : cell->GetGameObject())->Position());
    };
    const bool first = iconShown(unlockCells_.front()), last = iconShown(unlockCells_.back());
    Show(leftArrow_, !first);
    Show(rightArrow_, first || !last);
}

void ImperialCityUpLevelPanelView::Listen() {
    // A non-zero changeListener_ means the panel is already registered, so a second call can't add
    // the listener twice.
    if (!services || !services->service || changeListener_) return;
    // The panel keeps its own handle to the signal so that Unlisten removes the listener from the
    // same signal it was added to.
    changeSignal_ = services->service->voChangeSignal;
    changeListener_ =
        changeSignal_->AddListener([this](ImperialCityStructureVO* vo) { onStructureVOChange(vo); });
}

void ImperialCityUpLevelPanelView::onStructureVOChange(ImperialCityStructureVO* vo) {
    if (vo) OnStructureVoChange(vo->id);
}

void ImperialCityUpLevelPanelView::OnStructureVoChange(std::int32_t id) {
    // Changes to other structures are ignored, and so are those that come while the panel is
    // hidden or not yet started. A negative structureId_ means there is nothing to refresh.
    if (IsHadStarted() && GetGameObject()->ActiveInHierarchy() && structureId_ >= 0 && id == structureId_)
        UpdateView();
}

// Clearing both fields lets Listen register again later, and makes a second Unlisten do nothing.
void ImperialCityUpLevelPanelView::Unlisten() {
    if (changeListener_ && changeSignal_) changeSignal_->RemoveListener(changeListener_);
    changeSignal_.reset();
    changeListener_ = 0;
}

void ImperialCityUpLevelPanelView::ResetData() {
    // A closed panel gets no countdown.
    Release();
    Window::ResetData();
}

void ImperialCityUpLevelPanelView::Release() {
    // The record belongs to the service and can be replaced while the panel still points at it.
    // The life token tells whether it still exists; once it has expired the pointer must not be
    // followed, and the listeners went with the record.
    if (vo_ && !voLife_.expired()) vo_->RemoveListeners(this);
    vo_ = nullptr;
}

void ImperialCityUpLevelPanelView::SetParameters(UI::Parameters values) {
    Window::SetParameters(std::move(values));
    UpdateView();
}

// A null part is accepted, as it is in Text. This lets UpdateView run before Awake has found the
// widgets, and lets a prefab leave some of them out.
void ImperialCityUpLevelPanelView::Show(Engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

// Puts the label and the value in two colours; each [-] ends the colour opened before it. "Time "
// and "5m" become "[D7BD70]Time [-][E88D21]5m[-]".
std::string ImperialCityUpLevelPanelView::Framed(const std::string& label, const std::string& value) {
    return "[D7BD70]" + label + "[-][E88D21]" + value + "[-]";
}

void ImperialCityUpLevelPanelView::Text(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

// Turns the seconds left of the gold window into a text id, a bar and a label. Time left equal to
// the window or longer hides the bar and uses text 728. No time left, or none given, shows a full
// bar with text 729. Anything between also uses 729, but with a partly filled bar that has to be
// kept running.
ImperialCityUpLevelPanelView::GoldWindow ImperialCityUpLevelPanelView::GoldWindowLine(
    std::optional<std::uint32_t> endTm, std::int32_t maxHours) {
    constexpr int kFullText = 728, kRunningText = 729;
    const std::int64_t window = std::int64_t{maxHours} * 3600;
    // Zero or negative hours, which is also what callers pass without a VIP row, would make the
    // division below fail. The result has the bar hidden and not running.
    if (window <= 0) {
        Core::Debugger::LogError(
            "ImperialCityUpLevelPanelView: the VIP row has no gold window; the bar shows full");
        return {kFullText, 1.0f, false, false, "00:00:00/00:00:00"};
    }
    const std::string whole = Utils::TimeToString::ToHHMMSS2(static_cast<std::uint32_t>(window));
    GoldWindow line{kRunningText, 1.0f, true, false, whole + "/" + whole};
    if (endTm && *endTm >= window) {
        line.text = kFullText;
        line.barShown = false;
    } else if (endTm && *endTm > 0) {
        // endTm counts down while the bar counts up. With 8 hours the window is 28800 seconds;
        // 7200 left gives 21600 passed and a fill of 0.75. The two tests above keep passed between
        // 1 and window - 1, so the unsigned cast can't wrap.
        const std::int64_t passed = window - *endTm;
        line.running = true;
        line.fill = static_cast<float>(passed) / static_cast<float>(window);
        line.label = Utils::TimeToString::ToHHMMSS2(static_cast<std::uint32_t>(passed)) + "/" + whole;
    }
    return line;
}

// Picks the layout; the order of the tests matters. Without a next level there is no required
// level to compare, so that comes first. A lock then wins over a running build, and only an
// unlocked structure gets a button. vo_, its ms and the service must be there, which UpdateView
// checks beforehand.
ImperialCityUpLevelPanelView::Layout ImperialCityUpLevelPanelView::Decide() const {
    const LevelConfig* next = vo_->nextLevelConfig;
    if (!next) return Layout::Highest;
    ImperialCityService& service = *services->service;
    const std::int32_t required = next->openLevel();
    const bool gold = vo_->IsGold();
    // Structure 0 and the gold structures wait for the lord's level, the others for the main
    // palace's. If the next level needs 12 and the lord has 10, a gold structure is LockedByLord
    // whatever the palace's level.
    if ((structureId_ == 0 || gold) && service.LordLevel() < required) return Layout::LockedByLord;
    if (structureId_ != 0 && !gold && service.MainPalaceLevel() < required) return Layout::LockedByPalace;
    return vo_->ms->buildTm > 0 ? Layout::SpeedUp : Layout::UpLevel;
}

void ImperialCityUpLevelPanelView::UpdateView() {
    // The window manager hands the parameters over before the panel has awoken.
    if (services == nullptr) services = CityViewServices::current;
    if (!services || !services->service || !parameters || parameters->empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a parameter
    // that isn't an int32 leaves the former structure selected.
    if (const auto* id = std::any_cast<std::int32_t>(&parameters->front())) structureId_ = *id;
    ImperialCityService& service = *services->service;
    // Must come before the new record is stored. Otherwise the old record would go on calling the
    // panel, and refreshing the same record would add one more listener each time.
    Release();
    vo_ = service.GetStructureVO(structureId_);
    // Taken together with the pointer, so that Release and the click handlers can tell later
    // whether the record still exists.
    voLife_ = vo_ ? vo_->LifeToken() : std::weak_ptr<void>();
    // Reset first, so a refresh that stops early doesn't keep the layout of the structure shown
    // before.
    layout_ = Layout::None;
    if (!vo_ || !vo_->ms || !vo_->infoConfig) {
        Core::Debugger::LogWarning("ImperialCityUpLevelPanelView the ImperialCityStructureVO is NULL : " +
                                   std::to_string(structureId_));
        return;
    }
    // Build times, speed-up prices and the gold window all come from the VIP level's row.
    if (!service.currentVip || !service.currentVip()) return;
    const std::string& name = vo_->infoConfig->name();
    ShowPicture();
    ShowGoldWindow();
    // Only gold structures show the gold window line, so the time and level lines have a second
    // set of places for them.
    PlaceLines(vo_->IsGold() ? kGoldPlaces : kPlainPlaces);
    Text(windowTitleLabel_, name + services->Text(kTitleText));
    layout_ = Decide();
    UpdateContent();
    const LevelConfig* next = vo_->nextLevelConfig;
    const bool locked = layout_ == Layout::LockedByLord || layout_ == Layout::LockedByPalace;
    Show(upLevelButton_, layout_ == Layout::UpLevel);
    Show(speedUpButton_, layout_ == Layout::SpeedUp);
    Show(timeIcon_, layout_ != Layout::Highest);
    // The icon stands beside a price, and only these two layouts show one.
    Show(currencyIcon_ ? currencyIcon_->GetGameObject() : nullptr,
         layout_ == Layout::UpLevel || layout_ == Layout::SpeedUp);
    const std::string levelWord = services->Text(kLevelWord);
    // This is the one layout in which next is null. Returning here is what allows the code below
    // to use next without a test.
    if (layout_ == Layout::Highest) {
        Text(upLevelInfoLabel_,
             vo_->IsGold() ? std::string() : std::to_string(vo_->ms->level) + levelWord + name);
        Text(upLevelTimeLabel_, "");
        Text(currencyLabel_, "");
        Text(warningLabel_, services->Text(kHighestText));
        return;
    }
    const Core::PB::VipConfig* vip = service.currentVip ? service.currentVip() : nullptr;
    // The full build time after the VIP discount. It is shown for a build that hasn't started,
    // locked or not; a running build shows its remaining seconds instead.
    const std::uint32_t buildTime = ImperialCityStructureCell::BuildTotal(
        next->upLevelTime(), vip ? vip->barrackAndStructureUpgradeDiscount() : 0);
    // Names the level to be reached, not the present one: a structure at level 4 is shown with 5.
    Text(upLevelInfoLabel_,
         services->Text(kUpLevelText) + std::to_string(vo_->ms->level + 1) + levelWord + name);
    Text(upLevelTimeLabel_,
         Framed(services->Text(kTimeText),
                Utils::TimeToString::ToDHMS(layout_ == Layout::SpeedUp ? vo_->ms->buildTm : buildTime)));
    // A locked structure shows the level it waits for in place of a price. The return also means
    // that no countdown is attached to the record, even if a build is running.
    if (locked) {
        Text(currencyLabel_, "");
        const std::string required = std::to_string(next->openLevel());
        Text(warningLabel_,
             layout_ == Layout::LockedByLord
                 ? services->Text(kLordLevelLock) + required + levelWord
                 : services->Text(kPalaceLockPrefix) + required + services->Text(kPalaceLockSuffix));
        return;
    }
    Text(warningLabel_, "");
    // The price of finishing at once is in gold, while the other branch shows the item and amount
    // that the next level's row asks for.
    if (layout_ == Layout::SpeedUp) {
        ShowCurrencyIcon(kGoldItem);
        Text(currencyLabel_, Framed(services->Text(kSpeedUpText),
                                    std::to_string(service.GetSpeedUpTotalPrice(structureId_))));
        // The countdown follows the record while the panel shows it.
        vo_->OnBuildSecond.push_back({[this](std::uint32_t left) { updateTime(left); }, this});
    } else {
        ShowCurrencyIcon(next->upLevelItemId());
        Text(currencyLabel_,
             Framed(services->Text(kCostText), Utils::StringUtils::NumToString(next->upLevelItemCount())));
    }
}

// Called by the record with the seconds left. Only the time and the price change; the layout stays
// until the next UpdateView.
void ImperialCityUpLevelPanelView::updateTime(std::uint32_t left) {
    Text(upLevelTimeLabel_, Framed(services->Text(kTimeText), Utils::TimeToString::ToDHMS(left)));
    if (services->service)
        Text(currencyLabel_, Framed(services->Text(kSpeedUpText),
                                    std::to_string(services->service->GetSpeedUpTotalPrice(structureId_))));
}

void ImperialCityUpLevelPanelView::ShowPicture() {
    CommonUI::UIImage* picture = structureIcon_;
    if (!picture) return;
    const InfoConfig& info = *vo_->infoConfig;
    picture->IsMakePixelPerfect(true);
    picture->AssetName(info.upLevelPanelAssetName());
    Engine::GameObject* object = picture->GetGameObject();
    // The same picture widget serves every structure, so a missing rotation or scale is set back
    // to zero or one. Skipping it would leave the former structure's values in place.
    object->SetLocalEulerAngles(info.upLevelPanelAssetLocalEulerAngles
                                    ? Core::CVector3(*info.upLevelPanelAssetLocalEulerAngles)
                                    : Core::CVector3::zero);
    object->SetLocalScale(info.upLevelPanelAssetLocalScale ? Core::CVector3(*info.upLevelPanelAssetLocalScale)
                                                           : Core::CVector3::one);
}

void ImperialCityUpLevelPanelView::PlaceLines(const LinePlaces& places) {
    const auto place = [](Engine::GameObject* part, Engine::Vector3 at) {
        if (part) part->SetLocalPosition(at);
    };
    const auto objectOf = [](Engine::UILabel* label) { return label ? label->GetGameObject() : nullptr; };
    place(timeIcon_, places.timeIcon);
    place(objectOf(upLevelTimeLabel_), places.timeLine);
    place(objectOf(upLevelInfoLabel_), places.upLevelLine);
}

// The sprite's name ends in the slot that CurrencySlot gives for the item, not in the item id
// itself.
void ImperialCityUpLevelPanelView::ShowCurrencyIcon(std::int32_t itemId) {
    if (currencyIcon_) currencyIcon_->spriteName = kCurrencyIconPrefix + std::to_string(CurrencySlot(itemId));
}

// Draws the gold line once and attaches the bar to the record if the window is running.
// UpdateProgressbar later changes only the fill and the label; the text and the bar's visibility
// wait for the next UpdateView.
void ImperialCityUpLevelPanelView::ShowGoldWindow() {
    if (!vo_->IsGold()) {
        Show(goldWindowLine_, false);
        return;
    }
    const ImperialCityService& service = *services->service;
    const Core::PB::VipConfig* row = service.currentVip ? service.currentVip() : nullptr;
    // An unset end time is passed as no value. GoldWindowLine treats that like zero, so the 0
    // handed to UpdateProgressbar below draws the same full bar.
    goldWindow_ = GoldWindowLine(vo_->ms->endTmSpecified() ? std::optional(vo_->ms->endTm()) : std::nullopt,
                                 row ? row->goldStructureMaxHours() : 0);
    Show(goldWindowLine_, true);
    Text(leftProduceTimeLabel_, services->Text(goldWindow_.text));
    Show(leftProduceProgressBar_ ? leftProduceProgressBar_->GetGameObject() : nullptr, goldWindow_.barShown);
    UpdateProgressbar(vo_->ms->endTmSpecified() ? vo_->ms->endTm() : 0);
    // The bar follows the window while it runs; the record drops the panel's listeners
    // with Release.
    if (goldWindow_.running)
        vo_->OnEndTimeSecond.push_back({[this](std::uint32_t left) { UpdateProgressbar(left); }, this});
}

void ImperialCityUpLevelPanelView::UpdateProgressbar(std::uint32_t endTm) {
    const ImperialCityService& service = *services->service;
    // The VIP row is read again on each call, so a change of the allowed hours shows at the next
    // tick.
    const Core::PB::VipConfig* row = service.currentVip ? service.currentVip() : nullptr;
    const GoldWindow line = GoldWindowLine(endTm, row ? row->goldStructureMaxHours() : 0);
    if (leftProduceProgressBar_) leftProduceProgressBar_->value(line.fill);
    Text(leftProduceProgressLabel_, line.label);
}

// Items per day for type 4 and per hour for the others. A gap of 600 seconds and 50 items give
// 3600 / 600 = 6 gaps, so 300 an hour. The division drops an unfinished gap: 1000 seconds count as
// 3 gaps. A gap of zero or less yields 0 instead of dividing by it.
std::int64_t ImperialCityUpLevelPanelView::ProduceRate(const LevelConfig& row) {
    const std::int64_t period = row.typeId() == 4 ? 86400 : 3600;
    const std::int64_t gaps = row.produceGapTime() > 0 ? period / row.produceGapTime() : 0;
    return gaps * row.produceItemCount();
}

// Gold structures share the production section. A structure of neither kind has both sections
// hidden, and its title label isn't touched.
void ImperialCityUpLevelPanelView::UpdateContent() {
    const std::int32_t kind = vo_->infoConfig->levelUpTypeId();
    const bool produce = kind == LEVEL_UP_PRODUCE_TYPE || kind == LEVEL_UP_GOLD_TYPE;
    const bool unlock = kind == LEVEL_UP_UNLOCK_TYPE;
    Show(produceContentContainer_, produce);
    Show(unlockContentContainer_, unlock);
    if (produce) updateProduceContent();
    if (unlock) updateUnlockContent();
    if (produce || unlock) Text(contentTitleLabel_, services->Text(produce ? kProduceTitle : kUnlockTitle));
}

void ImperialCityUpLevelPanelView::updateProduceContent() {
    const LevelConfig* current = vo_->currentLevelConfig;
    if (!current) return;
    const LevelConfig* next = vo_->nextLevelConfig;
    const bool studFarm = current->typeId() == 4;
    const std::int64_t period = studFarm ? 86400 : 3600;
    std::string rate = "[D7BD70]" + services->Text(kRateText) + std::to_string(ProduceRate(*current)) +
                       services->Text(studFarm ? kPerDayText : kPerHourText) + "[-]";
    if (next) {
        const std::int64_t gaps = next->produceGapTime() > 0 ? period / next->produceGapTime() : 0;
        rate += "  [11D311]+" +
                std::to_string(gaps * (next->produceItemCount() - current->produceItemCount())) + "[-]";
    }
    // Type 4 is limited by maxSummon, the others by maxCapacity, and the same choice is made for
    // the next level. A present limit of 500 and a next one of 650 add "+150" in the second
    // colour; at the highest level that part is left out.
    const std::int32_t held = studFarm ? current->maxSummon() : current->maxCapacity();
    std::string capacity = "[D7BD70]" +
                           (studFarm ? Utils::Localized::Instance().Replace(kSummonText) +
                                           std::to_string(held) + services->Text(kSummonSuffix)
                                     : services->Text(kCapacityText) + std::to_string(held)) +
                           "[-]";
    if (next)
        capacity += "  [11D311]+" +
                    std::to_string((studFarm ? next->maxSummon() : next->maxCapacity()) - held) + "[-]";
    Text(produceSpeedLabel_, rate);
    Text(maxCapacityLabel_, capacity);
}

// Builds the list of unlocked things afresh on each refresh: old cells are destroyed, entries are
// gathered from the config tables, and one cell per entry is laid out from left to right.
void ImperialCityUpLevelPanelView::updateUnlockContent() {
    Engine::GameObject* scroll = GetGameObject()->FindChild("Unlock/Scroll");
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild("Unlock/Template");
    Show(leftArrow_, false);
    Show(rightArrow_, false);
    if (!scroll || !cellTemplate) return;
    cellTemplate->SetActive(false);
    for (Engine::GameObject* child : scroll->Children()) Engine::Object::Destroy(child);
    // These pointers lead to the cells just destroyed, and onScrollViewStop would still follow
    // them if they stayed.
    unlockCells_.clear();
    ImperialCityService& service = *services->service;
    UnlockTables tables;
    tables.structures = service.LevelConfigSet();
    // Without a config manager the skill, grid and technology tables stay unset, and only the
    // structure levels are passed on.
    if (Core::ConfigManager* configs = service.configManager) {
        tables.grids = configs->GetConfig<std::int32_t, MasterSkill::MasterSkillGridConfig>();
        tables.skills = configs->GetConfig<std::int32_t, MasterSkill::MasterSkillConfig>();
        tables.techs = configs->GetConfig<std::string, BarrackTech::LevelConfig>();
    }
    std::vector<UnlockEntry> entries;
    // Only structure 0 and the barrack have a list; for other ids the entries stay empty and no
    // cells are made.
    if (structureId_ == 0)
        entries = PalaceUnlocks(tables, service.MainPalaceLevel());
    else if (structureId_ == kBarrackStructure)
        entries = BarrackUnlocks(tables, service.BarrackLevel());
    const auto* scrollWidget = scroll->GetComponent<Engine::UIWidget>();
    const auto* scrollPanel = scroll->GetComponent<Engine::UIPanel>();
    // Half the visible width. The panel's clip region is preferred, with its width in z; the
    // widget's own width comes next, and 0 if there is neither.
    const int half = scrollPanel    ? static_cast<int>(scrollPanel->baseClipRegion.z) / 2
                     : scrollWidget ? scrollWidget->width() / 2
                                    : 0;
    const std::string levelWord = services->Text(kLevelWord);
    Engine::GameObject* self = GetGameObject();
    int t = 0;
    for (const UnlockEntry& entry : entries) {
        Engine::GameObject* object = Engine::Object::Instantiate(*cellTemplate, scroll);
        object->SetName("Cell" + std::to_string(unlockCells_.size()));
        object->SetActive(true);
        auto* cell = object->GetComponent<ImperialCityUnlockCell>();
        if (!cell) cell = object->AddComponent<ImperialCityUnlockCell>();
        cell->services = services;
        // All cells get the same three tip objects. A missing one is passed as null, and the cell
        // then opens no tip of that kind.
        cell->imperialCityStructureTips = self->FindChild("Tips/Structure");
        cell->barrackTechTips = self->FindChild("Tips/BarrackTech");
        cell->masterSkillTips = self->FindChild("Tips/MasterSkill");
        // Init attaches the long-press handling, so each cell needs it once; the test avoids a
        // second run if the object was already initialised.
        if (!cell->IsHadInited()) cell->Init();
        cell->Set(entry, levelWord);
        const auto* widget = object->GetComponent<Engine::UIWidget>();
        const int width = widget ? widget->width() : 0;
        // Positions are measured from the middle of the view. With half 300 and cells 100 wide,
        // the first is at 50 - 300 = -250, which puts the left edge of a centred cell at -300. The
        // next one is 100 + kUnlockGap further right.
        object->SetLocalPosition({static_cast<float>(width / 2 - half + t), 0, 0});
        t += width + kUnlockGap;
        unlockCells_.push_back(cell);
    }
    // The list opens at its left end, so only the right arrow can be needed, and only if there are
    // more cells than fit.
    Show(rightArrow_, unlockCells_.size() > kUnlockCellsInView);
    // Done after the cells are placed, because the scroll view works out its start position from
    // the bounds of its content.
    if (mScrollView_) mScrollView_->ResetPosition();
}

// Tests the cost, then IsCanUpLevel, then the required level, and sends the request only if all
// three pass. The first two failures show a message and stop there; a level that is too low ends
// without one.
void ImperialCityUpLevelPanelView::OnUpLevelButtonClick() {
    if (voLife_.expired()) vo_ = nullptr; // replaced by a newer structure list
    if (!services || !services->service || !vo_ || !vo_->ms || !vo_->nextLevelConfig) return;
    ImperialCityService& service = *services->service;
    const LevelConfig& next = *vo_->nextLevelConfig;
    // Without user data the amount held counts as 0, so a cost above zero is refused.
    const std::int64_t held =
        services->userData ? CostItemCount(services->userData->Account, next.upLevelItemId()) : 0;
    if (held < next.upLevelItemCount()) {
        services->Message(kNotEnoughItemMessage);
        return;
    }
    if (!service.IsCanUpLevel()) {
        services->Message(kNoWorkerMessage);
        return;
    }
    // The same choice between lord and palace level as in Decide, made again with the levels at
    // the time of the click.
    const bool byLord = structureId_ == 0 || vo_->IsGold();
    const std::int32_t level = byLord ? service.LordLevel() : service.MainPalaceLevel();
    if (level >= next.openLevel()) service.SendManorUpLevel(structureId_);
}

// Asks for confirmation before the gold is spent. The request is sent from the callback, not from
// here.
void ImperialCityUpLevelPanelView::OnSpeedUpButtonClick() {
    if (voLife_.expired()) vo_ = nullptr;
    if (!services || !services->service || !vo_) return;
    ImperialCityService& service = *services->service;
    const std::int32_t price = service.GetSpeedUpTotalPrice(structureId_);
    const std::int64_t gold = services->userData ? services->userData->Account.gold : 0;
    if (gold < price) {
        services->Message(kNotEnoughGoldMessage);
        return;
    }
    // The id is copied because the panel may show another structure by the time the player
    // answers. The service is captured by reference, so it has to outlive the prompt.
    const std::int32_t id = structureId_;
    auto send = [&service, id] { service.SendInstantUpLevel(id); };
    confirm(kSpeedUpConfirmMessage, send, {std::to_string(price)});
}

// Wraps the system message box. onOk takes no argument, so the wrapper drops the number handed to
// the callback. The strings are moved out of args, which is this function's own copy.
void ImperialCityUpLevelPanelView::AlertConfirm(int id, std::function<void()> onOk,
                                                std::vector<std::string> args) {
    Sysmsg::SysmsgManager::Args formatted;
    for (std::string& arg : args) formatted.emplace_back(std::move(arg));
    Sysmsg::SysmsgManager::Execute(
        id, [ok = std::move(onOk)](int) { ok(); }, std::move(formatted));
}

} // namespace Vek::Module::ImperialCity
