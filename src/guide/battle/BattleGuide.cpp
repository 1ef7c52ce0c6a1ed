/*
 * Shows the steps of a scripted battle. Talk bubbles and emoticons are cloned from templates,
 * placed at a converted screen point, noted in `talkList` and ended by an alpha fade, while
 * pointers and dialogues go out through ports. Awake fills in ports, window, camera and templates,
 * and the steps test for what is missing before using it. Callbacks that may arrive late hold an
 * Engine::Ref and look their object up again, because a touch or a closed window can remove it
 * first.
 */
#include "guide/battle/BattleGuide.h"

#include "battle/screen/BattleUIPanelView.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "guide/battle/BattleWindowSeam.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::Guide {

BattleGuide::Ports BattleGuide::shared;
namespace {

// The alpha tween of a bubble or holder, lasting `seconds`, whose end calls `finished`.
Engine::TweenAlpha* Fade(Engine::GameObject& object, float seconds, std::function<void()> finished,
                         Engine::Component* owner) {
    // The target alpha is 0 and the start is then forced to 1, so the object fades out from fully
    // opaque whatever alpha it had.
    auto* tween = Engine::TweenAlpha::Begin(&object, seconds, 0.f);
    if (!tween) return nullptr;
    tween->from = 1.f;
    tween->duration = seconds;
    // The cut-scene stops the battle's time while the bubble or emoticon shows: it fades in real time.
    tween->ignoreTimeScale = true;
    // Assigning the list instead of appending leaves exactly one end callback on the tween.
    tween->onFinished = {Engine::EventDelegate(std::move(finished), owner, "TweenCompelet")};
    return tween;
}

} // namespace

// The callback runs while the holder still exists; the holder is destroyed afterwards.
void BattleGuidePhizCompelet::OnCompelet() {
    if (compelet) compelet();
    if (Engine::GameObject* self = GetGameObject()) Engine::Object::Destroy(self);
}

// Takes a screen point, despite the name. Without a camera the point passes through unchanged, so
// (400, 300) becomes (400, 300, 0); depth is flattened to 0 either way.
Engine::Vector3 BattleGuide::WorldToUI(Engine::Vector2 screen) const {
    Engine::Vector3 point = camera ? camera(screen) : Engine::Vector3{screen.x, screen.y, 0.f};
    point.z = 0.f;
    return point;
}

// Entering the object in `talkList` is what lets Clear remove it. Callers set position and scale
// after this call, since it changes the parent.
void BattleGuide::PlaceUnderGuide(Engine::GameObject& object) {
    object.SetParent(GetGameObject(), false);
    object.SetActive(true);
    talkList.push_back(&object);
}

void BattleGuide::ShowGuideTalk(const BattleGuideHero& hero, Engine::Vector2 screen, bool isMine,
                                const std::string& text, std::function<void()> done, float fadeTime,
                                bool flip, const std::string& audioKey) {
    tweenCompelet = std::move(done);
    delyTimer = fadeTime;
    // Removes what is still showing, emoticons included, without running the completions of those
    // steps.
    Clear();
    Engine::GameObject* prefab = guideTalk_profab.Get();
    if (!prefab) return;
    const Engine::Vector3 target = WorldToUI(screen);
    Engine::GameObject* bubble = Engine::Object::Instantiate(*prefab, GetGameObject());
    if (!audioKey.empty() && playKeyAudio) playKeyAudio(audioKey);
    auto* talk = bubble->GetComponent<BattleGuideTalk>();
    if (!talk) talk = bubble->AddComponent<BattleGuideTalk>();
    PlaceUnderGuide(*bubble);
    bubble->SetPosition(target);
    Engine::Vector3 local = bubble->LocalPosition();
    // The position was set from the camera's point; the shifts are in the guide's local units,
    // hence the switch to the local position.
    local.x += isMine ? kSideShift : -kSideShift;
    // With a half height of 360 the ceiling is 360 - 114 = 246. A bubble at y 300 is lowered to
    // 246, and a flipped one at 260 drops to 240 and stays there.
    const float ceiling = (halfViewHeight ? halfViewHeight() : 360.f) - kTopMargin;
    local.y = std::min(flip ? local.y - kFlipDrop : local.y, ceiling);
    local.z = 0.f;
    bubble->SetLocalPosition(local);
    bubble->SetLocalScale({1.f, 1.f, 1.f});
    // The bubble gets its own copy of the completion, while `tweenCompelet` keeps one for a touch
    // on the screen.
    talk->actionCompelet = tweenCompelet;
    talk->GetGuidePanel(TalkContainer{.ismypanel = isMine,
                                      .isTurn = flip,
                                      .heroimag = "bg_" + hero.assetName,
                                      .nameColor = Utils::ColorUtil::GetColorByGuide(hero.quality),
                                      .nameStr = hero.name,
                                      .information = text});
    // Clear may destroy the bubble before the fade ends, so the callback checks that it is still
    // there.
    Engine::Ref<BattleGuideTalk> ended = talk;
    Fade(
        *bubble, delyTimer,
        [ended] {
            if (BattleGuideTalk* alive = ended.Get()) alive->TweenCompelet();
        },
        talk);
    delyTimer = 0.f;
}

void BattleGuide::ShowPhiz(Engine::Vector2 screen, int emoticonId, std::function<void()> done, bool isMine,
                           float fadeTime) {
    Engine::GameObject* prefab = phizHolder.Get();
    // Without a holder template the step completes at once, so a caller waiting for it can go on.
    if (!prefab) {
        if (done) done();
        return;
    }
    actionphizCompelet = std::move(done);
    delyTimer = fadeTime;
    Engine::Vector3 target = WorldToUI(screen);
    // Raised in the camera's space, before the holder's local position is read back to flatten its
    // depth.
    target.y += 0.15f;
    Engine::GameObject* holder = Engine::Object::Instantiate(*prefab, GetGameObject());
    // Kept hidden until the emoticon arrives; PlaceUnderGuide switches it on.
    holder->SetActive(false);
    Engine::Ref<Engine::GameObject> holderRef = holder;
    // Copied because a later emoticon step may overwrite the member while this one is still being
    // made; the fade must complete the step it belongs to.
    const auto completion = actionphizCompelet;
    if (!makeEmoticon) return;
    Engine::Ref<BattleGuide> self = this;
    // The emoticon may arrive after the battle window, and this guide, are gone.
    makeEmoticon(emoticonId,
                 [self, holderRef, completion, isMine, fadeTime, target](Engine::GameObject* emoticon) {
                     BattleGuide* guide = self.Get();
                     Engine::GameObject* shown = holderRef.Get();
                     if (!guide || !shown || !emoticon) return;
                     emoticon->SetParent(shown, false);
                     emoticon->SetActive(true);
                     emoticon->SetLocalPosition({0.f, 0.f, 0.f});
                     emoticon->SetLocalScale({100.f, 100.f, 100.f});
                     // An enemy's emoticon is mirrored: a half turn about the vertical axis.
                     emoticon->SetLocalEulerAngles({0.f, isMine ? 0.f : 180.f, 0.f});
                     auto* phiz = shown->GetComponent<BattleGuidePhizCompelet>();
                     if (!phiz) phiz = shown->AddComponent<BattleGuidePhizCompelet>();
                     phiz->compelet = completion;
                     // The holder joins `talkList` here and not when it is cloned, so a Clear that
                     // ran in the meantime has passed it by.
                     guide->PlaceUnderGuide(*shown);
                     shown->SetPosition(target);
                     Engine::Vector3 local = shown->LocalPosition();
                     local.z = 0.f;
                     shown->SetLocalPosition(local);
                     shown->SetLocalScale({1.f, 1.f, 1.f});
                     Engine::Ref<BattleGuidePhizCompelet> ended = phiz;
                     Fade(
                         *shown, fadeTime,
                         [ended] {
                             if (BattleGuidePhizCompelet* alive = ended.Get()) alive->OnCompelet();
                         },
                         phiz);
                 });
}

// Clear comes first because a completion may start the next step at once; clearing afterwards
// would remove the new bubble. The stored completions are kept, so another touch calls them again.
void BattleGuide::OnClickScreenEvent() {
    Clear();
    if (actionphizCompelet) actionphizCompelet();
    if (tweenCompelet) tweenCompelet();
}

void BattleGuide::Clear() {
    for (const auto& entry : talkList) {
        // Entries whose bubble or holder has already ended by itself come back null and are
        // skipped.
        if (Engine::GameObject* object = entry.Get()) {
            object->SetActive(false);
            Engine::Object::Destroy(object);
        }
    }
    talkList.clear();
}

// The last match wins: with views for steps 1, 2, 2, asking for 2 gives the third. Null when no
// view has the step.
UI::IQuideView* BattleGuide::LastViewOf(const std::vector<UI::GuideViewRef>& views, int step) {
    UI::IQuideView* found = nullptr;
    for (const UI::GuideViewRef& ref : views)
        if (UI::IQuideView* view = ref.Get(); view && view->Step() == step) found = view;
    return found;
}

// A false answer means nothing was shown and `done` will not be called, so the caller has to carry
// on by itself.
bool BattleGuide::ShowSkillStep(int step, std::function<void(int)> done, const void* unit) {
    if (!unit) return false;
    UI::IQuideView* view = LastViewOf(stepSkills, step);
    UI::ScenarioObject* anchor = ui ? ui->HeroCellOf(unit) : nullptr;
    if (!view || !anchor || !playQuide) return false;
    // The view needs its target before it is handed to the player.
    view->sObject(anchor);
    playQuide(step, view, std::move(done));
    return true;
}

// Stores the request and answers true before anything is visible; Update shows the pointer once
// the lord-skill cells exist. A second request before then replaces the first.
bool BattleGuide::ShowMasterSkillStep(int step, std::function<void(int)> done, int skillId) {
    if (skillId <= 0 || !ui || !ui->HasLordSkills()) return false;
    masteruuid = step;
    masterAction = std::move(done);
    masterSkill = skillId;
    isMasteSkillOpen = true;
    return true;
}

void BattleGuide::Update() {
    if (!isMasteSkillOpen || !ui || !ui->LordSkillCellsReady()) return;
    // Lowered before anything is called, so the step runs once and a completion that requests a
    // new lord-skill step is not undone.
    isMasteSkillOpen = false;
    UI::IQuideView* view = LastViewOf(stepMainSkills, masteruuid);
    UI::ScenarioObject* anchor = ui->LordSkillCellOf(masterSkill);
    if (!view || !anchor || !playQuide) {
        // A pointer that cannot be shown would hold the battle for good: the step ends unseen.
        Core::Debugger::LogWarning("BattleGuide: no pointer or cell for the lord-skill step " +
                                   std::to_string(masteruuid) + ", skill " + std::to_string(masterSkill));
        if (masterAction) masterAction(masteruuid);
        return;
    }
    view->sObject(anchor);
    playQuide(masteruuid, view, masterAction);
}

void BattleGuide::TakeSharedPorts() {
    // A port already set on this guide is kept; the shared ones fill the gaps.
    if (!heroOf) heroOf = shared.heroOf.Plugged();
    if (!halfViewHeight) halfViewHeight = shared.halfViewHeight.Plugged();
    if (!makeEmoticon) makeEmoticon = shared.makeEmoticon.Plugged();
    if (!playKeyAudio) playKeyAudio = shared.playKeyAudio.Plugged();
    if (!playQuide) playQuide = shared.playQuide.Plugged();
    if (!playDialogue) playDialogue = shared.playDialogue.Plugged();
}

void BattleGuide::AttachToWindow() {
    auto* window = GetGameObject()->GetComponent<Battle::BattleUIPanelView>();
    if (!window) return;
    seam_ = std::make_shared<BattleWindowSeam>(*window);
    // `ui` is a plain pointer into the object `seam_` owns, so it is valid as long as `seam_`
    // holds it.
    ui = seam_.get();
    camera = [](Engine::Vector2 screen) { return Engine::UICamera::ScreenToWorld(screen); };
    Engine::Ref<BattleGuide> self = this;
    window->OnClickScreenEvent.Add([self] {
        if (BattleGuide* guide = self.Get()) guide->OnClickScreenEvent();
    });
}

void BattleGuide::Awake() {
    TakeSharedPorts();
    AttachToWindow();
    Engine::GameObject* self = GetGameObject();
    if (!guideTalk_profab) guideTalk_profab = self->FindChild("GuideTalk");
    if (!phizHolder) phizHolder = self->FindChild("PhizHolder");
    auto views = [self](const char* path, std::vector<UI::GuideViewRef>& into) {
        Engine::GameObject* holder = self->FindChild(path);
        // Views set beforehand are kept, and a missing holder object leaves the list empty, so its
        // steps find no pointer.
        if (!into.empty() || !holder) return;
        for (UI::IQuideView* view : holder->GetComponentsInChildren<UI::IQuideView>(true))
            into.emplace_back(view);
    };
    views("SkillSteps", stepSkills);
    views("MasterSkillSteps", stepMainSkills);
}

void BattleGuide::ShowGuideTalk(int heroId, Engine::Vector2 screen, bool isMine, const std::string& text,
                                std::function<void()> done, float fadeTime, bool flip,
                                const std::string& audioKey) {
    // Without a lookup the bubble still appears, with an empty name, quality 0 and the bare image
    // name "bg_".
    ShowGuideTalk(heroOf ? heroOf(heroId) : BattleGuideHero{}, screen, isMine, text, std::move(done),
                  fadeTime, flip, audioKey);
}

void BattleGuide::ShowDialogue(int step, std::function<void(int)> end) {
    _endAction = std::move(end);
    if (!playDialogue) {
        // No scenario player to end it: the step ends at once rather than hold the battle.
        if (_endAction) _endAction(step);
        return;
    }
    // Hidden before the dialogue plays: a step the player has no row for ends at once,
    // and the window it shows again must stay shown.
    if (ui) ui->ShowWindow(false);
    Engine::Ref<BattleGuide> self = this;
    playDialogue(step, [self](int index) {
        BattleGuide* guide = self.Get();
        if (!guide || !guide->ui) return;
        // The window returns before the end action runs, because that action may start another
        // dialogue, which hides the window again.
        guide->ui->ShowWindow(true);
        if (guide->_endAction) guide->_endAction(index);
    });
}

} // namespace Vek::Module::Guide
