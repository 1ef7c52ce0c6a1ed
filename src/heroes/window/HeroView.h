#pragma once
// The hero window (menu 35): the player's heroes as a head list on the left, the
// selected hero's card in the middle and four tabs on the right: stars (0), skills
// (1), bonds (2) and, for own heroes of table potential 120 and up, the legend line
// (3). Opened with another player's heroes as its first parameter it shows those,
// read-only; the next plain open shows the own roster again. Hiding resets the tab.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/core/DefaultOrderCache.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class Animation;
}
namespace Vek::Module::CommonUI {
class HeadList;
}

namespace Vek::Module::Hero {

class HeroInfo;
class UIHeroCard;
class UIHeroInfoPanel;
class UIHeroInfoScroll;
class UIHeroStarPanel;
class YokePanel;
class LegendPanel;

class HeroView : public Engine::CloneableComponent<HeroView, UI::Window> {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    static constexpr int kMenuId = 35;
    static constexpr const char* kSelectPageAndHero = "SelectPageAndHero";
    static constexpr int kTabs = 4;
    static constexpr int kHeroBagMenu = 84, kPropertyMenu = 126;
    // The head column is a recycling list: its proxies, named for their heroes, sit in
    // the grid, and each makes its head from the list's icon template once in view.
    static constexpr const char* kHeadListPath = "heads";
    static constexpr const char* kHeadsPath = "heads/grid";
    static constexpr const char* kHeadCellPath = "heads/head";
    static constexpr const char* kTab4Path = "tabs/tab3";
    static constexpr const char* kNewHeroAnimationPath = "heroBag";
    static constexpr const char* kNewHeroClip = "buttonMove";
    static constexpr const char* kInfoHolderPath = "heroInfo";
    static constexpr float kYokeSelectDelay = 0.1f;
    static constexpr int kGuideGrowthIcons = 6, kGuideCloseFrom = 10;

    HeroView() = default;
    HeroView(const HeroView& other) : CloneableComponent(other) {}
    ~HeroView() override;
    std::string_view TypeName() const override { return "HeroView"; }

    void Init() override;

    void ToPageAndSelectHero(int index, const HeroPtr& hero);
    // The tab `index` with the head-list entry at `position` (0-based) selected.
    void ToPageAndSelectHero(int index, int position);
    // The bonds tab of `hero` with the bond that holds the member `yokeUid` selected; a
    // hero without growth state or a uid in none of its bonds only switches the tab.
    void ToYokePage(int index, int yokeUid, const HeroPtr& hero);
    void SetSource(const std::vector<HeroPtr>* heroes);
    void SetCurrentHero(const HeroPtr& hero);
    void OnHeadIconSelect(const HeroPtr& hero);
    void SelectTab(int tab);
    void restTab(int tab);
    void ClickChangeAvatar();
    void refreshNewHero();
    void onHeroListChange();
    // The guide's views point at the close control (variable id above 9) or at the growth
    // icon of their id in the current star container (below 6); 6 to 9 point at nothing.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

    const HeroPtr& currentHero() const { return currentHero_; }
    int curtab() const { return curtab_; }
    const std::vector<HeroPtr>& listed() const { return listed_; }
    bool showsOtherPlayer() const { return otherPlayer_.has_value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEventShow();
    // The card turns to its front with the new picture.
    void refreshHeroAvatar();
    void OnEventHide();
    void resetAvatarObj();
    void InitializeCurrentAvatarIndex(int heroId);
    int TablePotential(const HeroInfo& hero) const;
    std::vector<int> AvatarsOf(int heroId) const;
    UIHeroStarPanel* startPanel() const;
    UIHeroInfoScroll* infoScroll() const;
    YokePanel* yokePanel() const;
    LegendPanel* legendPanel() const;
    UIHeroInfoPanel* heroInfoPanel() const;
    UIHeroCard* card() const;
    CommonUI::HeadList* headList() const;

    HeroPtr currentHero_;
    std::vector<HeroPtr> listed_;
    DefaultOrderCache ownOrder_;               // the own roster as listed, sorted again only on a change
    std::optional<std::uint64_t> otherPlayer_; // the other player's avatar word
    std::map<int, int> _currentHeroAvatarIndex;
    int curtab_ = -1;
    int _selectPage = 0;
    bool yokeIsInit = false, infoScrollIsInit = false;
    // The object that holds the info panel, and the bag button's attention clip.
    Engine::Ref<Engine::GameObject> heroInfoCommmObject;
    Engine::Ref<Engine::Animation> heroAnimation;
    Engine::ListenerId newHeroListener_ = 0, avatarListener_ = 0, listListener_ = 0;
};

} // namespace Vek::Module::Hero
