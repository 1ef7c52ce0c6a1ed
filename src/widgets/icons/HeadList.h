#pragma once
// A list of hero heads with one selected hero, chosen by hero, index or unique id. It
// is a recycling list with one light proxy per hero: a proxy makes its head icon only
// when it first comes into view, so a long roster costs a head per hero in view, not
// per hero listed. The proxies keep the selection mark of their hero and hand it to
// their icon once it exists.

#include "core/Hook.h"
#include "widgets/controls/ProxyList.h"
#include "widgets/icons/HeadHero.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/VoiceLine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class AudioSystem;
}

namespace Vek::Module::CommonUI {

class HeadListItemProxy
    : public Engine::CloneableComponent<HeadListItemProxy,
                                        Widgets::ProxyListCell<HeadIcon, std::shared_ptr<IHeadHero>>> {
public:
    std::string_view TypeName() const override { return "HeadListItemProxy"; }

    bool isSelect() const { return _isSelect; }
    void isSelect(bool value);
    // Where a click on this proxy's icon goes; the list sets it.
    std::function<void(HeadIcon*)> OnIconClick;
    // The record the list last named this proxy's object after: a rebuild that hands the
    // proxy the same record leaves the name, so it reads no hero of the rows out of view.
    // The proxy holds its record, so the address stays that record's while it is here.
    const IHeadHero* namedFor = nullptr;

protected:
    // A click or press on the proxy's object (a path that names the hero's head finds the
    // proxy) goes to its icon, as a touch on the icon would.
    void Awake() override;
    void setVisIbleTrue() override;

private:
    bool _isSelect = false;
};

class HeadList : public Engine::CloneableComponent<
                     HeadList, Widgets::ProxyList<HeadListItemProxy, HeadIcon, std::shared_ptr<IHeadHero>>> {
public:
    using HeroPtr = std::shared_ptr<IHeadHero>;
    // The list's child that is the template of the proxies' icons, unless the proxy
    // template names its own.
    static constexpr const char* kIconTemplate = "head";
    std::string_view TypeName() const override { return "HeadList"; }

    std::function<void(const HeroPtr&)> OnSelectHandler;
    // Names each proxy's object after its hero, for paths that find a hero's head; unset,
    // the proxy of the hero at index i is "head" followed by i, as a row of heads is named.
    std::function<std::string(const HeroPtr&)> CellName;
    // The scroll view's object, for scrolling to a hero (the grid gives the step).
    Engine::GameObject* mScrollView = nullptr;
    // Where the selected hero's voice line plays; unset, the client's shared one (none: silent).
    Engine::AudioSystem* audioSystem = nullptr;
    static inline Core::Hook<Engine::AudioSystem*> sharedAudioSystem{"HeadList.sharedAudioSystem"};

    void InitHeros(std::vector<HeroPtr> heroList, bool selectF);
    // Lays `heroes` out at once with no hero chosen, for a window that chooses its hero
    // itself right after: the hero of the last show is forgotten, so laying the heads out
    // reports nobody and the window's choice reports once. The same heroes in the same
    // order as laid out last keep their proxies and places; only the heads in view draw
    // their heroes again.
    template <class Hero>
    void ShowHeroes(const std::vector<std::shared_ptr<Hero>>& heroes) {
        Clean();
        if (LaidOut(heroes)) {
            refreshSelect();
            RedrawInView();
            return;
        }
        InitHeros({heroes.begin(), heroes.end()}, false);
        Refresh();
    }
    // Lays the heroes out now rather than after this frame's updates (the list sets itself
    // up first when it has not started yet), for a window that shows them at once.
    void Refresh();
    const std::vector<HeroPtr>& Heroes() const { return _items; }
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

protected:
    void Configure() override;
    void UpdateCells() override;
    void OnDestroy() override;

private:
    template <class Hero>
    bool LaidOut(const std::vector<std::shared_ptr<Hero>>& heroes) const {
        return IsConfigured() && !_invalidated &&
               std::equal(heroes.begin(), heroes.end(), _items.begin(), _items.end(),
                          [](const auto& hero, const HeroPtr& item) { return hero.get() == item.get(); });
    }
    bool Marked(const HeroPtr& hero) const;
    void Mark(HeadListItemProxy* proxy);
    void Choose(HeroPtr hero);
    VoiceLine uiPlaySound_{"HeadListVoice"};
    HeroPtr _selectInfo;
    // The proxies whose selection mark is set: the list marks them, and only the list.
    std::vector<HeadListItemProxy*> marked_;
};

} // namespace Vek::Module::CommonUI
