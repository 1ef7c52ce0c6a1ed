#pragma once
// The siege window (menu 96): the palace and up to nine plots of the city the player is
// in, the city strip, the tips, the buttons for search, reports, invitations, the red
// city and leaving, the marks of new reports and invitations, and the effects. It
// follows the siege signals while it is shown.

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/Window.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::NationWar {

class SiegeBuildItem;
class SiegeEffectPlay;
class SiegeMyCityInfo;
class SiegeOccupyTip;
class SiegePanelMediator;

class SiegePanelView : public Engine::CloneableComponent<SiegePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 96, kPlots = 10;
    static constexpr float kSearchInterval = 2.f;
    using Position = std::array<float, 2>;
    // The plot positions of the red city and of a normal city, by plot position.
    static constexpr std::array<Position, 10> posArr1{{{2, 32},
                                                       {-4, -249},
                                                       {222, -171},
                                                       {402, -70},
                                                       {321, 49},
                                                       {171, 127},
                                                       {-232, -161},
                                                       {-386, -48},
                                                       {-41, 163},
                                                       {-239, 61}}};
    static constexpr std::array<Position, 8> posArr2{
        {{-4, 29}, {54, -200}, {300, -114}, {357, 28}, {133, 141}, {-148, 104}, {-314, -16}, {-232, -159}}};

    // One laid-out plot: the key (0 the palace), its record and where it stands.
    struct Placement {
        int key = 0;
        SiegePlot plot;
        Position at{};
    };
    // The plots sorted by position, the first ten, each at its table row (the last row
    // past the table's end); the palace stands apart.
    static std::vector<Placement> Layout(std::vector<SiegePlot> plots, bool redCity);
    // The plot positions that get guard marks: holders of the palace holder's faction.
    static std::vector<std::uint32_t> GuardedPositions(const std::vector<SiegePlot>& plots);

    SiegePanelView();
    SiegePanelView(const SiegePanelView& other);
    ~SiegePanelView() override;
    std::string_view TypeName() const override { return "SiegePanelView"; }

    void initData();
    void updateSearchData();
    void occupyCity();
    void shareDataFun();
    void refreshSiegeRedButton();
    void updateReplayRed();
    void updateInviteRed();
    void siegeEnter();
    void checkToSearchClick();
    void changeToMainClick();
    void OpenReplayView();
    void OpenInviteView();
    void searchBtn();
    void leveScenClick();
    void RequestonSiegeInfo();
    void showCollectEffect();
    void hideBuildItemBubble();
    SiegeBuildItem* Plot(int key) const;
    SiegeOccupyTip* Tip() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void openPanel();
    void closePanel();
    // Plots 1 to 9: hidden copies of the plot template at their rows of the table.
    void creatCell();
    void buildInfo(const std::vector<SiegePlot>& plots);
    void ShowGrad(const std::vector<SiegePlot>& plots);
    void HideGrad();
    void resetAnchor();
    SiegeEffectPlay* Effects() const;
    SiegeMyCityInfo* Strip() const;

    std::map<int, Engine::Ref<SiegeBuildItem>> cityDic_;
    std::map<std::uint32_t, Engine::Ref<Engine::GameObject>> gradHuduns_, gradLines_;
    bool isChange_ = true;
    std::uint32_t uid_ = 0, city_id_ = 0;
    std::optional<double> lastSearch_;
    // Follows the siege signals from the window's creation to its destruction.
    std::unique_ptr<SiegePanelMediator> mediator_;
};

} // namespace Vek::Module::NationWar
