/*
 * Switches between the training half and the growth half of a red hero's window, and plays a card
 * animation between one state and the next. SetHero draws the current state directly through
 * resetStatus(false). A StateChange for the same hero goes through resetStatus(true) instead,
 * which covers the content with the mask and runs the card. When the card ends, PlayAnimationEnd
 * sets a time in `resetAt_`, and Update then calls resetStatus(false) to load the new state into
 * the matching half.
 */
#include "heroes/redheroview/RedHeroGrowUpPanel.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/redheroview/RedHeroTrainView.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/RedHeroEntry.h"
#include "items/core/UIHuDTween.h"

#include <any>

namespace Vek::Module::Hero {
namespace {

constexpr const char* kMask = "animationMask";
constexpr const char* kCardTemplate = "preAnimation";
constexpr const char* kContent = "animationObj";
constexpr const char* kTrain = "animationObj/train";
constexpr const char* kGrowUp = "animationObj/growUp";
constexpr const char* kTweenView = "tweenView";

} // namespace

void RedHeroGrowUpPanel::FindHalves() {
    // Awake, SetHero and resetStatus all call this, so the halves are found whichever comes first.
    // Once either half is known, the later calls cost nothing.
    if (trainView_ || growUpView_) return;
    Engine::GameObject* root = GetGameObject();
    trainView_ = root->GetComponentAt<RedHeroTrainView>(kTrain);
    growUpView_ = root->GetComponentAt<RedHeroGrowUpView>(kGrowUp);
    Engine::GameObject* camera = root->FindChild("camera");
    if (trainView_) trainView_->mainCamera = camera;
    // The gains float outside the content, which the card animation hides. The tween view
    // reads its label's tween lengths when it wakes, so it sleeps in the template until
    // its label is handed over.
    if (auto* hud = root->GetComponentAt<Inventory::UIHuDTween>(kTweenView)) {
        // A label already set on the tween view is kept.
        if (!hud->label)
            hud->label = root->GetComponentAt<Engine::UILabel>(std::string(kTweenView) + "/HudLabel");
        hud->GetGameObject()->SetActive(true);
        if (trainView_) trainView_->tweenView = hud;
    }
    if (growUpView_) growUpView_->mainCamera = camera;
}

void RedHeroGrowUpPanel::Awake() {
    Engine::GameObject* root = GetGameObject();
    FindHalves();
    ShowChild(root, kCardTemplate, false);
    ShowChild(root, kMask, false);
    OnClick(
        this, root, kMask, [this] { OnClickAnimationMask(); }, "OnClickAnimationMask");
    // A cost's detail window goes with this window, which the window manager keeps
    // rather than destroys when it closes.
    OnDeferHide.Add([] {
        if (const auto& close = RedHeroViewPorts::Current().closeMenu) close(RedHeroManager::kItemDetailMenu);
    });
    Window::Awake();
}

void RedHeroGrowUpPanel::OnDestroy() {
    stateListener_.Remove();
    Window::OnDestroy();
}

void RedHeroGrowUpPanel::Update() {
    Window::Update();
    // A negative `resetAt_` means that no redraw is waiting.
    if (resetAt_ < 0 || Engine::Time::GameTime() < resetAt_) return;
    resetAt_ = -1;
    resetStatus(false);
}

void RedHeroGrowUpPanel::SetParameters(UI::Parameters values) {
    std::shared_ptr<HeroInfo> hero;
    if (values && !values->empty())
        if (const auto* given = std::any_cast<std::shared_ptr<HeroInfo>>(&values->front())) hero = *given;
    // The hero was copied out above because the values are moved away here. Without a hero the
    // window keeps the one it had.
    Window::SetParameters(std::move(values));
    if (hero) SetHero(std::move(hero));
}

void RedHeroGrowUpPanel::SetHero(std::shared_ptr<HeroInfo> hero) {
    FindHalves();
    if (trainView_) trainView_->skies(skyboxM);
    if (growUpView_) growUpView_->skies(skyboxM);
    _hero = std::move(hero);
    const auto& managerOf = RedHeroViewPorts::Current().manager;
    RedHeroManager* service = managerOf ? managerOf() : nullptr;
    // Subscribes again only when the manager differs, so opening the window repeatedly with the
    // same manager leaves a single listener and one animation per change.
    if (service != manager) {
        stateListener_.Remove();
        manager = service;
        if (manager)
            stateListener_ =
                Engine::Subscription(&manager->StateChange,
                                     manager->StateChange.AddListener([this](int uid) { StateChange(uid); }));
    }
    resetStatus(false);
}

void RedHeroGrowUpPanel::StateChange(int uid) {
    // The signal carries the uid of the hero that changed; changes of other heroes don't disturb
    // this window.
    if (_hero && static_cast<int>(_hero->uid()) == uid) resetStatus(true);
}

void RedHeroGrowUpPanel::resetStatus(bool hasAnimation) {
    // Cancels a redraw still waiting from an earlier card, so it can't cut into an animation that
    // starts now.
    resetAt_ = -1;
    FindHalves();
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, kMask, false);
    if (hasAnimation) return PlayAnimation();
    ShowChild(root, kContent, true);
    RedHeroModel* model = _hero && _hero->heroVO ? RedHeroModel::Of(*_hero->heroVO) : nullptr;
    if (!model || !manager) return;
    // Recorded only on a plain redraw. The animated path has returned by now, so the card still
    // receives the potential shown before the change.
    _oldPotential = _hero->potential();
    const bool red = model->trainState > RedHeroModel::kLastTrainState;
    ShowChild(root, kTrain, !red);
    ShowChild(root, kGrowUp, red);
    if (!red) {
        if (trainView_) trainView_->SetData(_hero, manager);
        return;
    }
    if (!growUpView_) return;
    const RedHeroGrowUpLine* line = manager->getGrowUpLine(model->growLine());
    if (!line) return;
    // A growState past the last module means the line is finished. With a max of 5, state 5 shows
    // module 5 with its real progress, while state 6 shows module 5 again with the complete star
    // count and the closing flag set to true.
    if (line->max() >= model->growState)
        growUpView_->SetData(_hero, model->growState, model->growProgress, manager, false);
    else
        growUpView_->SetData(_hero, line->max(), RedHeroGrowUpView::kCompleteStar, manager, true);
}

void RedHeroGrowUpPanel::PlayAnimation() {
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, kMask, true);
    ShowChild(root, kContent, false);
    Engine::GameObject* card = root->FindChild(kCardTemplate);
    if (!card) return PlayAnimationEnd();
    // A second change during a running card replaces that card, so no two play at once.
    if (Engine::GameObject* running = _animation.Get()) Engine::Object::Destroy(running);
    Engine::GameObject* made = Engine::Object::Instantiate(*card, root);
    _animation = made;
    auto* panel = made->GetComponent<RedHeroAnimationPanel>();
    if (!panel || !made->GetComponent<Engine::Animation>()) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "RedHeroGrowUpPanel: the card template has no card animation; the new "
                                 "module shows at once");
        // The copy is already in `_animation`, so PlayAnimationEnd destroys it as it would a card
        // that had played.
        return PlayAnimationEnd();
    }
    // The card ends when its closing clip has run out; a click on the mask goes to it.
    panel->mask = root->GetComponentAt<Engine::UISprite>(kMask);
    panel->animationEnd = [this] { PlayAnimationEnd(); };
    panel->SetHero(_hero, _oldPotential);
    if (trainView_) trainView_->PlayAnimaitonStart();
    if (growUpView_) growUpView_->HideControls();
    // Activated last: the copy comes from a template that Awake has hidden, so it stays asleep
    // until its mask, end callback and hero are set.
    made->SetActive(true);
}

void RedHeroGrowUpPanel::OnClickAnimationMask() {
    // Once the card is destroyed the reference gives null, and a click on the mask does nothing.
    if (Engine::GameObject* card = _animation.Get())
        if (auto* panel = card->GetComponent<RedHeroAnimationPanel>()) panel->OnClick();
}

// Reached from a finished card and from both cases where none can play. The content comes back
// still holding the old state's data; the mask is hidden and the new data set only when Update
// reaches `resetAt_`.
void RedHeroGrowUpPanel::PlayAnimationEnd() {
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, kContent, true);
    if (Engine::GameObject* card = _animation.Get()) Engine::Object::Destroy(card);
    _animation = nullptr;
    resetAt_ = Engine::Time::GameTime() + kAfterAnimation;
}

} // namespace Vek::Module::Hero
