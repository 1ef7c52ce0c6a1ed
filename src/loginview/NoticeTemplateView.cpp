/*
 * Binds a notice panel to the parts of its template and wires their touches to the panel's
 * handlers. Binding happens once, from whichever of Awake or RemapReferences first finds a game
 * object. Enabling the panel starts a routine that checks the layout one frame later. A touch on
 * the shade plays the fade, and the end of the fade runs onAlphaHide, while the confirm button
 * hides the panel directly.
 */
#include "loginview/NoticeTemplateView.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "loginview/ViewParts.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Core {

using namespace ViewParts;

namespace {
// The grey of a disabled button: no colour, the contrast kept.
constexpr float kGraySaturation = 0.f, kGrayContrast = 1.f;
} // namespace

void NoticeTemplateView::RemapReferences(const Engine::CloneMap& map) {
    SysmsgNoticePanel::RemapReferences(map);
    Bind();
}

void NoticeTemplateView::Awake() { Bind(); }

void NoticeTemplateView::OnEnable() { StartRoutine(CheckViewAfterOpening()); }

Engine::Routine NoticeTemplateView::CheckViewAfterOpening() {
    co_await Engine::NextFrame{};
    checkView();
}

void NoticeTemplateView::Bind() {
    Engine::GameObject* self = GetGameObject();
    // Without a game object bound_ stays false, so a later call can still bind. After a successful
    // pass it blocks a second one, which would append another onFinished handler and run
    // onAlphaHide twice for one fade.
    if (!self || bound_) return;
    bound_ = true;
    nomalTitle = Find<Engine::UILabel>(self, kNomalTitle);
    appleTitle = Find<Engine::UILabel>(self, kAppleTitle);
    checkBG = Find<Engine::UISprite>(self, kCheckBG);
    checkSp = Find<Engine::UISprite>(self, kCheckSp);
    btnSp = Find<Engine::UISprite>(self, kButton);
    colorEffect = Find<Module::Widgets::ColorEffect>(self, kButton);
    normalObject = Child(self, kNormal);
    contentLable = Find<Engine::UILabel>(self, kContent);
    fullObject = Child(self, kFull);
    fullcontentLable = Find<Engine::UILabel>(self, kFullContent);
    body_ = Find<Engine::UIWidget>(self, kBody);
    fade_ = Find<Engine::UIPlayTween>(self, kBody);
    // The fade plays when the shade is touched, not when the panel shows.
    if (auto* tween = Find<Engine::TweenAlpha>(self, kBody)) tween->SetEnabled(false);
    if (fade_)
        fade_->onFinished.emplace_back(
            [this] {
                onAlphaHide();
                // A panel the fade did not close shows again.
                if (body_) body_->alpha(1.f);
            },
            this, "onAlphaHide");
    OnClick(
        Child(self, kCheckBG), [this] { onSelectClick(); }, this, "onSelectClick");
    OnClick(
        Child(self, kButton), [this] { Hide(); }, this, "Hide");
    OnClick(
        Child(self, kShade), [this] { FadeOut(); }, this, "FadeOut");
    // The handler ignores the clicked object and passes on where the touch was, converted from
    // screen to world space, because the notice text is one widget and the position is what tells
    // its links apart.
    if (Engine::GameObject* content = Child(self, kContent))
        Engine::UIEventListener::Get(content)->onClick = Engine::UIDelegate<Engine::GameObject*>(
            [this](Engine::GameObject*) {
                OnClickUrl(Engine::UICamera::ScreenToWorld(Engine::UICamera::lastEventPosition()));
            },
            this, "OnClickUrl");
}

void NoticeTemplateView::FadeOut() {
    // A template without the fade still answers the shade: the step that normally follows the fade
    // runs at once.
    if (!fade_) {
        onAlphaHide();
        return;
    }
    fade_->resetOnPlay = true;
    fade_->Play(true);
}

void NoticeTemplateView::ShowButtonGray(bool gray) {
    if (!colorEffect) return;
    if (gray)
        colorEffect->ToGray(true, kGraySaturation, kGrayContrast);
    else
        colorEffect->ToNormal(true);
}

} // namespace Vek::Core
