#pragma once
// One cart slot of the deployment screen's page: the cart model of its quality with the
// guild's flag, the avatar of its first crew member, the player's own mark and the board
// button; a click opens the cart's crew window.

#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/MView.h"

#include <memory>
#include <optional>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldCarCell : public Engine::CloneableComponent<GuildPldCarCell, UI::MView> {
public:
    static constexpr int kCellsPerPage = 6;

    GuildPldCarCell() = default;
    GuildPldCarCell(const GuildPldCarCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldCarCell"; }

    GuildPldViews* views = nullptr;
    std::optional<GPReadyCartVO> vo;
    std::shared_ptr<CommonUI::CommonPlayer> firstPlayer;
    int BatchId = 1;

    // Cart id of cell k on page `batchId` (1 upwards).
    static int CartIdOf(int batchId, int k) { return k + kCellsPerPage * batchId - kCellsPerPage; }

    void SetData(int batchId, int k);
    void PackCar(const GPReadyCartVO& cart);
    bool canDeploy() const;
    void OnClickCar();

protected:
    void Awake() override;
};

} // namespace Vek::Module::GuildPlunder
