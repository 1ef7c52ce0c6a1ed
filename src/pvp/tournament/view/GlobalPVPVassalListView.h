#pragma once
// The tournament's player list (menu 236): the stage-1 vassals, or any list of players
// handed to it (the stage-2 group ranking), one ranked row a player in the lazily drawn
// grid list. An empty list shows the empty picture.

#include "engine/inject/Signal.h"
#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "ui/framework/Window.h"

#include <string>
#include <vector>

namespace Vek::Module::NationWar {

// One vassal row: rank, portrait and level, server, flag, name and battle points.
class GlobalPVPVassalCell : public Engine::CloneableComponent<GlobalPVPVassalCell, GlobalPVPBaseCell> {
public:
    GlobalPVPVassalCell() = default;
    GlobalPVPVassalCell(const GlobalPVPVassalCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPVassalCell"; }

    static constexpr float kFlagGap = 15.f, kNameGap = 18.f;
    // The row backgrounds of ranks 1, 2 and 3; the others show the plain one.
    static constexpr const char* kRankBackgrounds[] = {"T_CommonUI_List_ItemBg2", "T_CommonUI_List_ItemBg1",
                                                       "T_CommonUI_List_ItemBg3"};
    static constexpr const char* kPlainBackground = "T_CommonUI_List_ItemBg0";

    void UpdataCell(const GlobalPVPBaseInfo& info) override;
};

class GlobalPVPVassalListView : public Engine::CloneableComponent<GlobalPVPVassalListView, UI::Window> {
public:
    GlobalPVPVassalListView() = default;
    GlobalPVPVassalListView(const GlobalPVPVassalListView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPVassalListView"; }

    static constexpr int kMenuId = 236;

    // Parameter 0: the players (a list, or the model's list itself so that a vassal message
    // refreshes the open window); parameter 1: the title.
    void SetParameters(UI::Parameters values) override;
    void UpDateVassaList();
    void CloseView();

    std::vector<PlayerPtr> playerList;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const std::vector<PlayerPtr>& Players() const { return source_ ? *source_ : playerList; }
    const std::vector<PlayerPtr>* source_ = nullptr;
    Engine::Subscription vassalListener_;
};

} // namespace Vek::Module::NationWar
