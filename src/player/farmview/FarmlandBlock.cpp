/*
 * Draws one field from its FarmBlockInfo and passes presses on to the screen through two
 * callbacks. UpdateStatus stores the record and switches the child objects on or off for its
 * status, and TimerUpd redraws only the bubble and countdown, so it can run every second. The
 * record is not owned and must outlive its use here. Child parts are optional: a template without
 * one simply does not show it.
 */
#include "player/farmview/FarmlandBlock.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "player/farm/FarmBlockInfo.h"
#include "player/farm/FarmPrices.h"
#include "widgets/effects/SpriteEffects.h"

#include <cstdio>

namespace Vek::Module::Farmland {
namespace {

template <class C>
C* BlockFind(Engine::GameObject* root, const char* path) {
    Engine::GameObject* child = root->FindChild(path);
    return child ? child->GetComponent<C>() : nullptr;
}

} // namespace

// The hours do not wrap at a day: 3725 seconds give "01:02:05" and 90000 give "25:00:00".
std::string FarmlandBlock::Clock(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void FarmlandBlock::Awake() {
    MView::Awake();
    FindParts();
}

void FarmlandBlock::FindParts() {
    // A window template may wake a field before its children exist; the first use finds them then.
    if (partsFound_) return;
    Engine::GameObject* self = GetGameObject();
    // Land stands for the whole set of children. Once it exists the search runs a single time, so
    // a part that is absent at that moment stays null, and its users check for that.
    if (!self->FindChild("Land")) return;
    partsFound_ = true;
    land_ = BlockFind<Engine::UISprite>(self, "Land");
    crop_ = BlockFind<Engine::UISprite>(self, "Crop");
    bubbleIcon_ = BlockFind<Engine::UISprite>(self, "Bubble/Icon");
    level_ = BlockFind<Engine::UILabel>(self, "Level/Label");
    timerLabel_ = BlockFind<Engine::UILabel>(self, "Timer/Label");
    timerBar_ = BlockFind<Engine::UISprite>(self, "Timer/Bar");
    pressAnimation_ = self->GetComponent<Engine::Animation>();
    // A locked field hides its land; its banner takes the press.
    for (const char* part : {"Land", "Lock"})
        if (Engine::GameObject* target = self->FindChild(part)) {
            Engine::UIEventListener* events = Engine::UIEventListener::Get(target);
            // The callback is read when the press happens, so the screen may set or replace
            // onPress after the parts were found.
            events->onClick = {[this](Engine::GameObject*) {
                                   if (onPress) onPress(*this);
                               },
                               this, "OnPress"};
            events->onPress = {[this](Engine::GameObject*, bool pressed) {
                                   if (onPressState) onPressState(*this, pressed);
                               },
                               this, "OnPressState"};
        }
}

void FarmlandBlock::AnimatePress() {
    if (pressAnimation_) pressAnimation_->Play(kPressClip);
}

void FarmlandBlock::AnimateRelease() {
    if (pressAnimation_ && !(info && info->status == FarmBlockStatus::Locked))
        pressAnimation_->PlayBackward(kPressClip);
}

void FarmlandBlock::FadeOutCrop() {
    Engine::GameObject* crop = GetGameObject()->FindChild("Crop");
    if (!crop || !crop->ActiveSelf()) return;
    // A harvested crop fades away instead of vanishing.
    Engine::TweenAlpha* fade = Engine::TweenAlpha::Begin(crop, kCropFadeSeconds, 0.0f);
    // If Begin hands back a tween that already carries a finish action, clearing leaves just the
    // one added here.
    fade->onFinished.clear();
    // The crop is held by a Ref because it may be destroyed before the fade ends.
    fade->onFinished.push_back({[crop = Engine::Ref<Engine::GameObject>(crop)] {
                                    if (Engine::GameObject* object = crop.Get()) object->SetActive(false);
                                },
                                this, "HideCrop"});
}

void FarmlandBlock::StopCropTweens() {
    if (Engine::GameObject* crop = GetGameObject()->FindChild("Crop"))
        for (Engine::UITweener* tween : crop->GetComponents<Engine::UITweener>()) tween->SetEnabled(false);
}

void FarmlandBlock::ShowFarmer() {
    Engine::GameObject* farmer = GetGameObject()->FindChild("Farmer");
    // A farmer already at work is left alone, so a redraw of the field does not restart his
    // animation at a random frame.
    if (!farmer || farmer->ActiveSelf()) return;
    farmer->SetActive(true);
    // Farmers of neighbouring fields do not work in step.
    if (auto* animation = farmer->GetComponent<Effects::RandomSpriteAnimation>()) {
        animation->RandIndex();
        animation->Play();
    }
}

void FarmlandBlock::ShowChild(const char* path, bool on) {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(on);
}

void FarmlandBlock::ShowBubble(const std::string& sprite) {
    ShowChild("Bubble", true);
    if (bubbleIcon_) bubbleIcon_->spriteName = sprite;
}

void FarmlandBlock::ShowTimer(bool on) {
    ShowChild("Working", on);
    ShowChild("Timer", on);
}

void FarmlandBlock::UpdateStatus(FarmBlockInfo* block) {
    // A redraw may come before anything else has found the parts, so the search is tried again
    // here.
    FindParts();
    info = block;
    // A null record is stored, but the field keeps the look it had.
    if (!info) return;
    switch (info->status) {
        case FarmBlockStatus::Growing:
        case FarmBlockStatus::Ripe:
            ShowChild("Level", false);
            ShowChild("Lock", false);
            ShowChild("Land", true);
            if (land_) land_->MakePixelPerfect();
            // A fade still running from the last harvest must not take the new crop away.
            StopCropTweens();
            // A crop without a row shows none.
            ShowChild("Crop", !info->spriteName.empty());
            if (crop_) {
                crop_->spriteName = info->spriteName;
                // A finished or interrupted fade leaves the sprite partly or wholly transparent,
                // and the new crop would inherit that.
                crop_->alpha(1.0f);
            }
            ShowChild("Farmer", false);
            // TimerUpd decides between the harvest bubble and the countdown, which is why this
            // case sets neither.
            TimerUpd();
            break;
        case FarmBlockStatus::Empty:
            ShowChild("Land", true);
            FadeOutCrop();
            if (land_) land_->MakePixelPerfect();
            // The bubble needs a positive requirement that is met exactly: with a requirement of
            // 200, 200 points show it and 199 show the farmer. A requirement of 0 never shows it.
            if (info->lconf && info->lconf->experience() > 0 && info->lconf->experience() == info->exp) {
                ShowBubble(kLevelUpBubble);
                ShowChild("Farmer", false);
            } else {
                ShowChild("Bubble", false);
                ShowFarmer();
            }
            ShowChild("Lock", false);
            ShowChild("Level", true);
            // Levels are stored from 0 and shown from 1, so level 0 reads "1".
            if (level_) level_->text(std::to_string(info->level + 1));
            ShowTimer(false);
            break;
        case FarmBlockStatus::Locked:
            for (const char* part : {"Land", "Crop", "Bubble", "Level", "Farmer"}) ShowChild(part, false);
            ShowChild("Lock", true);
            ShowTimer(false);
            break;
    }
    // An empty field keeps its selection through a redraw; any other status drops it, since only
    // empty fields can be selected.
    if (info->status != FarmBlockStatus::Empty) Selected(false);
}

void FarmlandBlock::TimerUpd() {
    if (!info) return;
    // Tested before the status, because a record that still says Growing may already be
    // harvestable and must then show its bubble, not a countdown.
    if (info->Harvestable()) {
        ShowBubble(info->harvest);
        ShowTimer(false);
    } else if (info->status == FarmBlockStatus::Growing) {
        ShowChild("Bubble", false);
        ShowTimer(true);
        const std::int64_t left = info->timer();
        // The bar shows the time gone, not the time left: with timemax 600 and 150 seconds left it
        // is given 450 of 600.
        if (timerBar_) timerBar_->fillAmount = FillRatio(info->timemax - left, info->timemax);
        if (timerLabel_) timerLabel_->text(Clock(left));
    }
}

void FarmlandBlock::Selected(bool selected) {
    // Asking to select a field that is not empty, or has no record, leaves it unselected. The
    // sprite is touched on empty fields alone, so deselecting all fields at once does not alter a
    // growing one.
    selected_ = selected && info && info->status == FarmBlockStatus::Empty;
    if (selected_ || (info && info->status == FarmBlockStatus::Empty))
        if (land_) land_->spriteName = selected_ ? kChosenSprite : kLandSprite;
}

void FarmlandBlock::PlantEffect() { ShowChild("PlantEffect", true); }

void FarmlandBlock::OnDisable() {
    ShowChild("PlantEffect", false);
    MView::OnDisable();
}

} // namespace Vek::Module::Farmland
