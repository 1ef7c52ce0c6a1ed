#pragma once
// The clash's member ranking (menu 374): the own guild's members in the order the
// server ranks them, one row each, and the player's own place and figure apart.

#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class GuildPldRankItem;

// The rows of the ranking: one copy of the row template per record, in order.
class GuildPldRankList : public Engine::CloneableComponent<GuildPldRankList> {
public:
    static constexpr float kRowHeight = 90.f;
    std::string_view TypeName() const override { return "GuildPldRankList"; }

    std::vector<GuildPldRankItem*> rows;

    void SetData(const std::vector<GPRankVO>& records);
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
