#pragma once
// Where hero souls come from (menu 122): the player's count of them, and the ways to
// more, the break window and the hero-soul dungeon.

#include "ui/framework/Window.h"

namespace Vek::Module::Shop {

class ShopManager;

class GetSoulWayPanelView : public Engine::CloneableComponent<GetSoulWayPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 122, kBreakMenu = 79, kSoulDungeonMenu = 140;
    static constexpr int soulId = 20007;
    static constexpr int kOwnText = 472, kPieceText = 470;

    GetSoulWayPanelView() = default;
    GetSoulWayPanelView(const GetSoulWayPanelView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    void openPanel();
    void goBreakView();
    void goHeroSoulFb();
    std::string_view TypeName() const override { return "GetSoulWayPanelView"; }

protected:
    void Awake() override;

private:
    ShopManager* Manager() const;
};

} // namespace Vek::Module::Shop
