#pragma once
// The hero recruit body (body kind 6): the activity's tasks as rows under "scrollView"
// (from the hidden "rowTemplate") and a fan of hero cards under "cardParent" (from the
// hidden "cardTemplate"), one per recruitable hero; once every task's reward is claimed
// the player may recruit one of them, once.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Activity {

class OpenActItem;

// Where each card of the fan stands when card `selected` is chosen: its x, its rotation
// about the vertical axis, its scale and how much its widgets' depths move.
struct FanPlace {
    float x, rotation, scale;
    int depthShift;
};
std::vector<FanPlace> FanLayout(int cards, int selected);

// One card: "nameLabel", "card", "select", "recruitBtn" (its label "recruitBtn/Label").
class ActHeroCardCell : public Engine::CloneableComponent<ActHeroCardCell> {
public:
    // 0 may recruit, 1 already recruited, 2 locked (a task is unclaimed).
    enum State : int { kMayRecruit = 0, kRecruited = 1, kLocked = 2 };
    static constexpr int kConfirmMessage = 606;

    int index = -1;
    int heroId = 0;

    void setData(int cardIndex, int id);
    int btnState() const { return state_; }
    void btnState(int state);
    void setSelectVisible(bool on);
    void OnClick();
    void OnRecuitClick();
    // The widgets' depths as the card was made, which every fan layout starts from.
    void RecordBaseDepths();
    void ShiftDepths(int shift);
    std::string_view TypeName() const override { return "ActHeroCardCell"; }

protected:
    void Awake() override;

private:
    int state_ = kLocked;
    std::string heroName_;
    std::vector<std::pair<Engine::UIWidget*, int>> baseDepths_;
};

class ActiveRewardView : public Engine::CloneableComponent<ActiveRewardView> {
public:
    static constexpr float kRowX = -160.f, kRowTop = -11.f, kRowStep = 133.f;
    static constexpr float kCardY = 110.f, kCardZ = 1.f, kFanSeconds = 0.3f;
    static constexpr int kCardDepthRaise = 50, kFirstSelected = 2, kProgressText = 130;

    OpenActPtr actVO;
    // The claimed task cells of the record last drawn.
    std::vector<OpenActCellPtr> stateList;

    void setData(OpenActPtr act, bool isCreate);
    void activeRewardCardClick(int index);
    const std::vector<ActHeroCardCell*>& Cards() const { return cards_; }
    std::string_view TypeName() const override { return "ActiveRewardView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateRows();
    void CreateCards();
    void FillRows();
    void FillCards();
    void PlayEffect(int selected, bool tween);

    std::vector<OpenActItem*> rows_;
    std::vector<ActHeroCardCell*> cards_;
    std::optional<Engine::ListenerId> listener_;
};

} // namespace Vek::Module::Activity
