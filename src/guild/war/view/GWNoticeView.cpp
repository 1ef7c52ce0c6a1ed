/*
 * Shows the war announcement as a label or, from the editing job upwards, as an input with a send
 * button. Each opening first dispatches the notice signal as read, then chooses the widgets by job
 * and fills in the text. While the window exists it also listens to that signal, so a new
 * announcement redraws the text.
 */
#include "guild/war/view/GWNoticeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar {
namespace {

// Gives null when the child or its input component is missing; both callers test for that.
Engine::UIInput* InputOf(Engine::GameObject* root) {
    Engine::GameObject* child = Guild::ChildAt(root, "input");
    return child ? child->GetComponent<Engine::UIInput>() : nullptr;
}

} // namespace

void GWNoticeView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "announceBtn", [this] { sendAnnounce(); }, this, "sendAnnounce");
    Guild::BindClick(
        self, "ruleBtn", [this] { onRuleClick(); }, this, "onRuleClick");
    // Runs on each opening, so a job that changed since the last one takes effect here.
    OnShow.Add([this] {
        // The bar marks the announcement as read.
        GWSignal::noticeSignal.Dispatch(false, true);
        const bool officer = views && views->service && views->service->Model().myJob >= kEditingJob;
        Guild::SetShown(GetGameObject(), "announceBtn", officer);
        Guild::SetShown(GetGameObject(), "input", officer);
        Guild::SetShown(GetGameObject(), "showWidget", !officer);
        ShowText();
    });
    noticeListener_ = GWSignal::noticeSignal.AddListener(
        [this](bool isTrue, bool isMyself) { updateNotice(isTrue, isMyself); });
    Window::Awake();
}

// The listener captures this window and must not outlive it.
void GWNoticeView::OnDestroy() {
    if (noticeListener_ != 0) GWSignal::noticeSignal.RemoveListener(noticeListener_);
    noticeListener_ = 0;
    Window::OnDestroy();
}

// Uses the same job limit as the show handler, so the text goes to the widget that is visible:
// with kEditingJob at 2, job 1 gets the label and job 2 the input.
void GWNoticeView::ShowText() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    if (model.myJob < kEditingJob)
        Guild::SetLabel(GetGameObject(), "showWidget/showLabel", model.noticeText);
    else if (Engine::UIInput* input = InputOf(GetGameObject()))
        input->value(model.noticeText);
}

// Only true, a new announcement, redraws the text. The window's own dispatch of false on opening
// passes through here without effect.
void GWNoticeView::updateNotice(bool isTrue, bool) {
    if (isTrue) ShowText();
}

void GWNoticeView::onRuleClick() {
    if (views && views->openRule) views->openRule(kRulePage);
}

// An empty input is not sent, so an announcement cannot be cleared from this window.
void GWNoticeView::sendAnnounce() {
    Engine::UIInput* input = InputOf(GetGameObject());
    if (!input || input->value().empty() || !views || !views->service) return;
    views->service->sendGuildWarSetAnnounce(input->value());
}

} // namespace Vek::Module::GuildWar
