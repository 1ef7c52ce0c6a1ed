#pragma once
// The battle's tutorial overlay: the cinema steps of a scripted battle show here as talk
// bubbles and emoticons over the speakers, a dialogue of the scenario player over the
// hidden battle window, or a pointer at a hero's or a lord skill's cell. Each step's
// completion goes back to the caller; a touch on the battle screen completes the
// stored talk and emoticon steps again.

#include "battle/core/world/IBattleGuide.h"
#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "guide/battle/BattleGuideTalk.h"
#include "ui/framework/GuideHooks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Guide {

// The battle window as the guide uses it (the battle screen implements it).
class IBattleGuideWindow {
public:
    virtual ~IBattleGuideWindow() = default;
    // The target of the last hero cell whose unit is `unit`; null without one.
    virtual UI::ScenarioObject* HeroCellOf(const void* unit) = 0;
    // The lord-skill bar lists skills; its cells exist.
    virtual bool HasLordSkills() const = 0;
    virtual bool LordSkillCellsReady() const = 0;
    // The target of the last lord-skill cell of that skill id; null without one.
    virtual UI::ScenarioObject* LordSkillCellOf(int skillId) = 0;
    virtual void ShowWindow(bool shown) = 0;
};

// The speaker of a talk bubble.
struct BattleGuideHero {
    std::string name;
    std::string assetName;
    int quality = 0;
};

// An emoticon's holder; its alpha tween ends it.
class BattleGuidePhizCompelet : public Engine::CloneableComponent<BattleGuidePhizCompelet> {
public:
    std::string_view TypeName() const override { return "BattleGuidePhizCompelet"; }
    std::function<void()> compelet;
    void OnCompelet();
};

// On the battle window's object. Unset templates and pointer views are found under it
// when it wakes: "GuideTalk" (the bubble), "PhizHolder" (the emoticon holder), and the
// pointer views under "SkillSteps" and "MasterSkillSteps".
class BattleGuide : public Engine::CloneableComponent<BattleGuide, Battle::IBattleGuide> {
public:
    std::string_view TypeName() const override { return "BattleGuide"; }

    // Templates: the bubble (with a BattleGuideTalk) and the emoticon holder (may be absent).
    Engine::Ref<Engine::GameObject> guideTalk_profab;
    Engine::Ref<Engine::GameObject> phizHolder;
    std::vector<UI::GuideViewRef> stepSkills, stepMainSkills;
    // The battle window on the same object; found when the guide wakes.
    IBattleGuideWindow* ui = nullptr;
    // The user-interface camera: a screen point to a point of the guide's space. The
    // battle window's camera when the guide wakes on one.
    std::function<Engine::Vector3(Engine::Vector2)> camera;
    // What the client supplies; unset ones are taken from `shared` when the guide wakes.
    struct Ports {
        // The speaker of a bubble by hero id.
        Core::Hook<BattleGuideHero(int heroId)> heroOf{"BattleGuide.shared.heroOf"};
        // Half the user interface's actual view height.
        Core::Hook<float()> halfViewHeight{"BattleGuide.shared.halfViewHeight"};
        // Makes the emoticon of an id and hands it over (null when its asset did not load).
        Core::Hook<void(int emoticonId, std::function<void(Engine::GameObject*)> made)> makeEmoticon{
            "BattleGuide.shared.makeEmoticon"};
        Core::Hook<void(const std::string& key)> playKeyAudio{"BattleGuide.shared.playKeyAudio"};
        // The scenario player's single steps of the battle scenario.
        Core::Hook<void(int step, UI::IQuideView* view, std::function<void(int)> done)> playQuide{
            "BattleGuide.shared.playQuide"};
        Core::Hook<void(int step, std::function<void(int)> done)> playDialogue{
            "BattleGuide.shared.playDialogue"};
    };
    static Ports shared;
    std::function<BattleGuideHero(int heroId)> heroOf;
    std::function<float()> halfViewHeight;
    std::function<void(int emoticonId, std::function<void(Engine::GameObject*)> made)> makeEmoticon;
    std::function<void(const std::string& key)> playKeyAudio;
    std::function<void(int step, UI::IQuideView* view, std::function<void(int)> done)> playQuide;
    std::function<void(int step, std::function<void(int)> done)> playDialogue;

    std::vector<Engine::Ref<Engine::GameObject>> talkList;
    float delyTimer = 1.f;
    std::function<void()> tweenCompelet;
    std::function<void()> actionphizCompelet;
    std::function<void(int)> _endAction;
    bool isMasteSkillOpen = false;
    int masteruuid = 0;
    std::function<void(int)> masterAction;
    int masterSkill = 0;

    void ShowGuideTalk(const BattleGuideHero& hero, Engine::Vector2 screen, bool isMine,
                       const std::string& text, std::function<void()> done, float fadeTime, bool flip,
                       const std::string& audioKey);
    // The battle's bubble: the speaker looked up by hero id.
    void ShowGuideTalk(int heroId, Engine::Vector2 screen, bool isMine, const std::string& text,
                       std::function<void()> done, float fadeTime, bool flip,
                       const std::string& audioKey) override;
    void ShowPhiz(Engine::Vector2 screen, int emoticonId, std::function<void()> done, bool isMine,
                  float fadeTime) override;
    bool ShowSkillStep(int step, std::function<void(int)> done, const void* unit) override;
    bool ShowMasterSkillStep(int step, std::function<void(int)> done, int skillId) override;
    void ShowDialogue(int step, std::function<void(int)> end) override;
    // The battle window's screen-click event.
    void OnClickScreenEvent();
    void Clear();

    static constexpr float kSideShift = 30.f, kFlipDrop = 20.f, kTopMargin = 114.f;

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeSharedPorts();
    // On the battle window: its cells, its touches and its camera.
    void AttachToWindow();
    Engine::Vector3 WorldToUI(Engine::Vector2 screen) const;
    std::shared_ptr<IBattleGuideWindow> seam_;
    void PlaceUnderGuide(Engine::GameObject& object);
    static UI::IQuideView* LastViewOf(const std::vector<UI::GuideViewRef>& views, int step);
};

} // namespace Vek::Module::Guide
