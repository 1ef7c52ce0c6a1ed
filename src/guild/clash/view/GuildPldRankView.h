#pragma once
// The clash's member ranking (menu 374): the own guild's members in the order the
// server ranks them, one row each, and the player's own place and figure apart. The rows
// sit in a ring of a few proxies that refill as the list scrolls.

#include "guild/clash/model/GuildPldRecords.h"
#include "guild/clash/view/GuildPldRankItem.h"
#include "ui/framework/Window.h"
#include "widgets/controls/CommonProxyList.h"

#include <optional>
#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldItemProxy
    : public Engine::CloneableComponent<GuildPldItemProxy,
                                        Widgets::CommonProxyListCell<GuildPldRankItem, GPRankVO>> {};

// The rows of the ranking; its proxies make their rows from the hidden "item" child of the
// list, whose badges come from the atlas of the row's background. A proxy showing record
// k is named "Row<k>".
class GuildPldRankList
    : public Engine::CloneableComponent<
          GuildPldRankList, Widgets::CommonProxyList<GuildPldItemProxy, GuildPldRankItem, GPRankVO>> {
public:
    std::string_view TypeName() const override { return "GuildPldRankList"; }

protected:
    void Configure() override;
    void resetSource(GuildPldItemProxy* proxy, const GPRankVO* record) override;
};

class GuildPldRankView : public Engine::CloneableComponent<GuildPldRankView, UI::Window> {
public:
    static constexpr int kMenuId = 374;
    static constexpr int kNotRankedText = 822, kFigureText = 824, kDamageText = 823;

    GuildPldRankView() = default;
    GuildPldRankView(const GuildPldRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldRankView"; }

    GuildPldViews* views = nullptr;
    std::optional<GPRankVO> selfVO;

    void updateLabel();

protected:
    void Awake() override;

private:
    void Fill();
};

} // namespace Vek::Module::GuildPlunder
