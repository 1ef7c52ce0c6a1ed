#pragma once
// The arena's rank lists as recycling lists: a ring of a few proxy rows that refill as
// the list scrolls. A row shows the name, the score in the preliminary window or the
// battle points in the final one, and the rank's background with its badge or digits.
// The proxies make their rows from the hidden "item" child of the list; a proxy showing
// record k is named "row<k>".

#include "ui/framework/MView.h"
#include "widgets/controls/CommonProxyList.h"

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

private:
    void UpdateView();

    RankRecord player_;
};

class ContestRankItemProxy
    : public Engine::CloneableComponent<ContestRankItemProxy,
                                        Widgets::CommonProxyListCell<ContestRankItem, RankRecord>> {};

class ContestRankList
    : public Engine::CloneableComponent<
          ContestRankList, Widgets::CommonProxyList<ContestRankItemProxy, ContestRankItem, RankRecord>> {
public:
    std::string_view TypeName() const override { return "ContestRankList"; }

protected:
    void Configure() override;
    void resetSource(ContestRankItemProxy* proxy, const RankRecord* record) override;
};

} // namespace Vek::Module::NationWar
