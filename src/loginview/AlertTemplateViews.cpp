/*
 * Finds the parts of the two alert views by child path. Bind is called both when a copy's
 * references are remapped and when the view wakes, so the parts are there whichever happens first.
 * In Awake it precedes the base class, which can then rely on them.
 */
#include "loginview/AlertTemplateViews.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

using namespace ViewParts;

void AlertPanelTemplateView::Bind() {
    Engine::GameObject* self = GetGameObject();
    // The label doubles as the mark of a finished search; while it is missing, a later call
    // searches again.
    if (!self || lable) return;
    lable = Find<Engine::UILabel>(self, kLabel);
    tempLable = Find<Engine::UILabel>(self, kMeasure);
    lableBackground = Find<Engine::UISprite>(self, kBackground);
    tweenerTarget = Find<Engine::UIWidget>(self, kTween);
}

void AlertPanelTemplateView::RemapReferences(const Engine::CloneMap& map) {
    AlertPanelView::RemapReferences(map);
    Bind();
}

void AlertPanelTemplateView::Awake() {
    Bind();
    AlertPanelView::Awake();
}

void AlertWithButtonTemplateView::RemapReferences(const Engine::CloneMap& map) {
    AlertWithButtonView::RemapReferences(map);
    Bind();
}

void AlertWithButtonTemplateView::Awake() {
    Bind();
    AlertWithButtonView::Awake();
}

void AlertWithButtonTemplateView::Bind() {
    Engine::GameObject* self = GetGameObject();
    // A separate flag is used because this Bind also hooks clicks, which a second pass would hook
    // again.
    if (!self || bound_) return;
    bound_ = true;
    lable = Find<Engine::UILabel>(self, kLabel);
    grid = Find<Engine::UIGrid>(self, kButtons);
    cancelButton = Child(self, kCancel);
    OnClick(
        Child(self, kOk), [this] { OnClickButton(); }, this, "OnClickButton");
    OnClick(
        cancelButton, [this] { Close(); }, this, "Close");
    OnClick(
        Child(self, kShade), [this] { ClickOther(); }, this, "ClickOther");
}

} // namespace Vek::Core
