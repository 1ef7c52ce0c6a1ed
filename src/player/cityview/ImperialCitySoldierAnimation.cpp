/*
 * Runs the marching soldiers of the city view as a small state machine over sprite names. Awake
 * finds the parts and starts the march; soldierAnimEvent1 freezes the column's clip and starts
 * both sequences at entry 0, while soldierAnimEvent2 clears their pass counters. Update then
 * watches the displayed sprites: reaching an entry's last frame ends a pass and leads to a repeat,
 * the next entry or the march. The clip runs on once the small soldiers have finished.
 */
#include "player/cityview/ImperialCitySoldierAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "player/city/ImperialCitySignals.h"

namespace Vek::Module::ImperialCity {
namespace {

// Gives null for an object without a UISprite, so a non-null result has its sprite set and
// FindParts can read animation->sprite without a test.
Engine::SpriteFrameAnimation* AnimationOf(Engine::GameObject* object) {
    auto* sprite = object->GetComponent<Engine::UISprite>();
    if (!sprite) return nullptr;
    auto* animation = object->GetComponent<Engine::SpriteFrameAnimation>();
    if (!animation) animation = object->AddComponent<Engine::SpriteFrameAnimation>();
    animation->sprite = sprite;
    return animation;
}

// The prefix is stored before the frame list is rebuilt, and the rewind follows the rebuild, so
// play begins with the new set of frames. Null is ignored, which lets MarchBig run when no big
// soldier was found.
void Switch(Engine::SpriteFrameAnimation* animation, const std::string& prefix, std::int32_t frameRate) {
    if (!animation) return;
    animation->namePrefix = prefix;
    animation->framesPerSecond = static_cast<float>(frameRate);
    animation->RebuildSpriteList();
    animation->ResetToBeginning();
    animation->Play();
}

} // namespace

void ImperialCitySoldierAnimation::Awake() {
    FindParts();
    MarchBig();
    for (Engine::SpriteFrameAnimation* small : smallSoldierList_)
        Switch(small, defaultSmallSoldierNamePrefix, defaultFrameRate);
}

void ImperialCitySoldierAnimation::FindParts() {
    Engine::GameObject* self = GetGameObject();
    anim_ = self->GetComponent<Engine::Animator>();
    if (!anim_) anim_ = self->AddComponent<Engine::Animator>();
    if (Engine::GameObject* big = self->FindChild("BigSoldier")) {
        bigSoldier_ = AnimationOf(big);
        bigSoldierSprite_ = big->GetComponent<Engine::UISprite>();
    }
    // The two lists are emptied and then filled in step, so index k means the same soldier in
    // both; ChangeSmallSoldierAnimation1 relies on this.
    smallSoldierList_.clear();
    smallSoldierSpriteList_.clear();
    if (Engine::GameObject* smalls = self->FindChild("SmallSoldiers"))
        for (Engine::GameObject* small : smalls->Children())
            if (Engine::SpriteFrameAnimation* animation = AnimationOf(small)) {
                smallSoldierList_.push_back(animation);
                smallSoldierSpriteList_.push_back(animation->sprite);
            }
}

void ImperialCitySoldierAnimation::Configure(const SoldierParadeData& data) {
    defaultFrameRate = data.defaultFrameRate;
    defaultBigSoldierNamePrefix = data.defaultBigSoldierNamePrefix;
    defaultSmallSoldierNamePrefix = data.defaultSmallSoldierNamePrefix;
    bigSoldierData1 = data.bigSoldierData1;
    smallSoldierData1 = data.smallSoldierData1;
    // The clip and its events are added only if Awake has already found the animator and the
    // length is positive. Prefixes, rate and sequences are taken over in either case.
    if (anim_ && data.clipLength > 0) {
        anim_->AddState(kClipState, data.clipLength, true);
        for (const SoldierParadeEvent& event : data.events)
            anim_->AddEvent(kClipState, event.time, event.function);
        anim_->Play(Engine::Animator::StringToHash(kClipState));
    }
    MarchBig();
    for (Engine::SpriteFrameAnimation* small : smallSoldierList_)
        Switch(small, defaultSmallSoldierNamePrefix, defaultFrameRate);
}

// The country is the front part of the big soldier's frame names, so a change restarts its march:
// "a_" with the prefix "walk_" gives "a_walk_". The small soldiers' names carry no country.
void ImperialCitySoldierAnimation::CountryStr(const std::string& country) {
    countryStr_ = country;
    MarchBig();
}

void ImperialCitySoldierAnimation::Start() {
    if (anim_) anim_->Play(Engine::Animator::StringToHash(kClipState));
}

// The listeners capture this, so their ids are kept for OnDisable to remove them again.
void ImperialCitySoldierAnimation::OnEnable() {
    event1_ = ImperialCitySignal::soldierAnimEvent1.AddListener([this] { OnChangeAnimation1(); });
    event2_ = ImperialCitySignal::soldierAnimEvent2.AddListener([this] { OnChangeAnimation2(); });
}

void ImperialCitySoldierAnimation::OnDisable() {
    ImperialCitySignal::soldierAnimEvent1.RemoveListener(event1_);
    ImperialCitySignal::soldierAnimEvent2.RemoveListener(event2_);
}

void ImperialCitySoldierAnimation::MarchBig() {
    Switch(bigSoldier_, countryStr_ + defaultBigSoldierNamePrefix, defaultFrameRate);
}

// The speed is 0 from OnChangeAnimation1 until StepSmall ends the sequence; without an animator
// the column counts as marching.
bool ImperialCitySoldierAnimation::Marching() const { return !anim_ || anim_->speed > 0; }

void ImperialCitySoldierAnimation::ChangeBigSoldierAnimation1(std::size_t index) {
    if (index >= bigSoldierData1.size()) return;
    const ImperialCitySoldierAnimationData& entry = bigSoldierData1[index];
    // Setting the first frame here takes the sprite off the last frame that StepBig looks for, so
    // a finished pass is not counted again at the next Update.
    if (bigSoldierSprite_) bigSoldierSprite_->spriteName = countryStr_ + entry.firstFrameName;
    Switch(bigSoldier_, countryStr_ + entry.namePrefix, entry.frameRate);
}

void ImperialCitySoldierAnimation::ChangeSmallSoldierAnimation1(std::size_t index) {
    if (index >= smallSoldierData1.size()) return;
    const ImperialCitySoldierAnimationData& entry = smallSoldierData1[index];
    for (std::size_t k = 0; k < smallSoldierList_.size(); ++k) {
        smallSoldierSpriteList_[k]->spriteName = entry.firstFrameName;
        Switch(smallSoldierList_[k], entry.namePrefix, entry.frameRate);
    }
}

void ImperialCitySoldierAnimation::OnChangeAnimation1() {
    // Both sequences must have entries before the clip is stopped, because the end of the small
    // soldiers' sequence is what sets the speed back to 1.
    if (bigSoldierData1.empty() || smallSoldierData1.empty()) return;
    if (anim_) anim_->speed = 0;
    ChangeBigSoldierAnimation1(0);
    ChangeSmallSoldierAnimation1(0);
}

// OnChangeAnimation1 does not clear the counters. Left at their old values, they would let each
// entry play just one pass the next time.
void ImperialCitySoldierAnimation::OnChangeAnimation2() {
    for (auto* sequence : {&bigSoldierData1, &smallSoldierData1})
        for (ImperialCitySoldierAnimationData& entry : *sequence) entry.count = 0;
}

void ImperialCitySoldierAnimation::Update() {
    StepBig();
    StepSmall();
}

// The running entry is not stored but recognised by its last frame, so the entries of a sequence
// need different lastFrameName values.
void ImperialCitySoldierAnimation::StepBig() {
    if (!bigSoldierSprite_) return;
    for (std::size_t i = 0; i < bigSoldierData1.size(); ++i) {
        ImperialCitySoldierAnimationData& entry = bigSoldierData1[i];
        if (bigSoldierSprite_->spriteName != countryStr_ + entry.lastFrameName) continue;
        ++entry.count;
        // With repeatCount 3, the counts 1 and 2 replay the entry and 3 moves on, giving three
        // passes. A repeatCount of 0 or 1 gives one pass.
        if (entry.count < entry.repeatCount)
            ChangeBigSoldierAnimation1(i);
        else if (i + 1 < bigSoldierData1.size())
            ChangeBigSoldierAnimation1(i + 1);
        else
            MarchBig();
    }
}

void ImperialCitySoldierAnimation::StepSmall() {
    if (smallSoldierSpriteList_.empty()) return;
    for (std::size_t i = 0; i < smallSoldierData1.size(); ++i) {
        ImperialCitySoldierAnimationData& entry = smallSoldierData1[i];
        // The first small soldier stands for all: they start together and run alike.
        if (smallSoldierSpriteList_.front()->spriteName != entry.lastFrameName) continue;
        ++entry.count;
        if (entry.count < entry.repeatCount) {
            ChangeSmallSoldierAnimation1(i);
        } else if (i + 1 < smallSoldierData1.size()) {
            ChangeSmallSoldierAnimation1(i + 1);
        } else {
            for (Engine::SpriteFrameAnimation* small : smallSoldierList_)
                Switch(small, defaultSmallSoldierNamePrefix, defaultFrameRate);
            // The big soldier goes back to marching here too, even if its own sequence is still
            // running, so that the whole column moves off together.
            MarchBig();
            if (anim_) anim_->speed = 1;
        }
    }
}

} // namespace Vek::Module::ImperialCity
