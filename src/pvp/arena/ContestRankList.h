#pragma once
// The arena's rank lists as recycling lists (LadderList). A row shows the name, the
// score in the preliminary list (ContestPreRankItem) or the battle points in the final
// one (ContestRankItem), and the rank's background with its badge or digits.

#include "pvp/arena/LadderList.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

using RankRecord = std::shared_ptr<CommonUI::CommonPlayer>;

class ContestRankItem : public Engine::CloneableComponent<ContestRankItem, UI::MView> {
public:
    static constexpr std::size_t kDigits = 4;

    std::string_view TypeName() const override { return "ContestRankItem"; }

    // Redraws when the record is another than the one shown.
    void source(const RankRecord& player);
    const RankRecord& source() const { return player_; }

protected:
    // The line under the name: the battle points.
    virtual std::string LevelLine() const;
    RankRecord player_;

private:
    void UpdateView();
};

// A row of the preliminary list: the score in place of the battle points.
class ContestPreRankItem : public Engine::CloneableComponent<ContestPreRankItem, ContestRankItem> {
public:
    std::string_view TypeName() const override { return "ContestPreRankItem"; }

protected:
    std::string LevelLine() const override;
};

class ContestRankItemProxy
    : public Engine::CloneableComponent<ContestRankItemProxy,
                                        Widgets::CommonProxyListCell<ContestRankItem, RankRecord>> {};

class ContestPreRankItemProxy
    : public Engine::CloneableComponent<ContestPreRankItemProxy,
                                        Widgets::CommonProxyListCell<ContestPreRankItem, RankRecord>> {};

class ContestRankList
    : public Engine::CloneableComponent<ContestRankList,
                                        LadderList<ContestRankItemProxy, ContestRankItem, RankRecord>> {
public:
    std::string_view TypeName() const override { return "ContestRankList"; }
};

class ContestPreRankList
    : public Engine::CloneableComponent<ContestPreRankList,
                                        LadderList<ContestPreRankItemProxy, ContestPreRankItem, RankRecord>> {
public:
    std::string_view TypeName() const override { return "ContestPreRankList"; }
};

} // namespace Vek::Module::NationWar
