/*
 * Shows the hero cards of a poll and sends the player's vote. setData stores the activity, makes
 * sure the poll signal is listened to and calls the model for the poll; the cards are drawn only
 * when that signal reaches updateCards. Each signal rebuilds the cards from the model's step,
 * points, winner and vote. A card is first given its hero, then its vote state, and setBtnState
 * turns both into visible buttons and, when the signal carries 1, into the vote animation and the
 * delayed reward.
 */
#include "activities/timed/views/HeroUpgradeView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActConfigManager.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {
namespace {

constexpr int kRunning = 1, kEnded = 2;
constexpr Engine::Color kUpgradeNormalColour{1.f, 1.f, 1.f, 1.f},
    kUpgradeGreyColour{0.43f, 0.43f, 0.43f, 1.f};

// Puts the value in place of the first "{0}" of the localized text; a text without the placeholder
// gets the value appended.
std::string Keyed(const char* key, const std::string& value) {
    std::string text = Utils::Localized::Instance().Replace(key);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, value);
    return text + value;
}

// Gives 0 for an index outside the configured list, and also when there are no configs.
int HeroIdAt(int index) {
    const OpenActConfigManager* configs = OpenActConfigManager::instance;
    const std::vector<int> heroes = configs ? configs->heroUpgradeHeroList() : std::vector<int>{};
    return index >= 0 && index < static_cast<int>(heroes.size()) ? heroes[static_cast<std::size_t>(index)]
                                                                 : 0;
}

} // namespace

// With three heroes and the poll ended, winner 0 gives 1, 0, 2, winner 1 gives 0, 1, 2 and winner
// 2 gives 0, 2, 1. Each hero appears once, and positions from 3 up keep their own hero.
std::vector<int> PollCardOrder(int heroes, bool ended, int winner) {
    std::vector<int> order;
    for (int p = 0; p < heroes; ++p) {
        if (!ended || p > 2)
            order.push_back(p);
        else if (p == 0)
            order.push_back(winner == 0 ? 1 : 0);
        else if (p == 1)
            order.push_back(winner);
        else
            order.push_back(winner == 2 ? 1 : 2);
    }
    return order;
}

// ---- card ----

void HeroUpgradeCardCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "supportBtn", [this] { onClickSupport(); }, this, "onClickSupport");
}

void HeroUpgradeCardCell::setData(int heroIndex) {
    // Stored before the model is checked, since onClickSupport and setBtnState both work from it.
    index = heroIndex;
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    Engine::GameObject* self = GetGameObject();
    const OpenActPorts::PollHero hero = model->ports.pollHero(HeroIdAt(index));
    RowView::SetText(self, "nameLabel", hero.name);
    RowView::SetSprite(self, "card", hero.cardAsset);
    const bool ended = model->pollStep == kEnded;
    RowView::SetSprite(self, "voted", ended ? "updateHeroSuccess" : "polledHeroSuccess");
    RowView::SetSprite(self, "supportBtn", ended ? "T_OpenAct_Support2" : "T_OpenAct_Support");
    // While the poll runs there is no winner, so tint, scale and highlight stay as the template
    // has them. Nothing needs resetting, because updateCards makes fresh copies each time.
    if (!ended) return;
    const bool winner = index == model->updateGradeHero;
    RowView::SetShown(self, "supportBtn", winner);
    RowView::SetShown(self, "popularity", winner);
    RowView::SetShown(self, kHighlightPath, winner);
    if (Engine::GameObject* card = RowView::Find(self, "card"))
        if (auto* sprite = card->GetComponent<Engine::UISprite>())
            sprite->color = winner ? kUpgradeNormalColour : kUpgradeGreyColour;
    const float scale = winner ? 1.f : 0.9f;
    self->SetLocalScale({scale, scale, scale});
}

void HeroUpgradeCardCell::updatePopularity(int points) {
    RowView::SetText(GetGameObject(), "popularity", Keyed("heroUpgradeSupportNum", std::to_string(points)));
}

// Reads _cardState and index, so the caller sets both first. isAni is 1 when a vote should be
// played out; other values only set the buttons.
void HeroUpgradeCardCell::setBtnState(int isAni) {
    Engine::GameObject* self = GetGameObject();
    if (!RowView::Find(self, "supportBtn") || !RowView::Find(self, "voted")) return;
    RowView::SetShown(self, "supportBtn", _cardState == 0);
    RowView::SetShown(self, "voted", _cardState == 1);
    OpenActModel* model = OpenActModel::instance;
    if (_cardState == 1 && isAni == 1 && model) {
        PlayVoted();
        // Copied by value, so that the reward shown after the delay is the one held now, even if
        // the model's list changes meanwhile.
        const std::vector<std::uint64_t> reward = model->pollReward;
        // The effect may be gone with its card by then; the reward is shown all the same.
        const Engine::Ref<Engine::GameObject> effect = RowView::Find(self, kEffectPath);
        // The callback captures neither the card nor the model: the next updateCards destroys the
        // card, and the model is looked up again when the delay of 0.6 ends.
        model->ports.delay(
            [reward, effect] {
                if (Engine::GameObject* shown = effect.Get()) RowView::SetShown(shown, false);
                if (OpenActModel* later = OpenActModel::instance) later->ports.showItems(reward, {}, {}, {});
            },
            HeroUpgradeView::kRewardDelay);
    }
    // Has to come last. A player who never voted has state 0 on every card, which would bring back
    // the support button that setData hid on the losing cards.
    if (model && model->pollStep == kEnded && index != model->updateGradeHero)
        RowView::SetShown(self, "supportBtn", false);
}

void HeroUpgradeCardCell::PlayVoted() {
    // Only the voted card moves: the others' clips stop.
    if (Engine::GameObject* parent = GetGameObject()->Parent())
        for (Engine::GameObject* sibling : parent->Children())
            if (auto* clip = sibling->GetComponent<Engine::Animation>()) clip->Stop();
    // Started after the loop above, which stops this card's clip along with its siblings'.
    if (auto* clip = GetGameObject()->GetComponent<Engine::Animation>()) clip->Play(kVotedClip);
    // The card effect starts over.
    RowView::SetShown(GetGameObject(), kEffectPath, false);
    // The effect has to be hidden first, since showing an object that is already active changes
    // nothing.
    RowView::SetShown(GetGameObject(), kEffectPath, true);
}

void HeroUpgradeCardCell::onClickSupport() {
    // index stays -1 on a card that got no hero, so a click there sends no vote.
    if (OpenActModel* model = OpenActModel::instance; model && index >= 0) model->SendPollVote(index);
}

// ---- view ----

void HeroUpgradeView::Start() {
    // Start is called by setData as well as by the engine; the check keeps it to one subscription.
    if (!listener_)
        listener_ = OpenActSignal::pollHeroSignal.AddListener([this](int isAni) { updateCards(isAni); });
}

void HeroUpgradeView::OnDestroy() {
    if (listener_) OpenActSignal::pollHeroSignal.RemoveListener(*listener_);
    listener_.reset();
}

void HeroUpgradeView::setData(OpenActPtr act, bool) {
    OpenActModel* model = OpenActModel::instance;
    if (!act || !model) return;
    actVO = std::move(act);
    // The listener has to be in place before the request goes out, or an answer could arrive with
    // nobody to draw it.
    Start();
    model->SendPollInfo();
}

void HeroUpgradeView::updateCards(int isAni) {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !actVO) return;
    Engine::GameObject* self = GetGameObject();
    const bool ended = model->pollStep == kEnded;
    RowView::SetShown(self, "timeLabel", model->pollStep == kRunning);
    RowView::SetText(
        self, "timeLabel",
        Utils::StringUtils::AddColor(
            Utils::Localized::Instance().Replace("heroUpgradeEndTime") +
                FormatActDate(actVO->endTime, Utils::Localized::Instance().Replace(kDatePattern)),
            "ffe11a"));
    if (actVO->config)
        RowView::SetSprite(self, "titleImage", "T_Act_Title" + std::to_string(actVO->config->writingId));
    Engine::GameObject* parent = RowView::Find(self, "cardParent");
    Engine::GameObject* card = RowView::Find(self, "cardTemplate");
    // Emptied before the cards are destroyed and before the early return, so Cards() does not hand
    // out pointers to destroyed cards.
    cards_.clear();
    if (!parent || !card) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    // The number of cards comes from the configured heroes and not from the points, which may
    // still be empty.
    const int heroes = model->configs ? static_cast<int>(model->configs->heroUpgradeHeroList().size()) : 0;
    const std::vector<int> order = PollCardOrder(heroes, ended, model->updateGradeHero);
    for (std::size_t p = 0; p < order.size(); ++p) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*card, parent);
        copy->SetName(std::to_string(p));
        copy->SetActive(true);
        // Three cards stand at x -100, 90 and 280.
        copy->SetLocalPosition({kCardX + kCardStep * static_cast<float>(p), kCardY, 1.f});
        auto* cell = copy->GetComponent<HeroUpgradeCardCell>();
        if (!cell) cell = copy->AddComponent<HeroUpgradeCardCell>();
        cards_.push_back(cell);
        const int hero = order[p];
        // Until points are there the cards keep the template's contents, and their index stays
        // unset.
        if (!model->pollPoint.empty()) {
            cell->setData(hero);
            // Points are looked up by hero and not by position, as the two differ once the winner
            // has moved to the middle.
            if (hero < static_cast<int>(model->pollPoint.size()))
                cell->updatePopularity(static_cast<int>(model->pollPoint[static_cast<std::size_t>(hero)]));
        }
        // With a vote for hero 1 the cards of heroes 0, 1 and 2 get the states 2, 1 and 2; with no
        // vote all get 0.
        cell->_cardState = !model->voteHero ? 0 : static_cast<int>(*model->voteHero) == hero ? 1 : 2;
        cell->setBtnState(isAni);
    }
}

} // namespace Vek::Module::Activity
