/*
 * Plays the level-up window as a timed sequence: banner, then the rows one after another, then the
 * close button. RestValue resets the window and schedules the three stages, and ShowRows adds each
 * row's own timeouts to the same _timeIds list. Closing leads to resumeView, which cancels
 * whatever is still pending, rewinds the animations and rows and lets the scenarios continue.
 * Awake must have collected the parts and rows before RestValue runs.
 */
#include "player/lord/LevelUpView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "player/account/UserData.h"
#include "player/lord/LevelUpItem.h"
#include "player/lord/LordPorts.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::LevelUp {
namespace {

// The animation under `self` that holds the clip `clip`.
Engine::Animation* ClipHolder(Engine::GameObject* self, std::string_view clip) {
    // Searches inactive children too, and accepts a clip that is either the animation's own or one
    // of its further clips.
    for (Engine::Animation* animation : self->GetComponentsInChildren<Engine::Animation>(true))
        if (animation->clipName == clip || animation->clips.contains(clip)) return animation;
    return nullptr;
}

void Rewind(Engine::Animation* animation) {
    if (!animation) return;
    animation->Stop();
    animation->SetTime(0.f);
}

} // namespace

LevelUpView::LevelUpView() = default;
// Takes over only the user data beyond the base; the copy's Awake finds the parts in its own
// object tree, so no pointer leads back to the original window.
LevelUpView::LevelUpView(const LevelUpView& other) : CloneableComponent(other), userData(other.userData) {}
LevelUpView::~LevelUpView() = default;

void LevelUpView::Awake() {
    Engine::GameObject* self = GetGameObject();
    mainImage_ = self->GetComponentAt<CommonUI::UIImage>("MainImage");
    levelAnimation = ClipHolder(self, kLevelClip);
    levelButtonAnimation = ClipHolder(self, kButtonClip);
    grid_ = self->FindChild("Grid");
    texture_ = self->FindChild("Texture");
    button_ = self->FindChild("Button");
    if (grid_)
        for (Engine::GameObject* child : grid_->Children())
            if (auto* row = child->GetComponent<LevelUpItem>()) {
                row->Bind();
                // list_ follows the order of the grid's children, and that order, not the id,
                // decides when each row appears.
                list_.push_back(row);
            }
    if (button_)
        Engine::UIEventListener::Get(button_)->onClick = {[this](Engine::GameObject*) { OnClickClose(); },
                                                          this, "OnClickClose"};
    // firstShown_ keeps later shows from adding the hide handler again, which would resume the
    // scenarios several times per close. Without user data the male portrait is used.
    OnShow.Add([this] {
        if (firstShown_) return;
        firstShown_ = true;
        const bool female = userData && userData->Account.sex != 0;
        portrait_ = female ? kFemalePortrait : kMalePortrait;
        if (mainImage_) mainImage_->AssetName(portrait_);
        OnDeferHide.Add([this] { resumeView(); });
    });
    Window::Awake();
}

bool LevelUpView::BannerShown() const { return texture_ && texture_->ActiveSelf(); }

// The flag is kept even when there is no button, since OnClickClose relies on it; dimming and the
// collider only make the state visible and block presses.
void LevelUpView::EnableButton(bool enabled) {
    buttonEnabled_ = enabled;
    if (!button_) return;
    if (auto* widget = button_->GetComponent<Engine::UIWidget>())
        widget->alpha(enabled ? 1.f : kButtonDimmed);
    if (auto* collider = button_->GetComponent<Engine::UICollider>()) collider->SetEnabled(enabled);
}

void LevelUpView::RewindAnimations() {
    Rewind(levelButtonAnimation);
    Rewind(levelAnimation);
}

// Expects -1 as newPalace when the palace level did not change. The old and new values travel by
// copy inside the timeout, as they are needed only when the rows appear.
void LevelUpView::RestValue(int oldLevel, int newLevel, int oldStamina, int newStamina, int oldPalace,
                            int newPalace) {
    if (texture_) texture_->SetActive(false);
    RewindAnimations();
    EnableButton(false);
    // The rows leave the grid until they are given their values, so that the grid
    // lays out only what this level-up shows.
    for (LevelUpItem* row : list_) {
        row->GetGameObject()->SetActive(false);
        row->GetGameObject()->SetParent(GetGameObject());
    }
    auto& calls = Core::CallUtil::Instance();
    // Weak, so that a timeout firing after the window is destroyed finds nothing and returns.
    Engine::Ref<LevelUpView> self(this);
    _timeIds.push_back(calls.SetTimeOut(
        [self] {
            LevelUpView* view = self.Get();
            if (!view) return;
            if (view->texture_) view->texture_->SetActive(true);
            if (view->levelAnimation) view->levelAnimation->Play(kLevelClip);
        },
        kBannerDelay));
    _timeIds.push_back(calls.SetTimeOut(
        [self, oldLevel, newLevel, oldStamina, newStamina, oldPalace, newPalace] {
            if (LevelUpView* view = self.Get())
                view->ShowRows(oldLevel, newLevel, oldStamina, newStamina, oldPalace, newPalace);
        },
        kRowsDelay));
    // Counts every row in the list, including a palace row that stays hidden: three rows enable
    // the button at 3 * kRowGap - kButtonLead after this call.
    const float buttonAt = static_cast<float>(list_.size()) * kRowGap - kButtonLead;
    _timeIds.push_back(calls.SetTimeOut(
        [self] {
            LevelUpView* view = self.Get();
            if (!view) return;
            view->EnableButton(true);
            if (view->levelButtonAnimation) view->levelButtonAnimation->Play(kButtonClip);
        },
        buttonAt));
}

void LevelUpView::ShowRows(int oldLevel, int newLevel, int oldStamina, int newStamina, int oldPalace,
                           int newPalace) {
    // A row keeps its slot in the timing even when it shows nothing (an unchanged palace).
    int index = 0;
    for (LevelUpItem* row : list_) {
        // Counted from this call, which itself comes kRowsDelay after RestValue: the first row
        // starts at once, the third after 2 * kRowGap.
        const float start = static_cast<float>(index) * kRowGap;
        if (row->id == 0) row->SetValue(oldLevel, newLevel, start, _timeIds);
        if (row->id == 1) row->SetValue(oldStamina, newStamina, start, _timeIds);
        // SetValue is what activates a row, so skipping it keeps the palace row inactive even
        // though it returns to the grid below.
        if (row->id == 2 && newPalace != -1) row->SetValue(oldPalace, newPalace, start, _timeIds);
        if (grid_) row->GetGameObject()->SetParent(grid_);
        ++index;
    }
    // Laid out once, after every row is back under the grid and the shown ones are active.
    if (grid_)
        if (auto* grid = grid_->GetComponent<Engine::UIGrid>()) grid->Reposition();
}

// Ends the pause that began before the window opened. The timeouts are cancelled first; otherwise
// a late one could replay a clip or enable the button after the rewind.
void LevelUpView::resumeView() {
    Core::Debugger::Log("resumeView  resume scenarios");
    for (int id : _timeIds) Core::CallUtil::Instance().ClearTimeOut(id);
    _timeIds.clear();
    RewindAnimations();
    for (LevelUpItem* row : list_) row->RestValue();
    LordInfo::LordPorts::Current().resumeScenarios();
}

void LevelUpView::OnClickClose() {
    // Ignores clicks until the button stage has run, so the sequence cannot be cut short by this
    // button.
    if (buttonEnabled_) Hide();
}

} // namespace Vek::Module::LevelUp
