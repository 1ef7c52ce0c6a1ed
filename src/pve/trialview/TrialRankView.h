#pragma once
// The trial's rank window (menu 63): the server's rank list of the layer the map shows,
// the player's own rank and progress. Opening it asks for the list; the reply reaches
// the window through TrialUpdateRankSignal.

#include "pve/trial/TrialSignals.h"
#include "ui/framework/Window.h"
#include "widgets/controls/ISource.h"
#include "widgets/controls/ProxyList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Trial {

using RankedPlayer = std::shared_ptr<CommonUI::CommonPlayer>;

// One ranked player: "background", "nameLabel", "trialLevelLabel", "playerIcon" (with
// "levelLabel") and the country "flag"; the rank sprites are made as children.
class TrialRankItem : public Engine::CloneableComponent<TrialRankItem>,
                      public Widgets::ISource<RankedPlayer> {
public:
    static constexpr int kLevelText = 489, kFloorText = 116, kFloorEndText = 482;

    std::string_view TypeName() const override { return "TrialRankItem"; }
    // Another player redraws the cell; an empty one (a hidden proxy) leaves it.
    void source(const RankedPlayer& value) override;
    const RankedPlayer& source() const override { return player_; }
    void SetPlayer(RankedPlayer value) { source(value); }
    void UpdateView();
    void SetRankBack(int rank);
    void MakeRankSprite(int rank);
    const std::vector<Engine::Ref<Engine::GameObject>>& RankSpriteObjects() const { return list_; }

private:
    RankedPlayer player_;
    std::vector<Engine::Ref<Engine::GameObject>> list_;
};

class TrialRankItemProxy
    : public Engine::CloneableComponent<TrialRankItemProxy,
                                        Widgets::ProxyListCell<TrialRankItem, RankedPlayer>> {};

// The recycling list of the rank window; its proxies make their cells from the hidden
// "itemTemplate" child of the list. Copied with its window's template, before it is set up.
class TrialRankList
    : public Engine::CloneableComponent<TrialRankList,
                                        Widgets::ProxyList<TrialRankItemProxy, TrialRankItem, RankedPlayer>> {
public:
    std::string_view TypeName() const override { return "TrialRankList"; }

protected:
    void Configure() override;
    // Names the rows by their place, so a row can be found by its rank.
    void UpdateCells() override;
};

class TrialRankView;

// Follows the rank replies while the window object lives and asks for the list when
// the window is made.
class TrialRankMediator {
public:
    explicit TrialRankMediator(TrialRankView& view);
    ~TrialRankMediator();
    TrialRankMediator(const TrialRankMediator&) = delete;
    TrialRankMediator& operator=(const TrialRankMediator&) = delete;

private:
    std::shared_ptr<TrialUpdateRankSignal> ranksignal_;
    Engine::ListenerId listener_ = 0;
};

// "labelProg", "labelRank", the list "list", the close button "btnClose".
class TrialRankView : public Engine::CloneableComponent<TrialRankView, UI::Window> {
public:
    static constexpr int kMenuId = 63;
    static constexpr int kFloorText = 116, kFloorEndText = 482, kUnrankedText = 490, kRankEndText = 491;

    TrialRankView() = default;
    TrialRankView(const TrialRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialRankView"; }

    void Show() override;
    void InitView(const RankList& players);
    void UpdateSelfInfo();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
};

} // namespace Vek::Module::Trial
