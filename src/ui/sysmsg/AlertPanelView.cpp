#include "ui/sysmsg/AlertPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

namespace Vek::Module::Sysmsg {

Core::Hook<void(const std::string&)> AlertPanelView::playSound{"AlertPanelView.playSound"};

namespace {
constexpr int kOneLineHeight = 31;
constexpr int kMargin = 40;
constexpr int kMinWidth = 238;
} // namespace

int AlertPanelView::BackgroundWidth(int natural, int wrap) {
    int width = natural + kMargin;
    if (width <= kMinWidth - 1) width = kMinWidth;
    if (width > wrap + kMargin) width = wrap + kMargin;
    return width;
}

void AlertPanelView::Restart(const std::string& content) {
    if (playSound) playSound(kErrorSound);
    // The one-line label resizes freely, so its width is the text's natural width.
    if (tempLable) tempLable->text(content);
    if (lable) {
        lable->text(content);
        lable->alignment = lable->height() < kOneLineHeight ? Engine::UILabel::Alignment::Center
                                                            : Engine::UILabel::Alignment::Left;
    }
    if (lableBackground && tempLable && lable)
        lableBackground->width(BackgroundWidth(tempLable->width(), lable->width()));
    if (tweenerTarget) {
        if (Engine::GameObject* target = tweenerTarget->GetGameObject()) {
            target->SetLocalScale({0, 0, 0});
            target->SetActive(true);
        }
        tweenerTarget->alpha(1.f);
    }
    if (playTween)
        playTween();
    else
        PlayTemplateTween();
}

void AlertPanelView::PlayTemplateTween() {
    if (!mPlayTween && tweenerTarget && tweenerTarget->GetGameObject())
        mPlayTween = tweenerTarget->GetGameObject()->GetComponent<Engine::UIPlayTween>();
    if (!mPlayTween) return;
    mPlayTween->resetOnPlay = true;
    mPlayTween->SetEnabled(true);
    if (!hooked_) {
        mPlayTween->onFinished.emplace_back([this] { onTweenFinish(); }, this, "onTweenFinish");
        hooked_ = true;
    }
    awaitingTween_ = true;
    mPlayTween->Play(true);
}

// The finish hook stays on the tween group but acts once per pop-up.
void AlertPanelView::onTweenFinish() {
    if (mPlayTween && !awaitingTween_) return;
    awaitingTween_ = false;
    // Not a tap, so not through Hide's tap debounce: the first tip finishes its pop-up
    // within the debounce of its own creation, and Hide would ignore it.
    OnHide();
    if (menuManager && MenuId() != 0) menuManager->CloseMenu(MenuId(), true);
}

// A copy of the template finds its own tween group and hooks it afresh.
AlertPanelView::AlertPanelView(const AlertPanelView& other)
    : CloneableComponent(other),
      lable(other.lable),
      tempLable(other.tempLable),
      lableBackground(other.lableBackground),
      tweenerTarget(other.tweenerTarget),
      playTween(other.playTween) {}

void AlertPanelView::RemapReferences(const Engine::CloneMap& map) {
    UI::Window::RemapReferences(map);
    lable = map.Map(lable);
    tempLable = map.Map(tempLable);
    lableBackground = map.Map(lableBackground);
    tweenerTarget = map.Map(tweenerTarget);
}

void ShowWarningTip(UI::MenuManager& menus, const std::string& content) {
    menus.OpenMenu(UI::MenuId(UI::MenuType::SysmsgAlert), [content](UI::Window& window) {
        if (auto* tip = dynamic_cast<AlertPanelView*>(&window)) tip->Restart(content);
    });
}

} // namespace Vek::Module::Sysmsg
