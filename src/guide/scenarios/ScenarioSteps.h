#pragma once
// One step of a scenario, made from one item of its scenario row: a dialogue, a
// highlight on a window element (panel guide) or a window opening. The lord's own
// portrait and voice stand for the player's lord and follow the player's sex.

#include "core/Hook.h"
#include "guide/data/GuideData.h"
#include "ui/framework/GuideHooks.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::Scenarios {

// The player's sex (0 or 1) for the lord substitutions; set by the client's wiring.
struct LordSex {
    static inline Core::Hook<int()> current{"LordSex.current"};
    static int Get() { return current ? current() : 0; }
};

// "audio_newguide_zhugong0/1" and "Hero_FullBody_zhugong1/2" become the one of the
// player's sex; any other text stays.
std::string LordAudio(const std::string& key);
std::string LordPortrait(const std::string& url);

class IStep {
public:
    virtual ~IStep() = default;
    int id = 0;
    int uuid = 0;
    virtual float time() const { return time_; }
    void time(float seconds) { time_ = seconds; }
    virtual const std::string& audioClipKey() const { return audioClipKey_; }
    virtual void audioClipKey(const std::string& key) { audioClipKey_ = key; }
    virtual ScenarioType scenarioType() const = 0;
    // The item the step was made of; null for single steps made without one.
    const ScenarioItemConfig* config = nullptr;

protected:
    float time_ = 0.f;
    std::string audioClipKey_;
};

class DialogueVO final : public IStep {
public:
    bool isLeft = true;
    std::string content, name, imgUrl;
    int colorId = 4;
    void audioClipKey(const std::string& key) override { audioClipKey_ = LordAudio(key); }
    using IStep::audioClipKey;
    ScenarioType scenarioType() const override { return ScenarioType::Dialogue; }
};

class QuideVO final : public IStep {
public:
    UI::GuideViewRef view;
    int preMenuId = 0;
    // Takes the shown pointer's listeners off its target. A stop calls it, and so does the
    // next showing of the step: a step shown again after a pause ends once per touch.
    std::function<void()> unhookTarget;
    void audioClipKey(const std::string& key) override { audioClipKey_ = LordAudio(key); }
    using IStep::audioClipKey;
    ScenarioType scenarioType() const override { return ScenarioType::PanelGuide; }
};

class MenuIdVo final : public IStep {
public:
    float menuId = 0.f;
    int preMenuId = 0;
    // An opening never waits.
    float time() const override { return 0.f; }
    ScenarioType scenarioType() const override { return ScenarioType::OpenMenu; }
};

using StepPtr = std::shared_ptr<IStep>;

} // namespace Vek::Module::Scenarios
