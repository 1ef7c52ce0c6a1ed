#pragma once
// The selection of a list of hero heads: one selected hero, chosen by hero, index or
// unique id, mirrored on the visible cells. The recycling list that owns the cells
// hands them over through `cells`.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "widgets/icons/HeadHero.h"
#include "widgets/icons/VoiceLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class AudioSystem;
}

namespace Vek::Module::CommonUI {

class HeadIcon;

class HeadList : public Engine::CloneableComponent<HeadList> {
public:
    using HeroPtr = std::shared_ptr<IHeadHero>;
    std::string_view TypeName() const override { return "HeadList"; }

    std::function<void(const HeroPtr&)> OnSelectHandler;
    // Visible cells; each shows one hero.
    std::vector<HeadIcon*> cells;
    // The scroll view's object and the grid's cell width, for scrolling to a hero.
    Engine::GameObject* mScrollView = nullptr;
    float cellWidth = 0.f;
    // Where the selected hero's voice line plays; unset, the client's shared one (none: silent).
    Engine::AudioSystem* audioSystem = nullptr;
    static inline Core::Hook<Engine::AudioSystem*> sharedAudioSystem{"HeadList.sharedAudioSystem"};

    void InitHeros(std::vector<HeroPtr> heroList, bool selectF);
    const std::vector<HeroPtr>& Heroes() const { return heroes_; }
    const HeroPtr& SelectHero() const { return _selectInfo; }
    void SelectHero(HeroPtr hero);
    bool SetSelect(const HeroPtr& h);
    bool SetSelectIndex(std::uint32_t index);
    bool SetSelectUid(std::uint32_t uid);
    void MoveTo(std::int32_t uid);
    void MoveToIndex(std::int32_t index);
    void OnToggleHandler(HeadIcon* head);
    // The toggle steps: the selection marks, OnSelectHandler, then the hero's voice line.
    void OnToggleHeroHandler(const HeroPtr& hero);
    void Clean() { _selectInfo.reset(); }
    void refreshSelect();

    // Plays a hero's voice line at the interface volume.
    void PlayVoice(const std::string& clipName);

private:
    void Choose(HeroPtr hero);
    VoiceLine uiPlaySound_{"HeadListVoice"};
    std::vector<HeroPtr> heroes_;
    HeroPtr _selectInfo;
};

} // namespace Vek::Module::CommonUI
