#pragma once
// The small camp pop-up: the camp panel or the construction panel of the camp record
// handed to it; without a record its buttons only close it. Set in the camp map rather
// than opened as a menu, hiding it puts its object away.

#include "guild/war/model/GWRecords.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::GuildWar {

struct GuildWarViews;

class GWEnterCampView : public Engine::CloneableComponent<GWEnterCampView, UI::Window> {
public:
    static constexpr int kCampMenu = 205, kBuildMenu = 214;

    GWEnterCampView() = default;
    GWEnterCampView(const GWEnterCampView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWEnterCampView"; }

    GuildWarViews* views = nullptr;
    std::shared_ptr<GWCampVO> vo;

    void Hide() override;
    void onEnterClick();
    void onBuildClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::GuildWar
