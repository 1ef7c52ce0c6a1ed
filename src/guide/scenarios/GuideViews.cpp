/*
 * Draws the guide's steps on screen and decides which touches get through while they are shown.
 * The dialogue window is filled by SetData and closed by PlayHideAnimation, whose callback runs at
 * the end of Hide. The highlight is started by Play, which needs its target and step index set
 * beforehand, and stopped by End. The two blockers work alike: they search the objects under the
 * touch for a marker component and send press and click messages to the first match, or show a
 * system message. Registration at the end makes the classes available to templates by name.
 */
#include "guide/scenarios/GuideViews.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "platform/ScreenManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/ColorUtil.h"
#include "widgets/effects/TextPopup.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <charconv>

namespace Vek::Module::Scenarios {
namespace {

void ShowMessage(int id) {
    if (GuideViewServices::showSysmsg) GuideViewServices::showSysmsg(id);
}

Engine::UILabel* LabelAt(Engine::GameObject& self, const char* path) {
    Engine::GameObject* child = self.FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* target = label.Get()) target->text(text);
}

// The first active object hit, walking from the top-most down, that carries a T.
template <class T>
Engine::GameObject* TopHitWith(Engine::Vector2 screen) {
    // The list is read from its back, where the top-most object is. Objects in front without a T
    // are passed over and do not stop the touch.
    const std::vector<Engine::GameObject*> hits = Engine::UICamera::RaycastAll(screen);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        if ((*it)->ActiveInHierarchy() && (*it)->GetComponent<T>()) return *it;
    return nullptr;
}

// The typing helper of a dialogue label, added to the window's own copy.
Effects::TextPopup* TypingOf(const Engine::Ref<Engine::UILabel>& label) {
    Engine::UILabel* target = label.Get();
    if (!target) return nullptr;
    Engine::GameObject* object = target->GetGameObject();
    auto* typing = object->GetComponent<Effects::TextPopup>();
    if (!typing) typing = object->AddComponent<Effects::TextPopup>();
    typing->lable = target;
    return typing;
}

Engine::Animation* AnimationOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* target = object.Get();
    return target ? target->GetComponent<Engine::Animation>() : nullptr;
}

void Type(const Engine::Ref<Effects::TextPopup>& typing, const Engine::Ref<Engine::UILabel>& label,
          const std::string& text) {
    if (Effects::TextPopup* popup = typing.Get())
        popup->text(text);
    else
        SetText(label, text);
}

void Rewind(const Engine::Ref<Engine::Animation>& animation, const char* clip) {
    Engine::Animation* target = animation.Get();
    if (target && target->Play(clip)) target->Stop();
}

} // namespace

// ---- dialogue window ----

void ScenarioDialogueView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* target = self->FindChild("Dialogue"))
        scenarioObject_ = target->GetComponent<UI::ScenarioObject>();
    nameL_ = LabelAt(*self, "NameL");
    nameR_ = LabelAt(*self, "NameR");
    dialogueL_ = LabelAt(*self, "DialogueL");
    dialogueR_ = LabelAt(*self, "DialogueR");
    imgL_ = self->FindChild("ImgL");
    imgR_ = self->FindChild("ImgR");
    spriteL_ = self->FindChild("SpriteL");
    spriteR_ = self->FindChild("SpriteR");
    typingL_ = TypingOf(dialogueL_);
    typingR_ = TypingOf(dialogueR_);
    hideAnimation = self->GetComponent<Engine::Animation>();
    hideAnimationL = AnimationOf(spriteL_);
    hideAnimationR = AnimationOf(spriteR_);
    if (Engine::Animation* hide = hideAnimation.Get())
        hide->onClipEnd = [this, hide] {
            if (hide->clipName == kHideClip) Hide();
        };
    Window::Awake();
}

void ScenarioDialogueView::SetData(const DialogueVO& step) {
    // A hide clip cut short by a new step starts over next time; the step it was ending
    // is gone, so its end is not reported into the new one.
    Rewind(hideAnimation, kHideClip);
    // Left set, this flag would make PlayHideAnimation drop the new step's own hide.
    _isRunAnimation = false;
    action = nullptr;
    _hasData = true;
    if (auto* panel = GetComponent<Engine::UIPanel>()) panel->alpha = 1.f;
    // The speaker's side gets the name, the typed text and the portrait; the other is emptied.
    SetText(step.isLeft ? nameR_ : nameL_, "");
    Type(step.isLeft ? typingR_ : typingL_, step.isLeft ? dialogueR_ : dialogueL_, "");
    SetShown(step.isLeft ? imgR_ : imgL_, false);
    SetText(step.isLeft ? nameL_ : nameR_, step.name);
    if (Engine::UILabel* name = (step.isLeft ? nameL_ : nameR_).Get())
        name->color = Utils::ColorUtil::GetColorByQuality(step.colorId);
    Type(step.isLeft ? typingL_ : typingR_, step.isLeft ? dialogueL_ : dialogueR_, step.content);
    // The arrow is on the opposite side: for a left speaker NameL, DialogueL and ImgL are filled,
    // while SpriteR is shown and SpriteL hidden.
    SetShown(step.isLeft ? spriteR_ : spriteL_, true);
    SetShown(step.isLeft ? spriteL_ : spriteR_, false);
    const Engine::Ref<Engine::GameObject>& portrait = step.isLeft ? imgL_ : imgR_;
    // An empty imgUrl loads nothing, and the portrait is then shown with the picture it already
    // has.
    if (Engine::GameObject* shown = portrait.Get(); shown && !step.imgUrl.empty())
        if (auto* image = shown->GetComponent<CommonUI::UIImage>())
            image->LoadImage(step.imgUrl, true, true, {});
    SetShown(portrait, true);
}

void ScenarioDialogueView::PlayHideAnimation(std::function<void()> done) {
    // A dropped call also drops its callback: done is neither kept nor run, so a caller must not
    // wait for it.
    if (_isRunAnimation || !_hasData) return;
    _isRunAnimation = true;
    action = std::move(done);
    const auto side = [](const Engine::Ref<Engine::GameObject>& arrow,
                         const Engine::Ref<Engine::Animation>& clip, const char* name) {
        Engine::GameObject* shown = arrow.Get();
        if (shown && shown->ActiveSelf())
            if (Engine::Animation* animation = clip.Get()) animation->Play(name);
    };
    side(spriteR_, hideAnimationR, "MoveAndAlphaR2");
    side(spriteL_, hideAnimationL, "MoveAndAlphaL2");
    Engine::Animation* hide = hideAnimation.Get();
    // With no hide clip to play the window closes here, so done has already run when this method
    // returns.
    if (!hide || !hide->Play(kHideClip)) Hide();
}

void ScenarioDialogueView::Hide() {
    UI::Window::Hide();
    _hasData = false;
    _isRunAnimation = false;
    // The callback is moved out and the flags are reset before it runs, because it may show the
    // next step through SetData or start another hide. Run any earlier, it would have its own
    // fresh state wiped afterwards.
    std::function<void()> kept = std::move(action);
    action = nullptr;
    if (kept) kept();
}

// ---- highlight ----

bool ScenarioQuideView::ReadName(std::string_view name, int& step, int& optId) {
    // Quide_12_3 gives step 12 and optId 3. Quide_12 fails for lack of a second bar, and
    // Quide_12_3_4 fails because the rest, 3_4, is not a number to its last character.
    constexpr std::string_view kPrefix = "Quide_";
    if (!name.starts_with(kPrefix)) return false;
    name.remove_prefix(kPrefix.size());
    const auto bar = name.find('_');
    if (bar == std::string_view::npos) return false;
    const auto read = [](std::string_view text, int& out) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    };
    return read(name.substr(0, bar), step) && read(name.substr(bar + 1), optId);
}

std::pair<int, int> ScenarioQuideView::Named() const {
    if (named_) return *named_;
    std::pair<int, int> read{0, 0};
    Engine::GameObject* self = GetGameObject();
    if (self && !ReadName(self->Name(), read.first, read.second))
        Core::Debugger::LogWarning("ScenarioQuideView: \"" + self->Name() +
                                   "\" does not name its step (Quide_<step>_<optId>)");
    // A failed read is kept too, so the warning comes once; a name changed after the first read is
    // not noticed.
    named_ = read;
    return read;
}

void ScenarioQuideView::Start() {
    Engine::GameObject* notched =
        Core::ScreenManager::IsIPhoneX() ? GetGameObject()->FindChild("ForIphoneX") : nullptr;
    if (auto* forIphoneX = notched ? notched->GetComponent<Engine::UIWidget>() : nullptr) {
        // Both anchors lose the same distance, so the rectangle moves left and keeps its width:
        // offsets -100 and 100 with a distance of 30 become -130 and 70. The change is relative,
        // so a second run would move it again.
        forIphoneX->leftAnchor.absolute -= Core::ScreenManager::IPhoneXDis;
        forIphoneX->rightAnchor.absolute -= Core::ScreenManager::IPhoneXDis;
    }
}

void ScenarioQuideView::Play() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    Core::Debugger::Log("ScenarioQuideView Play");
    _isEnd = false;
    if (Engine::GameObject* img = self->FindChild("Img")) {
        // The resting place is read once, on the first play. Later the tween may have left Img
        // part of the way up; read again at 20 above rest, the bob would run from 20 to 50 instead
        // of 0 to 30, and the pointer would climb from play to play.
        if (!rested_) {
            rest_ = img->LocalPosition();
            rested_ = true;
        }
        img->SetLocalPosition(rest_);
        Engine::Vector3 up = rest_;
        up.y += 30.f;
        if (auto* tween = Engine::TweenPosition::Begin(img, 0.35f, up))
            tween->style = Engine::UITweener::Style::PingPong;
        PlayHelper(*self);
    }
    self->SetActive(true);
    if (UI::ScenarioObject* target = imgParent_.Get()) {
        target->index = _stepIndex;
        if (Engine::GameObject* object = target->GetGameObject(); object && !object->ActiveSelf())
            object->SetActive(true);
    }
}

// The helper sprite, with the caption on it, slides in from the left to its place and
// fades in, once.
void ScenarioQuideView::PlayHelper(Engine::GameObject& self) {
    Engine::GameObject* helper = self.FindChild("HelperSprite");
    auto* sprite = helper ? helper->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite) return;
    // Read once for the same reason as the pointer's place: a replay during the slide would
    // otherwise take a half-way point as the goal.
    if (!helperRested_) {
        helperRest_ = helper->LocalPosition();
        helperRested_ = true;
    }
    // Attached before the helper jumps to its start, so the caption makes the whole slide with it.
    if (Engine::GameObject* caption = self.FindChild("Name")) caption->SetParent(helper, true);
    Engine::Vector3 start = helperRest_;
    start.x -= kHelperSlide;
    helper->SetLocalPosition(start);
    if (auto* tween2 = Engine::TweenPosition::Begin(helper, 0.3f, helperRest_)) {
        tween2->from = start;
        tween2->style = Engine::UITweener::Style::Once;
    }
    // Set at once as well, so the sprite is not seen at its old opacity before the tween's first
    // update.
    sprite->alpha(0.1f);
    if (auto* tween3 = Engine::TweenAlpha::Begin(helper, 0.3f, 1.f)) {
        tween3->from = 0.1f;
        tween3->style = Engine::UITweener::Style::Once;
    }
}

void ScenarioQuideView::Play(const std::string& caption) {
    Play();
    // The caption may have moved onto the helper sprite.
    Engine::GameObject* self = GetGameObject();
    auto* name = self->GetComponentAt<Engine::UILabel>("Name");
    if (!name) name = self->GetComponentAt<Engine::UILabel>("HelperSprite/Name");
    if (name) name->text(caption);
}

void ScenarioQuideView::End() {
    // Later calls do nothing until Play clears the flag, so Destroy is not asked for twice.
    if (_isEnd) return;
    _isEnd = true;
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    self->SetActive(false);
    if (needDestroy) Engine::Object::Destroy(self);
}

void ScenarioQuideView::Click() { ShowMessage(kTouchBesideMessage); }

// ---- mask ----

void ScenarioMask::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) {
        Click(Engine::PointerInput::position(), Engine::Time::RealtimeSinceStartup());
    });
}

void ScenarioMask::Click(Engine::Vector2 screen, double now) {
    // After an accepted touch at 10.0, one at 10.6 is ignored without a message, and one at 11.0
    // counts again. The starting value of _time lies so far back that the first touch passes.
    if (now - _time < 1.0) return;
    // Noted before the search, so a touch beside the target starts the waiting second too.
    _time = now;
    if (Engine::GameObject* target = TopHitWith<UI::ScenarioObject>(screen)) {
        // One tap is replayed as press, release and click, in that order, for components that
        // listen to different ones of these.
        target->BroadcastMessage("OnPress", true);
        target->BroadcastMessage("OnPress", false);
        target->BroadcastMessage("OnClick");
        return;
    }
    ShowMessage(kTouchBesideMessage);
}

// ---- overlay ----

// The marker of the level-up window's buttons, the only targets the overlay lets through.
class LevelUpButtonMask : public Engine::CloneableComponent<LevelUpButtonMask> {
public:
    // The class holds no data; being present on an object is what lets a touch through.
    std::string_view TypeName() const override { return "LevelUpButtonMask"; }
};

void NewbieGuideView::OnEnable() {
    if (!_boxCollider)
        if (Engine::GameObject* self = GetGameObject())
            _boxCollider = self->GetComponentInChildren<Engine::UICollider>(true);
    if (Engine::UICollider* collider = _boxCollider.Get()) collider->SetEnabled(true);
    _num = 0;
    Core::Debugger::Log("NewbieGuideView enabled");
    Window::OnEnable();
}

void NewbieGuideView::OnDisable() {
    _num = 0;
    Core::Debugger::Log("NewbieGuideView disabled");
    Window::OnDisable();
}

void NewbieGuideView::Click(Engine::Vector2 screen) {
    // Unlike ScenarioMask there is no waiting time here, and an object with just a ScenarioObject
    // is not let through.
    if (Engine::GameObject* target = TopHitWith<LevelUpButtonMask>(screen)) {
        target->BroadcastMessage("OnPress", true);
        target->BroadcastMessage("OnClick");
        return;
    }
    ShowMessage(kTouchBesideMessage);
}

void RegisterScenarioTemplateComponents() {
    // The strings are the keys the components are registered under, and they need not follow the
    // C++ scope: NewbieGuideView is declared in Scenarios yet registered under NewbieGuide.
    // Renaming a class must leave its string as it is.
    UI::RegisterTemplateComponent<ScenarioDialogueView>("Vek.Module.Scenarios.ScenarioDialogueView");
    UI::RegisterTemplateComponent<ScenarioQuideView>("Vek.Module.Scenarios.ScenarioQuideView");
    UI::RegisterTemplateComponent<ScenarioMask>("Vek.Module.Scenarios.ScenarioMask");
    UI::RegisterTemplateComponent<NewbieGuideView>("Vek.Module.NewbieGuide.NewbieGuideView");
    UI::RegisterTemplateComponent<LevelUpButtonMask>("Vek.Module.LevelUpButtonMask");
    UI::RegisterTemplateComponent<UI::ScenarioObject>("Vek.Module.Scenarios.ScenarioObject");
    UI::RegisterTemplateComponent<UI::ScenarioContainer>("Vek.Module.Scenarios.ScenarioContainer");
}

} // namespace Vek::Module::Scenarios
