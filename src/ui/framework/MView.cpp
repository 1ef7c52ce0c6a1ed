/*
 * Turns activation of a view into listener and show or hide hooks, and keeps a cached list of its
 * widgets for shifting their depths together. AddListeners runs before OnShow, and RemoveListeners
 * before OnHide. InitWidgetsDepth must run before ResetWidgetsDepth, which otherwise changes
 * nothing.
 */
#include "ui/framework/MView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/ViewContext.h"

namespace Vek::Module::UI {

void MView::Awake() {
    if (!isHadAwaked_ && IViewContext::rootContext) IViewContext::rootContext->AddView(*this);
    if (!isHadInited_) Init();
    isHadAwaked_ = true;
}

void MView::Start() {
    OnShow();
    isHadStarted_ = true;
}

void MView::OnEnable() {
    AddListeners();
    // On the first activation isHadStarted_ is still false, so OnShow fires once, from Start;
    // later activations fire it here.
    if (isHadStarted_) OnShow();
}

void MView::OnDisable() {
    RemoveListeners();
    OnHide();
}

void MView::OnDestroy() {
    if (IViewContext::rootContext) IViewContext::rootContext->RemoveView(*this);
}

void MView::Show() {
    if (Engine::GameObject* self = GetGameObject()) self->SetActive(true);
}

void MView::Hide() {
    if (Engine::GameObject* self = GetGameObject()) self->SetActive(false);
}

Engine::UIWidget* MView::MWidget() {
    if (!mWidget_ && GetGameObject()) mWidget_ = GetGameObject()->GetComponent<Engine::UIWidget>();
    return mWidget_.Get();
}

const std::vector<Engine::UIWidget*>& MView::AllWidgets() {
    // Inactive children are searched too. A filled list is kept, so widgets added afterwards are
    // not in it.
    if (allWidgets_.empty() && GetGameObject())
        allWidgets_ = GetGameObject()->GetComponentsInChildren<Engine::UIWidget>(true);
    return allWidgets_;
}

int MView::MWidth() {
    Engine::UIWidget* w = MWidget();
    return w ? w->width() : 0;
}

int MView::MHeight() {
    Engine::UIWidget* w = MWidget();
    return w ? w->height() : 0;
}

void MView::InitWidgetsDepth() {
    std::vector<int> depths;
    for (Engine::UIWidget* w : AllWidgets()) depths.push_back(w->depth());
    cachedDepths_ = std::move(depths);
}

void MView::ResetWidgetsDepth() {
    if (!cachedDepths_) return;
    const std::vector<Engine::UIWidget*>& widgets = AllWidgets();
    for (std::size_t i = 0; i < widgets.size() && i < cachedDepths_->size(); ++i)
        widgets[i]->depth((*cachedDepths_)[i]);
}

void MView::AdjustWidgetsDepth(std::int32_t offset) {
    deltaDepth = offset;
    AdjustWidgetsDepth();
}

void MView::AdjustWidgetsDepth() {
    // Shifts add up: with deltaDepth 3, depth 5 becomes 8, then 11 on a second call.
    for (Engine::UIWidget* w : AllWidgets()) w->depth(w->depth() + deltaDepth);
}

} // namespace Vek::Module::UI
