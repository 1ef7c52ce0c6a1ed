#pragma once
// The guild-clash boss's reward list (menu 375): one row per row of the reward table,
// with the damage condition, the reward's count and name, its picture and its icon.
// Nothing is claimed here.

#include "guild/model/GuildPldTables.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <optional>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GPRewardCell : public Engine::CloneableComponent<GPRewardCell, UI::MView> {
public:
    static constexpr int kDamageText = 819, kCountText = 820;

    GPRewardCell() = default;
    GPRewardCell(const GPRewardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GPRewardCell"; }

    const GPRewardConfig* config() const { return config_; }
    void config(const GPRewardConfig* row);
    void UpdateCell();

private:
    const GPRewardConfig* config_ = nullptr;
};

class GPRewardView : public Engine::CloneableComponent<GPRewardView, UI::Window> {
public:
    static constexpr int kMenuId = 375;
    static constexpr float kRowX = -6.f, kFirstRowY = -121.f, kRowGap = 114.f;

    GPRewardView() = default;
    GPRewardView(const GPRewardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GPRewardView"; }

    GuildPldViews* views = nullptr;

    void CreateCell();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Vek::Module::GuildPlunder
