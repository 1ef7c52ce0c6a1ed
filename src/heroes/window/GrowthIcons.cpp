/*
 * Draws the two kinds of star-container icon from a hero's step model and redraws them when that
 * model signals. SetVO is the entry for both: it drops the old listeners, stores the hero and,
 * only while the icon is enabled, binds to the model; OnEnable calls it again, so a hero set
 * earlier is picked up then. A growth icon follows its one node's openChange, while the step-up
 * icon combines the current step's state with a watcher's answer. The Look methods paint an open
 * or locked look without changing the stored state.
 */
#include "heroes/window/GrowthIcons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/watchers/HeroWatchers.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSkillItem.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "items/core/UIHuDTween.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PressControls.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::Hero {

namespace {
// Callers get a usable reference in either case and test only the single callback or pointer they
// need.
HeroWindowServices& Services() {
    return HeroWindowServices::current ? *HeroWindowServices::current : HeroWindowServices::Shared();
}

// Rewinds `clip` and plays it (stopping any other) or leaves it stopped.
void Rewind(Engine::Animation* animation, const char* clip, bool play) {
    if (!animation) return;
    animation->playAutomatically = false;
    if (play) {
        animation->Stop();
        animation->Play(clip);
        return;
    }
    // Only the clip that is current is set back to its start; the time of another clip is left
    // alone.
    if (animation->clipName == clip) animation->SetTime(0.f);
    animation->Stop();
}

void PlayParticles(Engine::GameObject& icon, bool play) {
    for (Engine::ParticleSystem* particles : icon.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (play)
            particles->Play(false);
        else
            particles->Stop(false);
    }
}

// The grey look of what is not open: the icon's own widget only.
void Grey(Engine::GameObject& icon, bool grey) {
    // The effect is added the first time an icon is painted and reused afterwards, so repeated
    // redraws do not stack components.
    auto* effect = icon.GetComponent<Widgets::ColorEffect>();
    if (!effect) effect = icon.AddComponent<Widgets::ColorEffect>();
    if (grey)
        effect->ToGray(false, HeroSkillItem::kGraySaturation, HeroSkillItem::kGrayContrast);
    else
        effect->ToNormal(true);
}
void Picture(Engine::GameObject& icon, const char* path, const std::string& asset) {
    if (auto* picture = icon.GetComponentAt<CommonUI::UIImage>(path)) picture->AssetName(asset);
}
} // namespace

void UIHeroStarGrowupIcon::Awake() {
    MView::Awake();
    // The burst plays when the node opens, not each time the icon shows.
    for (Engine::ParticleSystem* particles :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->playOnAwake = false;
    PlayParticles(*GetGameObject(), false);
    activeSprite = GetGameObject()->FindChild(kActivePath);
    growUpanimation = GetGameObject()->GetComponent<Engine::Animation>();
    OnClick(
        this, GetGameObject(), "", [this] { Click(); }, "Click");
    // A handler already on the template is reused. Its callbacks capture this icon, so OnDestroy
    // has to take them off again.
    pressedHandler = GetGameObject()->GetComponent<Widgets::LongPressedHandler>();
    if (!pressedHandler) pressedHandler = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    pressedHandler->OnLongPressHandler = [this] { press(); };
    pressedHandler->OnPressUpHandler = [this] { pressUp(); };
}

void UIHeroStarGrowupIcon::Twinkle(bool play) { Rewind(growUpanimation.Get(), kGrowUpClip, play); }

namespace {
// The tween view belongs to the enclosing star panel, so an icon placed outside such a panel gets
// null and shows no texts.
Inventory::UIHuDTween* TweenView(const Engine::GameObject& icon) {
    auto* panel = icon.GetComponentInParent<UIHeroStarPanel>();
    return panel ? panel->GetGameObject()->GetComponentAt<Inventory::UIHuDTween>(
                       UIHeroStarPanel::kTweenViewPath)
                 : nullptr;
}

HeroStarToolTips* StarTips(const Engine::GameObject& icon) {
    auto* panel = icon.GetComponentInParent<UIHeroStarPanel>();
    HeroPanelTips* tips = panel ? panel->tips() : nullptr;
    return tips ? tips->starTips() : nullptr;
}
} // namespace

void UIHeroStarGrowupIcon::press() {
    // Only an open node has a tooltip. mState is the state last drawn by updateState, not one
    // asked from the node here.
    if (!growupVO_ || !config || mState != HeroGrowState::ACTIVED_OR_WAIT) return;
    HeroStarToolTips* tips = StarTips(*GetGameObject());
    UpstepVO* step = upstepModel_ ? upstepModel_->CurrentUpstepVO() : nullptr;
    if (!tips) return;
    _hasTips = true;
    tips->SetSkillVO(*growupVO_, step ? step->color() : 0);
    // The width is read after SetSkillVO has filled the tooltip. A background 300 wide gives x =
    // 80 - 300 = -220, with y = -183.
    ShowBeside(*tips->GetGameObject(), *GetGameObject(),
               kTipsRight - static_cast<float>(tips->BackgroundWidth()), kTipsDown);
}

void UIHeroStarGrowupIcon::pressUp() {
    // A release before any tooltip was shown must not hide the panel's tooltip, which the icons
    // share.
    if (!_hasTips) return;
    if (HeroStarToolTips* tips = StarTips(*GetGameObject())) tips->GetGameObject()->SetActive(false);
}

void UIHeroStarGrowupIcon::OnEnable() {
    MView::OnEnable();
    // The flag must be set before SetVO, which otherwise stores the hero and returns without
    // binding or drawing.
    _isOnEnable = true;
    SetVO(heroVO_);
}

void UIHeroStarGrowupIcon::OnDisable() {
    // The listener stays in place while the icon is off; updateState ignores its signals then, and
    // the next OnEnable binds afresh and draws the current state.
    _isOnEnable = false;
    MView::OnDisable();
}

void UIHeroStarGrowupIcon::OnDestroy() {
    Unfollow();
    if (Widgets::LongPressedHandler* pressed = pressedHandler.Get()) {
        pressed->OnLongPressHandler = nullptr;
        pressed->OnPressUpHandler = nullptr;
    }
    heroVO_ = nullptr;
    upstepModel_ = nullptr;
    MView::OnDestroy();
}

void UIHeroStarGrowupIcon::Unfollow() {
    // The slot may have gone with its hero (a removed hero, the roster torn down first).
    if (growupVO_ && openListener_ && !growupLife_.expired())
        growupVO_->openChange.RemoveListener(openListener_);
    // These are cleared even when the slot has already gone, so nothing points at it any more and
    // a second Unfollow does nothing.
    openListener_ = 0;
    growupVO_ = nullptr;
    config = nullptr;
}

void UIHeroStarGrowupIcon::SetVO(HeroVO* hero) {
    // The slot of another hero may go with that hero.
    Unfollow();
    // Stored before the enabled test, so that OnEnable finds a hero that was set while the icon
    // was off.
    heroVO_ = hero;
    if (Engine::Animation* clip = growUpanimation.Get()) clip->playAutomatically = false;
    PlayParticles(*GetGameObject(), false);
    if (!heroVO_ || !_isOnEnable) return;
    upstepModel_ = HeroUpstepModel::Of(*heroVO_);
    if (!upstepModel_) return;
    growupVO_ = &upstepModel_->GetGrowupVO(pos);
    // Taken together with the pointer: Unfollow tests this token before it touches the slot,
    // because the raw pointer cannot tell whether the slot still exists.
    growupLife_ = growupVO_->life.Watch();
    // Drawn before the listener is added and without texts, so showing a node that has long been
    // open does not replay its opening.
    refreshConfig();
    openListener_ =
        growupVO_->openChange.AddListener([this] { updateState(growupVO_ && !growupVO_->isEnd); });
}

void UIHeroStarGrowupIcon::refreshConfig() {
    config = growupVO_->config();
    if (auto* picture = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kTexturePath))
        picture->AssetName(growupVO_->assetName());
    updateState(false);
}

void UIHeroStarGrowupIcon::updateState(bool action) {
    if (!growupVO_ || !_isOnEnable) return;
    mState = growupVO_->GetGrowupState();
    // An ended node keeps the look it had; only mState records the change.
    if (mState == HeroGrowState::END) return;
    // ACTIVED_OR_WAIT shows the open child in full colour. ENABLE_ACTIVE is grey with highlight
    // and twinkle. A remaining state is plain grey, with neither.
    ShowChild(GetGameObject(), kOpenPath, mState == HeroGrowState::ACTIVED_OR_WAIT);
    if (Engine::GameObject* highlight = activeSprite.Get())
        highlight->SetActive(mState == HeroGrowState::ENABLE_ACTIVE);
    Grey(*GetGameObject(), mState != HeroGrowState::ACTIVED_OR_WAIT);
    Twinkle(mState == HeroGrowState::ENABLE_ACTIVE);
    if (action && mState == HeroGrowState::ACTIVED_OR_WAIT) PlayLableAnimation(growupVO_->GetGrowupPropStr());
}

void UIHeroStarGrowupIcon::PlayLableAnimation(const std::vector<std::string>& texts) {
    Inventory::UIHuDTween* tweenView = TweenView(*GetGameObject());
    if (!tweenView) return;
    // Each text gets its index times kTextStep, so three texts are played with 0, 0.5 and 1 and do
    // not lie on top of each other.
    for (std::size_t i = 0; i < texts.size(); ++i)
        tweenView->HuD(GetGameObject(), texts[i], kNoColour).Play(static_cast<float>(i) * kTextStep);
    PlayParticles(*GetGameObject(), true);
    if (Services().playSound) Services().playSound(kOpenSound);
}

void UIHeroStarGrowupIcon::Look(const Core::PB::HeroGrowupConfig* row, bool opened) {
    // A null row falls back to the bound node's row; with no node either, the picture stays and
    // only the open or grey look changes. mState is untouched, so Click and press still follow the
    // real state, and the next updateState paints over this look.
    if (!row && growupVO_) row = growupVO_->config();
    if (row)
        if (auto* picture = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kTexturePath))
            picture->AssetName(row->assetsName());
    ShowChild(GetGameObject(), kOpenPath, opened);
    if (Engine::GameObject* highlight = activeSprite.Get()) highlight->SetActive(false);
    Grey(*GetGameObject(), !opened);
    Twinkle(false);
}

void UIHeroStarGrowupIcon::SetOpenState(const Core::PB::HeroGrowupConfig* row) {
    Look(row, true);
    PlayParticles(*GetGameObject(), true);
    if (Services().playSound) Services().playSound(kOpenSound);
}

void UIHeroStarGrowupIcon::DisableAnimation(const Core::PB::HeroGrowupConfig* row) { Look(row, false); }

void UIHeroStarGrowupIcon::Click() {
    if (!heroVO_ || heroVO_->otherPlayer || !growupVO_ || mState == HeroGrowState::ACTIVED_OR_WAIT) return;
    UI::MenuManager* menus = Services().menuManager;
    if (!menus) return;
    UpstepVO* current = upstepModel_ ? upstepModel_->CurrentUpstepVO() : nullptr;
    auto parameters = std::make_shared<std::vector<std::any>>();
    // The order and the types matter, since std::any gives a value back only as the exact type
    // stored: first the node pointer, then the step's colour, or 0 when there is no current step.
    parameters->emplace_back(growupVO_);
    parameters->emplace_back(current ? current->color() : 0);
    menus->OpenMenu(kNeedItemsMenu, UIHeroItemNeedView::kSetGrowup, std::move(parameters));
}

UIHeroStartUpstepIcon::UIHeroStartUpstepIcon() = default;
// Only the base is copied, so a cloned icon starts without hero, step, listener or watcher and
// needs its own SetVO.
UIHeroStartUpstepIcon::UIHeroStartUpstepIcon(const UIHeroStartUpstepIcon& other)
    : CloneableComponent(other) {}
// Defined here and not in the header because the unique_ptr needs the complete UpsetWatcher type
// to delete it.
UIHeroStartUpstepIcon::~UIHeroStartUpstepIcon() = default;

void UIHeroStartUpstepIcon::Awake() {
    HeroSetView::Awake();
    activeSprite = GetGameObject()->FindChild(kActivePath);
    flashAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    OnClick(
        this, GetGameObject(), "", [this] { Click(); }, "Click");
}

void UIHeroStartUpstepIcon::OnEnable() {
    HeroSetView::OnEnable();
    SetVO(heroVO_);
}

void UIHeroStartUpstepIcon::OnDestroy() {
    Unfollow();
    if (_upsetWatcher) _upsetWatcher->clear();
    _upsetWatcher.reset();
    HeroSetView::OnDestroy();
}

// Leaves upstepVO_ set; SetVO and refresh assign it right after this call.
void UIHeroStartUpstepIcon::Unfollow() {
    if (upstepVO_ && stateListener_) upstepVO_->stateChange.RemoveListener(stateListener_);
    stateListener_ = 0;
}

void UIHeroStartUpstepIcon::SetVO(HeroVO* hero) {
    // The step and the watcher of another hero may go with that hero.
    Unfollow();
    upstepVO_ = nullptr;
    if (_upsetWatcher) _upsetWatcher->clear();
    _upsetWatcher.reset();
    heroVO_ = hero;
    if (!heroVO_ || !isOnEnable()) return;
    Flash(false);
    upstepModel_ = HeroUpstepModel::Of(*heroVO_);
    // Reset before the watcher is made, so an answer given during its construction is not lost.
    // upstepVO_ is still null at that point, so such an answer is only stored, and refresh() draws
    // it.
    _value = false;
    // Another player's hero gets no watcher: _value stays false, and a step not yet opened keeps
    // the locked look without a flash.
    if (upstepModel_ && !heroVO_->otherPlayer)
        _upsetWatcher =
            std::make_unique<UpsetWatcher>(*upstepModel_, [this](bool answer, int) { onAction(answer); });
    refresh();
}

void UIHeroStartUpstepIcon::refresh() {
    // The listener must leave the old step before upstepVO_ is replaced, because removal goes
    // through that pointer.
    Unfollow();
    upstepVO_ = upstepModel_ ? upstepModel_->CurrentUpstepVO() : nullptr;
    if (upstepVO_) stateListener_ = upstepVO_->stateChange.AddListener([this] { upstepStateChange(); });
    upstepStateChange();
}

void UIHeroStartUpstepIcon::onAction(bool value) {
    _value = value;
    upstepStateChange();
}

void UIHeroStartUpstepIcon::Flash(bool play) { Rewind(flashAnimation.Get(), kFlashClip, play); }

void UIHeroStartUpstepIcon::upstepStateChange() {
    if (!upstepVO_) return;
    // The step's own state wins over the watcher: an ACTIVED step looks open even when _value is
    // false. Otherwise false gives the locked look, and true falls through to the flash.
    if (upstepVO_->State() == StarState::ACTIVED) {
        Opened(upstepVO_);
        return;
    }
    if (!_value) {
        DisableAnimation(upstepVO_);
        return;
    }
    Picture(*GetGameObject(), kTexturePath, upstepVO_->skillVO().asset);
    // A step that can be opened is still grey; the highlight and the flash set it apart from a
    // locked one.
    Grey(*GetGameObject(), true);
    ShowChild(GetGameObject(), kOpenPath, false);
    Flash(true);
    if (Engine::GameObject* highlight = activeSprite.Get()) highlight->SetActive(true);
    SetLabel(GetGameObject(), kNamePath, upstepVO_->Name2());
}

void UIHeroStartUpstepIcon::Look(UpstepVO* step, bool opened) {
    // With neither a given nor a shown step, the open or grey look is still applied and only
    // picture and name stay as they were.
    if (!step) step = upstepVO_;
    ShowChild(GetGameObject(), kOpenPath, opened);
    Grey(*GetGameObject(), !opened);
    Flash(false);
    if (Engine::GameObject* highlight = activeSprite.Get()) highlight->SetActive(false);
    if (!step) return;
    Picture(*GetGameObject(), kTexturePath, step->skillVO().asset);
    SetLabel(GetGameObject(), kNamePath, step->Name2());
}

void UIHeroStartUpstepIcon::Opened(UpstepVO* step) { Look(step, true); }

void UIHeroStartUpstepIcon::DisableAnimation(UpstepVO* step) { Look(step, false); }

void UIHeroStartUpstepIcon::Click() {
    if (!upstepVO_ || !heroVO_ || heroVO_->otherPlayer || upstepVO_->State() == StarState::ACTIVED) return;
    HeroWindowServices& services = Services();
    if (!services.openWindow) return;
    // The callback captures these two pointers instead of the icon, so a later SetVO does not
    // change which step the window is given.
    UpstepVO* step = upstepVO_;
    HeroVO* hero = heroVO_;
    services.openWindow(UIHeroItemNeedView::kMenuId, [step, hero](UI::Window& window) {
        if (auto* view = dynamic_cast<UIHeroItemNeedView*>(&window))
            view->SetUpstep(step, hero->heroInfo ? hero->heroInfo->config.id() : 0, hero->uid(), hero);
    });
}

} // namespace Vek::Module::Hero
