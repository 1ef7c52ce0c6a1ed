#pragma once
// The nation-war rank window (menu 175): the menu of boards on the left (the siege board
// and the three countries' honour boards), the chosen honour board on the right, and in
// its place for the siege board the country block (normal war) or the union-war board.

#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Ranklist {
class RLLeftList;
class RLRightList;
struct RanklistServices;
} // namespace Vek::Module::Ranklist

namespace Vek::Module::NationWar {

class NWRankModel;

class NationWarRankView : public Engine::CloneableComponent<NationWarRankView, UI::Window> {
public:
    static constexpr int kMenuId = 175;
    // The board kind of the thousand-people war.
    static constexpr std::int32_t kThousandPeopleBoard = 1;
    static constexpr const char* kLeftPath = "leftList";
    static constexpr const char* kRightPath = "rightList";
    static constexpr const char* kSiegePath = "sigeRank";
    static constexpr const char* kUnionPath = "unionView";

    NationWarRankView() = default;
    NationWarRankView(const NationWarRankView& other)
        : CloneableComponent(other), IsOpenNW(other.IsOpenNW), ThpRank(other.ThpRank) {}
    std::string_view TypeName() const override { return "NationWarRankView"; }

    // The normal war is open: the siege board shows the country block, else the union board.
    bool IsOpenNW = true;
    // The board kind asked for (1 the thousand-people war's).
    std::int32_t ThpRank = 0;
    Ranklist::RanklistServices* services = nullptr;

    void OnClickCell(std::uint32_t type, std::uint32_t version);
    // Opens the reward window (172) in place of this one.
    void OpenNationWarRewordPanel();
    void CloseRankView();
    void RefershUpdate();
    void RefershSiegeUpdate();

protected:
    void Awake() override;
    void Init() override;
    void OnDestroy() override;

private:
    void OnEventShow();
    void OnEventHide();
    NWRankModel* RankModel() const;
    Ranklist::RLLeftList* leftList() const;
    Ranklist::RLRightList* rightList() const;

    int pageListener_ = 0, boardListener_ = 0;
    NWRankModel* followed_ = nullptr;
};

} // namespace Vek::Module::NationWar
