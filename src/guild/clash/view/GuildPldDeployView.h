#pragma once
// The clash's crew window (menu 376): one cart with its three crew slots. From the
// deployment screen members board, leave or remove crews of the own guild's carts; from
// the cart map the player picks a crew member of another guild's cart to rob.

#include "engine/inject/Signal.h"
#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class GuildPldDeployCell;

class GuildPldDeployView : public Engine::CloneableComponent<GuildPldDeployView, UI::Window> {
public:
    static constexpr int kMenuId = 376;
    static constexpr int kDeployPanel = 0, kCartPanel = 1, kSlots = 3;
    static constexpr float kFillInterval = 0.25f;
    static constexpr int kCrewText = 825, kPageText = 804, kLoadText = 87;
    static constexpr const char* kFlagSprite = "T_CommonUI_SmallCountryFlag";

    GuildPldDeployView() = default;
    GuildPldDeployView(const GuildPldDeployView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldDeployView"; }

    GuildPldViews* views = nullptr;
    std::optional<GPReadyCartVO> readyVO;
    std::vector<GuildPldCartVO> cartList;
    std::shared_ptr<CommonUI::CommonPlayer> player;
    int batchId = 1, playerNum = 0, quality = 0, panelIndex = kDeployPanel;

    void SetDeployData(const GPReadyCartVO* vo, int page);
    void SetDeployData(const std::vector<GuildPldCartVO>& list, int qlt);
    void OnUpdateReadyView();
    void OnUpdateCartView();
    void OnDeployUpdate(const GPReadyCartVO& vo);
    void OnDeployClick(int slot);
    // What the cart still carries after the robberies of its crew.
    int RemainingLoad() const;
    GuildPldDeployCell* cell(int slot) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Each opening: the mode's panel, the cart and the slot fill-in.
    void Begin();
    void FillSlot(int slot);

    // The three crew slots of the template, by slot.
    std::array<GuildPldDeployCell*, kSlots> playerCells{};
    std::vector<Engine::Subscription> listeners_;
    int nextSlot_ = kSlots;
    float untilNext_ = 0.f;
};

} // namespace Vek::Module::GuildPlunder
