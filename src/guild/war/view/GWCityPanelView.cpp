/*
 * Fills the camp window from one camp record and keeps it current. setData filters the camp's
 * records into a list, writes the info labels and then takes one of two paths: the own half shows
 * fixed positions, the enemy half shows the filtered records packed together. Both write into the
 * same four slots, and the page flag decides which four entries they hold. The deploy and change
 * signals fetch the record again by camp id and refill the slots on the page already open. A page
 * turn fills the slots first, then hides them and lets a routine reveal them one by one.
 */
#include "guild/war/view/GWCityPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GWPlayer.h"
#include "guild/war/view/GuildWarViews.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <any>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

using Utils::Text;

constexpr const char* kRewardColour = "e88d21";
// The info labels' places: with a reward line, and without one.
constexpr float kInfoX = -124.f;
constexpr float kWithReward[] = {225.f, 196.f, 167.f, 138.f};
constexpr float kWithoutReward[] = {214.f, 184.f, 154.f};
// Entry i takes height i of the tables above. The reward label stands last so that the three-entry
// table leaves it out.
constexpr const char* kInfoLabels[] = {"score", "guard", "buff", "reward"};

std::string Coloured(const std::string& colour, const std::string& text) {
    return "[" + colour + "]" + text + "[-]";
}

} // namespace

void GWCityPanelView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "leftBtn", [this] { onClickLeftPage(); }, this, "onClickLeftPage");
    Guild::BindClick(
        self, "rightBtn", [this] { onClickRightPage(); }, this, "onClickRightPage");
    Guild::BindClick(
        self, "replayBtn", [this] { onReplayClick(); }, this, "onReplayClick");
    for (int i = 0; i < kSlots; ++i) {
        GWPlayer* slot = Slot(i);
        if (!slot) continue;
        // The handler outlives this loop, so it holds a Ref and asks it for the slot at click time
        // instead of keeping a raw pointer.
        const Engine::Ref<GWPlayer> kept(slot);
        Guild::BindClick(
            self, "players/Player" + std::to_string(i),
            [this, kept] {
                if (GWPlayer* touched = kept.Get()) onClickPlayer(touched);
            },
            this, "onClickPlayer");
    }
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        // The pointer form of any_cast yields null for another type, so a mismatched argument
        // leaves the panel as it was.
        if (const auto* camp = std::any_cast<std::shared_ptr<GWCampVO>>(&(*args)[0])) setData(*camp);
    });
    subscriptions_.emplace_back(&GWSignal::deploySignal,
                                GWSignal::deploySignal.AddListener([this](int id) { onDeploy(id); }));
    subscriptions_.emplace_back(&GWSignal::changeSignal,
                                GWSignal::changeSignal.AddListener([this](int id) { onChange(id); }));
    Window::Awake();
}

void GWCityPanelView::OnDestroy() {
    // Set before the listeners go, so that onChange and onDeploy return early from here on. The
    // listeners capture this and must not outlast the panel.
    destroyed_ = true;
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    Window::OnDestroy();
}

GWPlayer* GWCityPanelView::Slot(int i) const {
    Engine::GameObject* slot = ChildAt(GetGameObject(), "players/Player" + std::to_string(i));
    return slot ? slot->GetComponent<GWPlayer>() : nullptr;
}

// Reads views and service unchecked, so callers must have tested them. A set vo_ is enough proof,
// since it is assigned only after that test.
bool GWCityPanelView::OwnHalf() const { return views->service->Model().isOurGuild; }

// Number of positions the camp offers at the guild's level. A negative level reads entry 0; a
// missing row or a level past the table gives 0, which hides every slot on the own half. With
// playerNum {4, 6} and level 1 the result is 6, so the own half gets two pages.
int GWCityPanelView::Positions() const {
    const GWConfig* row = vo_ ? vo_->config : nullptr;
    const std::size_t level = static_cast<std::size_t>(std::max(views->service->Model().level, 0));
    return row && level < row->playerNum.size() ? row->playerNum[level] : 0;
}

void GWCityPanelView::setData(std::shared_ptr<GWCampVO> campVO) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!campVO || !service) {
        Core::Debugger::LogWarning("CampVO is null");
        return;
    }
    SetShown(GetGameObject(), "replayBtn", service->Model().guildState > Deploying);
    vo_ = std::move(campVO);
    campId_ = vo_->config ? vo_->config->campId() : vo_->RowId();
    // The list must be rebuilt before initCampInfo, whose guard label prints its size.
    updateList();
    initCampInfo();
    if (OwnHalf()) {
        isLeft_ = true;
        updateOurData();
    } else {
        openEnemyPanel();
    }
}

// Drops records with both states 0, so they count neither as guards nor as enemy slots. deathNum_
// counts the fallen, exposed records on positions 0 to 3, which openEnemyPanel uses to pick its
// first page.
void GWCityPanelView::updateList() {
    list_.clear();
    deathNum_ = 0;
    for (const auto& record : vo_->playerList) {
        if (record->aliveState == 0 && record->exposeState == 0) continue;
        list_.push_back(record);
        if (record->pos < kSlots && record->aliveState == 0 && record->exposeState == 1) ++deathNum_;
    }
}

void GWCityPanelView::updateGuard() {
    SetLabel(GetGameObject(), "guard",
             Text(kGuardText) + std::to_string(list_.size()) + "/" + std::to_string(Positions()));
}

void GWCityPanelView::initCampInfo() {
    Engine::GameObject* self = GetGameObject();
    const GWConfig* row = vo_->config;
    if (!row) return;
    SetLabel(self, "title", row->campName());
    updateGuard();
    SetLabel(self, "score", Text(kScoreText) + std::to_string(row->score()));
    std::string buff;
    if (row->buildLevel() != 0) {
        const int level = vo_->buildLevel;
        // Descriptions start at level 1, so level 3 reads entry 2. A level past the list leaves
        // the brackets empty.
        const std::size_t named = static_cast<std::size_t>(std::max(level - 1, 0));
        if (level > 0)
            buff = Utils::StringUtils::Format(Text("GWCityBuff"), {level}).value_or(std::string()) + "(" +
                   (named < vo_->description.size() ? vo_->description[named] : std::string()) + ")";
        else
            buff = Text(kUnbuiltText) + std::to_string(level) + Text(kLevelText);
    }
    SetLabel(self, "buff", buff);
    std::string reward;
    if (row->reward) {
        // Without a factory or an item the label falls back to the bare numbers, for example "301
        // x5" for id 301 and count 5. On the enemy half the colour tag closes before the name,
        // which brings its own colouring through ColorNumName.
        auto* factory = Inventory::ItemFactory::instance.get();
        const auto item = factory ? factory->MakeItem(row->reward->id(), row->reward->num()) : nullptr;
        const std::string name =
            item ? item->NumName()
                 : std::to_string(row->reward->id()) + " x" + std::to_string(row->reward->num());
        if (OwnHalf())
            reward = Coloured(kRewardColour, Text("GWCityReward") + name);
        else
            reward = Coloured(kRewardColour, Text(kEnemyRewardText)) + (item ? item->ColorNumName() : name);
    }
    SetLabel(self, "reward", reward);
    const float* places = row->reward ? kWithReward : kWithoutReward;
    const std::size_t placed = row->reward ? std::size(kWithReward) : std::size(kWithoutReward);
    for (std::size_t i = 0; i < placed; ++i)
        if (Engine::GameObject* label = ChildAt(self, kInfoLabels[i]))
            label->SetLocalPosition({kInfoX, places[i], 0.f});
    const int type = row->type();
    if (Engine::GameObject* house = ChildAt(self, "house"))
        if (auto* sprite = house->GetComponent<Engine::UISprite>()) {
            sprite->spriteName = "GW_" + std::to_string(type);
            // A type outside the tables still changes the sprite name but keeps the previous place
            // and size.
            if (type >= 0 && static_cast<std::size_t>(type) < posArr.size()) {
                const auto& place = posArr[static_cast<std::size_t>(type)];
                const auto& size = sizeArr[static_cast<std::size_t>(type)];
                house->SetLocalPosition({static_cast<float>(place[0]), static_cast<float>(place[1]), 0.f});
                sprite->width(size[0]);
                sprite->height(size[1]);
            }
        }
}

void GWCityPanelView::PageButtons(bool paged) {
    SetShown(GetGameObject(), "leftBtn", paged && !isLeft_);
    SetShown(GetGameObject(), "rightBtn", paged && isLeft_);
}

void GWCityPanelView::updateOurData() {
    PageButtons(Positions() > kSlots);
    ourPageData();
}

// Slots map to positions by number here: slot 1 is position 1 on the left page and 5 on the right.
// With 6 positions the right page shows 4 and 5 and switches off the last two slots. The search
// runs over the full playerList, not list_, so that a record with both states 0 still reaches its
// slot and onClickPlayer can treat it as an empty position.
void GWCityPanelView::ourPageData() {
    if (!vo_->config) {
        Core::Debugger::LogError("GWConfig is null");
        return;
    }
    const int positions = Positions();
    for (int i = 0; i < kSlots; ++i) {
        GWPlayer* slot = Slot(i);
        if (!slot) continue;
        const int pos = isLeft_ ? i : kSlots + i;
        // A slot past the camp's positions has nothing to show or touch.
        if (pos >= positions) {
            slot->GetGameObject()->SetActive(false);
            continue;
        }
        slot->GetGameObject()->SetActive(true);
        slot->config(vo_->config);
        slot->index(pos);
        const auto record = std::find_if(vo_->playerList.begin(), vo_->playerList.end(),
                                         [pos](const auto& r) { return r->pos == pos; });
        if (record != vo_->playerList.end()) slot->playerVO(*record);
    }
}

void GWCityPanelView::openEnemyPanel() {
    const bool paged = list_.size() > static_cast<std::size_t>(kSlots);
    // Opens on the second page once the first four positions have all fallen. With 6 records and
    // deathNum_ 4 the right page shows records 4 and 5; with deathNum_ 3 the left page opens.
    isLeft_ = paged ? deathNum_ < kSlots : true;
    PageButtons(paged);
    updateEnemyData();
}

// Slots follow list order here, so gaps left by dropped records close up. Records at positions 0,
// 2 and 5 fill slots 0, 1 and 2, and each slot's index carries the record's real position, which
// the scouting request needs.
void GWCityPanelView::updateEnemyData() {
    playerVos = list_;
    const std::size_t first = isLeft_ ? 0 : kSlots;
    for (int i = 0; i < kSlots; ++i) {
        GWPlayer* slot = Slot(i);
        if (!slot) continue;
        const std::size_t at = first + static_cast<std::size_t>(i);
        const bool filled = at < playerVos.size();
        // Both pages show the slots that get a record, so a first page reached by a
        // reload shows its defenders without waiting for the page animation.
        slot->GetGameObject()->SetActive(filled);
        if (!filled) continue;
        slot->config(vo_->config);
        slot->index(playerVos[at]->pos);
        slot->playerVO(playerVos[at]);
    }
}

void GWCityPanelView::onClickRightPage() {
    if (!vo_) return;
    isLeft_ = false;
    // Slots the routine may reveal on this page: 6 entries leave 2. ShowSlots caps larger values
    // at four.
    leng_ = (OwnHalf() ? Positions() : static_cast<int>(list_.size())) - kSlots;
    OwnHalf() ? updateOurData() : updateEnemyData();
    // updateEnemyData leaves the arrows alone, so they are switched here after isLeft_ has
    // changed.
    PageButtons(true);
    PlaySlots();
}

void GWCityPanelView::onClickLeftPage() {
    if (!vo_) return;
    isLeft_ = true;
    leng_ = OwnHalf() ? kSlots : static_cast<int>(list_.size());
    OwnHalf() ? updateOurData() : updateEnemyData();
    PageButtons(true);
    PlaySlots();
}

// Must run after the slots are filled, because filling switches them on again. A routine still
// running from an earlier turn is stopped first, or it would reveal slots ahead of the new one.
void GWCityPanelView::PlaySlots() {
    for (int i = 0; i < kSlots; ++i)
        if (GWPlayer* slot = Slot(i)) slot->GetGameObject()->SetActive(false);
    if (slotRoutine_.IsRunning()) StopRoutine(slotRoutine_);
    slotRoutine_ = StartRoutine(ShowSlots());
}

Engine::Routine GWCityPanelView::ShowSlots() {
    for (int i = 0; i < kSlots && i < leng_; ++i) {
        // The wait comes before each reveal, so with leng_ 2 the slots appear after 0.25 and 0.5
        // seconds and the others stay hidden.
        co_await Engine::WaitSeconds{kSlotDelay};
        GWPlayer* slot = Slot(i);
        if (!slot) continue;
        slot->GetGameObject()->SetActive(true);
        if (Engine::GameObject* circle = ChildAt(slot->GetGameObject(), "refreshCircle")) {
            circle->SetActive(true);
            if (auto* effect = circle->GetComponent<Engine::Animation>()) effect->Play();
        }
    }
}

// The own half tells an empty position by a record with both states 0. In the deployment phase it
// opens the deployment panel if myJob is not 0; otherwise the click just moves the selection
// circle. On the enemy half, scouting needs an unlit slot, a living unexposed defender and at
// least one eyeBuffNum; all other cases open the defender window.
void GWCityPanelView::onClickPlayer(GWPlayer* slot) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!slot || !service || !vo_) return;
    const GWModel& model = service->Model();
    const GWPlayerVO* record = slot->playerVO().get();
    if (OwnHalf()) {
        if (!record || record->aliveState || record->exposeState)
            views->OpenWith(kPlayerMenu, "setData", {slot, slot->isLight()});
        else if (model.guildState != Deploying)
            views->Sysmsg(kEmptyPositionMessage);
        else if (model.myJob != 0)
            views->OpenWith(kDeployMenu, "setCampId", {campId_, slot->index(), slot->isLight()});
    } else if (!slot->isLight() && record && record->aliveState == 1 && record->exposeState == 0 &&
               model.eyeBuffNum >= 1) {
        // Copied now because a page turn or reload can give the slot another index before the
        // player confirms.
        const int camp = campId_, pos = slot->index();
        if (views->confirm)
            views->confirm(kScoutConfirm,
                           [service, camp, pos] { service->sendGuildWarCardUse(kScoutCard, pos, camp); });
    } else {
        views->OpenWith(kPlayerMenu, "setData", {slot, slot->isLight()});
    }
    for (int i = 0; i < kSlots; ++i)
        if (GWPlayer* other = Slot(i)) SetShown(other->GetGameObject(), "selectionCircle", other == slot);
}

void GWCityPanelView::onReplayClick() {
    if (vo_) views->OpenWith(kReplayMenu, "setData", {vo_});
}

void GWCityPanelView::onChange(int) {
    if (destroyed_) return;
    updateData();
}

void GWCityPanelView::onDeploy(int) {
    if (destroyed_) return;
    updateData();
    views->CloseMenu(kPlayerMenu);
}

void GWCityPanelView::updateData() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    if (!vo_) {
        Core::Debugger::LogWarning("campVO == null");
        return;
    }
    const GWModel& model = service->Model();
    const bool blue = service->guildSide() == 1;
    // Blue camps are keyed 16 higher than their camp id: camp 5 is found under 21 in BlueCampDic
    // and under 5 in redCampDic. If the key is missing, the record already held stays in use.
    const auto& camps = blue ? model.BlueCampDic : model.redCampDic;
    if (const auto found = camps.find(blue ? campId_ + 16 : campId_); found != camps.end())
        vo_ = found->second;
    if (campId_ <= 0) return;
    updateList();
    updateGuard();
    // The enemy path skips openEnemyPanel on purpose of keeping isLeft_, so a reload does not
    // throw the player back to another page.
    OwnHalf() ? updateOurData() : updateEnemyData();
}

} // namespace Vek::Module::GuildWar
