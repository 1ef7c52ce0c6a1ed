/*
 * Lays out the guild's cards as a fan and keeps the small cards, the large card and the window's
 * clips in step. A touched cell toggles currentCardId in the service's model, fills the large card
 * and dispatches cardClick; the view answers by raising or lowering cells and playing a clip. The
 * model holds the choice, so it has to be reset when the window goes. The large card's button
 * sends a purchase through the service, and the cardBuy signal then plays a clip and closes the
 * window after a delay.
 */
#include "guild/war/view/GWCardView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

constexpr Engine::Vector3 kRestScale{0.383f, 0.4f, 1.f};
constexpr Engine::Vector3 kRaisedScale{0.41f, 0.43f, 1.f};

using Utils::Text;

// Does nothing when the child or its sprite is missing, so a template may leave parts out.
void SetSprite(Engine::GameObject* root, std::string_view path, std::string name) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* sprite = child->GetComponent<Engine::UISprite>()) sprite->spriteName = std::move(name);
}

// The card's picture of its buff.
void SetPicture(Engine::GameObject* root, int buffType) {
    if (auto* image = root->GetComponentAt<CommonUI::UIImage>("image"))
        image->AssetName("T_GW_Card" + std::to_string(buffType));
}

// The colour lookup is asked for quality + 1, so a card of quality 2 takes the colour of hero
// quality 3.
void SetQualityColour(Engine::GameObject* root, int quality) {
    if (Engine::GameObject* back = ChildAt(root, "cardBack"))
        if (auto* widget = back->GetComponent<Engine::UIWidget>())
            widget->color = Utils::ColorUtil::GetColorByHeroQuality(quality + 1);
}

// Turns a remaining count into used over total: a limit of 5 with 2 left reads "3/5".
std::string Limit(int limit, int left) { return std::to_string(limit - left) + "/" + std::to_string(limit); }

} // namespace

void GWMainCard::Awake() {
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "btn", [this] { onUseClick(); }, this, "onUseClick");
    MView::Awake();
}

// Takes the row and draws what depends on it alone. Call it before cardVO, which needs the row's
// limits to draw the counters. The pointer is kept, so the row has to outlive its use here.
void GWMainCard::config(const GWCardConfig* row) {
    config_ = row;
    initMainCard();
}

void GWMainCard::cardVO(const GWCardVO& vo) {
    vo_ = vo;
    updateMainCard();
}

// Draws the fixed part of the card: title, picture, texts, price and colour. Without a row the
// previous card's content stays.
void GWMainCard::initMainCard() {
    if (!config_) return;
    Engine::GameObject* self = GetGameObject();
    SetSprite(self, "titleSp", "T_GW_Card_Title" + std::to_string(config_->quality()));
    // The title sprite is resized to its new picture, so this has to follow the name change above.
    if (Engine::GameObject* title = ChildAt(self, "titleSp"))
        if (auto* sprite = title->GetComponent<Engine::UISprite>()) sprite->MakePixelPerfect();
    SetPicture(self, config_->buffType());
    SetLabel(self, "desc", config_->desc());
    SetLabel(self, "nameLabel", config_->cardName());
    SetLabel(self, "costPrice", std::to_string(config_->needUnit()));
    SetQualityColour(self, config_->quality());
    SetLabel(self, "buyJob", config_->jobDesc());
    // Ids up to kLastBuyOnlyCard get the buy text and higher ones the buy-and-use text: card 5 the
    // first, card 6 the second.
    SetLabel(self, "btn/btnLabel", Text(config_->id() <= kLastBuyOnlyCard ? kBuyText : kBuyUseText));
}

// Draws the two counters from the row's limits and the remaining counts in vo_. A limit of 0 means
// unlimited and shows a text in place of numbers.
void GWMainCard::updateMainCard() {
    if (!config_) return;
    Engine::GameObject* self = GetGameObject();
    const int guildLimit = config_->guildBuyLimit(), personLimit = config_->personBuyLimit();
    SetLabel(self, "limitNum", guildLimit != 0 ? Limit(guildLimit, vo_.laveGuildNum) : Text(kNoLimitText));
    SetLabel(self, "useNum",
             personLimit != 0 ? Text(kPersonalText) + Limit(personLimit, vo_.lavePersonalNum)
                              : Text(kNoLimitText));
}

// Sends the id of the card last shown. Before a card has been chosen config_ is null and nothing
// goes out.
void GWMainCard::onUseClick() {
    if (config_ && views && views->service) views->service->sendGuildWarCardBuy(config_->id());
}

void GWCardCell::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { onClickCard(); },
                                                              this, "onClickCard"};
    MView::Awake();
}

void GWCardCell::cardVO(const GWCardVO& vo) {
    vo_ = vo;
    initCell();
}

// Looks the row up anew for each card. When there is none, config_ becomes null instead of keeping
// the old row, and onClickCard then refuses to raise the card.
void GWCardCell::initCell() {
    config_ = views && views->service ? views->service->getCardInfo(vo_.cardId) : nullptr;
    if (!config_) return;
    Engine::GameObject* self = GetGameObject();
    SetQualityColour(self, config_->quality());
    SetSprite(self, "titleSp", "T_GW_Card_Title" + std::to_string(config_->quality()));
    SetPicture(self, config_->buffType());
    SetLabel(self, "nameLabel", config_->cardName());
}

// j indexes kWidgets without a range check, so callers have to stay between 0 and 4.
Engine::UIWidget* GWCardCell::Widget(int j) const {
    Engine::GameObject* child = ChildAt(GetGameObject(), kWidgets[j]);
    return child ? child->GetComponent<Engine::UIWidget>() : nullptr;
}

// Gives each card a block of ten depths so that the widgets of overlapping cards do not
// interleave. Card 0 takes 10 to 14 and card 6 takes 70 to 74; kRaisedDepth, 8, gives 90 to 94,
// above the whole fan.
void GWCardCell::updateDepth(int baseNum) {
    for (int j = 0; j < static_cast<int>(std::size(kWidgets)); ++j)
        if (Engine::UIWidget* widget = Widget(j)) widget->depth(baseNum * 10 + 10 + j);
}

int GWCardCell::WidgetDepth(int j) const {
    const Engine::UIWidget* widget = Widget(j);
    return widget ? widget->depth() : 0;
}

// A touch on the current card lowers it, and a touch on another card makes that one current. The
// signal carries cardId - 1, which the view uses as a place in its list: card 3 is place 2.
void GWCardCell::onClickCard() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    GWModel& model = service->Model();
    if (model.currentCardId == vo_.cardId) {
        model.currentCardId = -1;
        GWSignal::cardClick.Dispatch(vo_.cardId - 1, false);
        return;
    }
    // A card without a row cannot be shown large.
    if (!config_) return;
    // The large card is filled before the signal goes out, because the view shows it on receiving
    // the signal. The row goes in first, then the counts.
    if (mainCard) {
        mainCard->config(config_);
        mainCard->cardVO(vo_);
    }
    model.currentCardId = vo_.cardId;
    GWSignal::cardClick.Dispatch(vo_.cardId - 1, true);
}

// Draws the fan and the honor once directly, since the signals subscribed to below report only
// later changes.
void GWCardView::Awake() {
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    if (views && views->service) {
        openPanel(views->service->Model().cardList);
        honorChange();
    }
    subscriptions_.emplace_back(
        &GWSignal::cardClick,
        GWSignal::cardClick.AddListener([this](int index, bool first) { onCardClick(index, first); }));
    subscriptions_.emplace_back(&GWSignal::honorChangeSignal,
                                GWSignal::honorChangeSignal.AddListener([this] { honorChange(); }));
    subscriptions_.emplace_back(&GWSignal::cardBuy,
                                GWSignal::cardBuy.AddListener([this](int id) { cardBuy(id); }));
    isOpenClick_ = true;
    Window::Awake();
}

void GWCardView::OnDestroy() {
    destroyed_ = true;
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    // The choice lives in the service's model and not in the window. Left set, it would make the
    // first touch on that card in a new window count as lowering it.
    if (views && views->service) views->service->Model().currentCardId = -1;
    Window::OnDestroy();
}

// Rebuilds the fan from the template, replacing the cards already there. Without the panel or the
// template nothing changes.
void GWCardView::openPanel(const std::vector<GWCardVO>& vos) {
    Engine::GameObject* panel = ChildAt(GetGameObject(), "cards");
    const Engine::GameObject* cardTemplate = ChildAt(GetGameObject(), "cardTemplate");
    if (!panel || !cardTemplate) return;
    for (Engine::GameObject* child : panel->Children()) Engine::Object::Destroy(child);
    // The list holds plain pointers to cells of the cards just destroyed, so it has to be emptied
    // with them.
    list_.clear();
    Engine::GameObject* main = ChildAt(GetGameObject(), "main");
    GWMainCard* mainCard = main ? main->GetComponent<GWMainCard>() : nullptr;
    if (mainCard) mainCard->views = views;
    // The fan has seven places; cards beyond them are not laid out.
    for (std::size_t k = 0; k < vos.size() && k < kFanSlots; ++k) {
        Engine::GameObject* card = Engine::Object::Instantiate(*cardTemplate, panel);
        card->SetName("Card" + std::to_string(k));
        card->SetActive(true);
        auto* cell = card->GetComponent<GWCardCell>();
        if (!cell) continue;
        // Made while the window wakes, the cell may not have woken yet.
        cell->views = views;
        // Card and large card are wired up before a touch can arrive; cardVO then looks up the
        // row, which needs views to be set.
        cell->mainCard = mainCard;
        cell->cardVO(vos[k]);
        cell->updateDepth(static_cast<int>(k));
        // Places run from left to right: place 0 lies at x -403 turned by 7.2 degrees, place 3
        // stands upright near the middle, and place 6 mirrors the first turn.
        card->SetLocalPosition({posVct[k][0], posVct[k][1], 0.f});
        card->SetLocalEulerAngles({0.f, 0.f, angleArr[k]});
        // The x and y equal those of kRestScale, the size a lowered card returns to.
        card->SetLocalScale({0.383f, 0.4f, 0.4f});
        list_.push_back(cell);
    }
}

// The name is recorded even when there is no animation to play it, so playedClips tells what was
// asked for.
void GWCardView::Play(const char* clip) {
    playedClips_.emplace_back(clip);
    if (Engine::GameObject* anim = ChildAt(GetGameObject(), "anim"))
        if (auto* animation = anim->GetComponent<Engine::Animation>()) animation->Play(clip);
}

// isFirst tells a raise from a lowering. A raise walks over all cells, which also puts back the
// card raised before.
void GWCardView::onCardClick(int index, bool isFirst) {
    if (destroyed_) return;
    SetShown(GetGameObject(), "main", true);
    if (isFirst) {
        for (std::size_t k = 0; k < list_.size(); ++k) {
            GWCardCell* cell = list_[k];
            const bool chosen = static_cast<int>(k) == index;
            cell->updateDepth(chosen ? kRaisedDepth : static_cast<int>(k));
            SetShown(cell->GetGameObject(), "selectSprite", chosen);
            Engine::TweenScale::Begin(cell->GetGameObject(), kTurn, chosen ? kRaisedScale : kRestScale);
        }
        // The show clip plays only when no card was up. Touching card 2, then 4, then 4 again
        // plays show, nothing, hide; the lowering sets the flag for the next raise.
        if (isOpenClick_) Play(kShowClip);
        isOpenClick_ = false;
        return;
    }
    isOpenClick_ = true;
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) return;
    GWCardCell* cell = list_[static_cast<std::size_t>(index)];
    // Returns the card to the depth of its own place, undoing kRaisedDepth.
    cell->updateDepth(index);
    SetShown(cell->GetGameObject(), "selectSprite", false);
    Play(kHideClip);
    Engine::TweenScale::Begin(cell->GetGameObject(), kTurn, kRestScale);
}

void GWCardView::honorChange() {
    if (destroyed_ || !views || !views->service) return;
    SetLabel(GetGameObject(), "honor", std::to_string(views->service->Model().honor));
}

// Any purchase closes the window, so the id is not used. The wait in CloseLater leaves the clip
// time to be seen before Hide.
void GWCardView::cardBuy(int) {
    if (destroyed_) return;
    Play(kBuyClip);
    StartRoutine(CloseLater());
}

Engine::Routine GWCardView::CloseLater() {
    co_await Engine::WaitSeconds{kCloseDelay};
    Hide();
}

} // namespace Vek::Module::GuildWar
