#pragma once
// The construction panel (menu 214) of a build camp (rows 5 to 8): the camp's
// construction level and progress, and two construction rows, common (silver) and
// senior (gold), with what each gives and costs. A member builds once a day; a booked
// construction shows the row's once-reward.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "guild/view/LevelBarTweens.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::GuildWar {

struct GuildWarViews;
struct GWCampVO;

// A camp's construction level and the bar towards the next one. A level without a
// step to measure by (its step is 0 or the list of steps lacks it) counts as full.
struct GWBuildProgress {
    bool full = false;
    int need = 0;
    float value = 0.f;

    static GWBuildProgress Of(int level, int exp, std::size_t levelNames, const std::vector<int>& steps);
};

// One construction row: 0 common, 1 senior.
class GWBuildItem : public Engine::CloneableComponent<GWBuildItem, UI::MView> {
public:
    static constexpr int kUnnamedRewardRow = 6;

    GWBuildItem() = default;
    GWBuildItem(const GWBuildItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWBuildItem"; }

    GuildWarViews* views = nullptr;
    std::shared_ptr<GWCampVO> campVo;

    void index(int value);
    int index() const { return index_; }
    void updateItem();

protected:
    void Awake() override;

private:
    int index_ = 0;
};

class GWBuildView : public Engine::CloneableComponent<GWBuildView, UI::Window> {
public:
    static constexpr int kMenuId = 214;
    static constexpr int kCostConst = 206;
    static constexpr int kTopText = 36, kBuiltMessage = 350, kNoSilverMessage = 11, kNoGoldMessage = 10;
    static constexpr double kPressGap = 0.8, kRewardDelay = 1.4;
    // Bit 1 of the account's guild status: built (or donated) today.
    static constexpr int kDailyBit = 1;

    // How long a construction's progress runs up to its new value.
    static constexpr float kTweenSeconds = Guild::LevelBarTweens::kSeconds;

    GWBuildView() = default;
    GWBuildView(const GWBuildView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWBuildView"; }

    GuildWarViews* views = nullptr;

    void setData(std::shared_ptr<GWCampVO> value);
    void UpdateBuildBtn();
    void updateLevel(int id);
    void onCommonClick();
    void onSeniorClick();
    void OnCommonConstruct();
    void OnSeniorConstruct();
    void myBuildSignal(int id, int type);
    void otherBuildSignal(int type);
    void ItemGet();
    void playAnimation(int type);
    // The once-reward pairs (item id, count) of the camp, row k taking pair k.

    float progressValue() const { return progressValue_; }
    // The progress tween of a construction kind (0 common, 1 senior), or none.
    TweenEx::ProgressTweenerEx* progressTween(int kind) const;
    int clickType() const { return clickType_; }
    int level() const { return level_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GWBuildItem* Item(int k) const;
    void Construct(int kind);
    bool Accept(double& last);
    int RowId() const;
    Engine::Routine RewardLater();

    void ShowProgress();

    // The tween player and progress tweener of each construction kind, made when the
    // window wakes on its "common" and "senior" objects.
    Guild::LevelBarTweens levelTweens_;
    std::shared_ptr<GWCampVO> vo_;
    float lastValue_ = 0.f, progressValue_ = 0.f;
    int clickType_ = -1;
    std::int64_t normalCost_ = 0, advancCost_ = 0;
    int level_ = 0;
    double time1_ = -1e9, time2_ = -1e9;
    bool destroyed_ = false;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::GuildWar
