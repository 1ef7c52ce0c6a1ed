#pragma once
// The clash's quest window (menu 380): the robbing quests whose reward is not taken,
// one row each with its progress and a claim button once reached, and a claim-all
// button. Claimed rows slide out and the rows below move up.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "guild/model/GuildPldTables.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class TweenPosition;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldQuestItem : public Engine::CloneableComponent<GuildPldQuestItem, UI::MView> {
public:
    static constexpr float kRowHeight = 122.f, kOutX = -1200.f, kMoveDelay = 0.25f;
    static constexpr int kShortMessage = 109;
    static constexpr Engine::Vector3 kExtraRewardAt{320.f, -86.f, 0.f};

    GuildPldQuestItem() = default;
    GuildPldQuestItem(const GuildPldQuestItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldQuestItem"; }

    GuildPldViews* views = nullptr;
    // The row shown, and the table that holds it while the row lives.
    const GPQuestConfig* config = nullptr;
    std::shared_ptr<GPQuestConfigSet> table;

    void UpdateView();
    void UpdateBtn();
    void OnClickGetBtn();
    void PlayHideQuick();
    void PlayMoveUpQuick();
    void PlayHideAnimation(float gapTime);
    void PlayMoveUpAnimation(float gapTime);
    Engine::TweenPosition* tweenPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tween(Engine::Vector3 to, float seconds, float delay);
    bool Reached() const;
};

class GuildPldQuestView : public Engine::CloneableComponent<GuildPldQuestView, UI::Window> {
public:
    static constexpr int kMenuId = 380;
    static constexpr float kFirstY = 204.f, kRowX = -299.f, kSlideSeconds = 0.3f;

    GuildPldQuestView() = default;
    GuildPldQuestView(const GuildPldQuestView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldQuestView"; }

    GuildPldViews* views = nullptr;
    std::vector<GuildPldQuestItem*> items;

    void CreateItem();
    void GetReward(const std::vector<int>& ids);
    void UpdateReward(int id, float gapTime);
    void GetAllReward();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The position in `items` of the first row of quest `id`; none when it has no row.
    std::optional<std::size_t> RowOf(int id) const;

    Engine::Subscription rewardListener_;
};

} // namespace Vek::Module::GuildPlunder
