#pragma once
// The tournament's lazily drawn list: one placeholder row per entry in a clipped scroll
// panel; only the rows inside the visible window (and one beyond it) get their real
// content, which is destroyed again when the row scrolls away.
//
// The list finds its parts by name: the clipped panel on its own object, the grid among
// its children, and the placeholder template in its child "profab" (kept inactive).

#include "engine/scene/Component.h"
#include "pvp/tournament/model/GlobalPVPModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core::PB {
class GlobalPVPRewardConfig;
}
namespace Vek::Engine {
class GameObject;
class UIGrid;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

// One row's data, shared by every tournament list row.
struct GlobalPVPBaseInfo {
    std::int32_t index = 0; // from 1, set by the list
    std::int32_t side = 0;  // report rows
    PlayerPtr stage1_vassaPlayer;
    std::optional<Battle::CommonReplayVO> stage1_battleReplayVO;
    std::shared_ptr<const Core::PB::GlobalPVPRewardConfig> stage1_rewardVO;
    std::vector<std::shared_ptr<Inventory::Item>> items;
};
using GlobalPVPBaseInfoPtr = std::shared_ptr<GlobalPVPBaseInfo>;

// The base of every row's content: fills itself from its record.
class GlobalPVPBaseCell : public Engine::CloneableComponent<GlobalPVPBaseCell> {
public:
    GlobalPVPBaseCell() = default;
    GlobalPVPBaseCell(const GlobalPVPBaseCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPBaseCell"; }

    std::int32_t index = 0;
    virtual void UpdataCell(const GlobalPVPBaseInfo& info) { index = info.index; }
};

// A placeholder row: makes its content from `cellProfab` while visible.
class GlobalPVPUpdateCell : public Engine::CloneableComponent<GlobalPVPUpdateCell> {
public:
    GlobalPVPUpdateCell() = default;
    GlobalPVPUpdateCell(const GlobalPVPUpdateCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPUpdateCell"; }

    Engine::GameObject* cellProfab = nullptr;
    Engine::GameObject* objCell = nullptr;
    GlobalPVPBaseInfoPtr info;

    bool isVisible() const { return _isVisible; }
    void isVisible(bool visible);

private:
    void CreateContent();
    bool _isVisible = false;
};

class GlobalPVPGridList : public Engine::CloneableComponent<GlobalPVPGridList> {
public:
    GlobalPVPGridList() = default;
    GlobalPVPGridList(const GlobalPVPGridList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPGridList"; }

    static constexpr float kRowStep = 108.f;
    static constexpr const char* kPlaceholderName = "profab";

    std::vector<GlobalPVPUpdateCell*> cells;
    Engine::Ref<Engine::UIPanel> clipPanel; // a neighbour on the object, which may go first
    Engine::UIGrid* grid = nullptr;
    Engine::GameObject* container = nullptr;
    Engine::GameObject* profab = nullptr;
    std::int32_t columns = 1;
    std::int32_t cachedFrom = 0, cachedTo = 0;

    // One placeholder per record, made from `profab`, whose content is `rowTemplate`.
    void CreatWidget(Engine::GameObject* rowTemplate, const std::vector<GlobalPVPBaseInfoPtr>& infos);
    void ClearGrids();
    // Shows the rows in the panel's visible window.
    void OnPanelClipMove(Engine::UIPanel* panel);

protected:
    void Start() override { FindParts(); }
    void OnDestroy() override;

private:
    void FindParts();
    bool found_ = false;
    int clipHook_ = 0;
};

} // namespace Vek::Module::NationWar
