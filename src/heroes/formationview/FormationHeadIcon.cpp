/*
 * Keeps a round portrait in step with the slot record it shows. Setting a source moves the
 * listener from the old record to the new one and hands the record to the content part; from then
 * on a change of the record's status reaches the overlay through ApplyStatus. The two parts are
 * copies of templates made per style, and a change of style replaces the part and gives it the
 * current radius and record state.
 */
#include "heroes/formationview/FormationHeadIcon.h"

#include "engine/ui/UIEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "heroes/formationview/HeadIconParts.h"

namespace Vek::Module::UIFormation {

void FormationHeadIcon::OnDestroy() {
    // The record is shared and may outlive the icon, while its listener holds a bare pointer to
    // this icon.
    if (source_) source_->OnChange.RemoveListener(sourceListener_);
    source_.reset();
}

void FormationHeadIcon::ShowPart(const char* name, bool shown) {
    if (Engine::GameObject* part = GetGameObject()->FindChild(name)) part->SetActive(shown);
}

FormationHeadIcon* FormationHeadIcon::MakeFrom(const Engine::GameObject& templ, Engine::GameObject* parent,
                                               std::function<void(FormationHeadIcon*)> tapped) {
    Engine::GameObject* made = Engine::Object::Instantiate(templ, parent);
    made->SetActive(true);
    auto* icon = made->GetComponent<FormationHeadIcon>();
    if (!icon) return nullptr;
    // A new copy starts with style -1, since the copy constructor takes over none of the icon's
    // own fields; asking for style 0 therefore does build the parts.
    icon->ChangeContentStyle(0);
    icon->ChangeSelectStyle(0);
    // The parts made above were sized with radius 0, so this call gives them their real size.
    icon->Resize(kDefaultRadius);
    icon->OnIconClick.Add(std::move(tapped));
    Engine::UIEventListener* events = Engine::UIEventListener::Get(made);
    events->onClick = {[icon](Engine::GameObject*) { icon->ClickHandler(); }, icon, "ClickHandler"};
    events->onPress = {
        [icon](Engine::GameObject*, bool down) { down ? icon->PressHandler() : icon->ReleaseHandler(); },
        icon, "PressHandler"};
    return icon;
}

void FormationHeadIcon::source(FormHeroPtr value) {
    if (value == source_) return;
    // Without this the old record would still redraw the overlay of an icon that now shows another
    // hero.
    if (source_) source_->OnChange.RemoveListener(sourceListener_);
    sourceListener_ = value ? value->OnChange.AddListener([this] { ApplyStatus(); }) : 0;
    source_ = std::move(value);
    // An icon that was not made by MakeFrom gets its parts here. It comes after source_ is set, so
    // the new parts already draw the new record.
    if (!content_) {
        ChangeContentStyle(0);
        ChangeSelectStyle(0);
    }
    if (radius_ == 0) Resize(kDefaultRadius);
    ShowPart("reinforce", source_ && source_->reinforce());
    ShowPart("chief", source_ && source_->chief());
    if (content_) {
        content_->GetGameObject()->SetActive(source_ != nullptr);
        content_->Source(source_);
    }
    ShowPart("background", source_ == nullptr);
    // The listener reports later changes only, so the status the record has now must be drawn once
    // by hand.
    if (source_) ApplyStatus();
    UnGlow();
}

HeadIconContent* FormationHeadIcon::listContent(int style) const {
    return GetGameObject()->GetComponentAt<HeadIconContent>("content" + std::to_string(style));
}

HeadIconSelect* FormationHeadIcon::listSelect(int style) const {
    return GetGameObject()->GetComponentAt<HeadIconSelect>("select" + std::to_string(style));
}

Engine::GameObject* FormationHeadIcon::MakePart(const Engine::Component* templ, const std::string& name) {
    // Removed at once and before the copy is made, so that a lookup by this name finds the new
    // part and not the old one.
    if (Engine::GameObject* old = GetGameObject()->FindChild(name)) Engine::Object::DestroyImmediate(old);
    if (!templ) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(*templ->GetGameObject(), GetGameObject());
    made->SetName(name);
    made->SetActive(true);
    return made;
}

void FormationHeadIcon::ChangeContentStyle(int style) {
    // A style that has no template is remembered too: content_ is then null, and asking for the
    // same style again does nothing.
    if (style == constyle_) return;
    Engine::GameObject* made = MakePart(listContent(style), "content");
    content_ = made ? made->GetComponent<HeadIconContent>() : nullptr;
    if (content_) {
        if (source_) content_->Source(source_);
        content_->Resize(radius_);
    }
    constyle_ = style;
}

void FormationHeadIcon::ChangeSelectStyle(int style) {
    if (style == selstyle_) return;
    Engine::GameObject* made = MakePart(listSelect(style), "select");
    select_ = made ? made->GetComponent<HeadIconSelect>() : nullptr;
    if (select_) {
        select_->Resize(radius_);
        // The overlay is drawn here directly because a new part knows nothing of the status
        // reached before it was made.
        select_->ChangeStatus(*this, Status());
        ++overlayDraws_;
    }
    selstyle_ = style;
}

void FormationHeadIcon::Resize(int r) {
    radius_ = r;
    if (content_) content_->Resize(r);
    if (select_) select_->Resize(r);
}

int FormationHeadIcon::Status() const { return source_ ? source_->status() : FormHeroInfo::kFree; }

// The record announces a change itself; the overlay is given the status either way.
void FormationHeadIcon::Status(int value) {
    // With a record whose status differs, the listener has already redrawn the overlay when this
    // returns, and the call below draws it again; with the same status or no record only the call
    // below draws.
    if (source_) source_->status(value);
    ApplyStatus();
}

void FormationHeadIcon::ApplyStatus() {
    if (!select_) return;
    select_->ChangeStatus(*this, Status());
    ++overlayDraws_;
}

void FormationHeadIcon::PressHandler() { GetGameObject()->SetLocalScale({0.95f, 0.95f, 1.f}); }
void FormationHeadIcon::ReleaseHandler() { GetGameObject()->SetLocalScale({1.f, 1.f, 1.f}); }
void FormationHeadIcon::ClickHandler() { OnIconClick.Invoke(this); }

void FormationHeadIcon::Glow() {
    ShowPart("glow", true);
    if (auto* animation = GetGameObject()->GetComponent<Engine::Animation>()) animation->Play(kGlowState);
}

void FormationHeadIcon::UnGlow() { ShowPart("glow", false); }

} // namespace Vek::Module::UIFormation
