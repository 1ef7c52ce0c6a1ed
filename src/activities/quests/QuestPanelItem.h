#pragma once
// One row of the quest window: name with counter ("Name"), description ("Describe"),
// icon ("Image"), reward cells ("Rewards/<i>"), the goto and reward buttons.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vek::Module::Activity {

class QuestVO;

class QuestPanelItem : public Engine::CloneableComponent<QuestPanelItem> {
public:
    static constexpr int kRewardCells = 4;

    QuestPanelItem() = default;
    QuestPanelItem(const QuestPanelItem& other) : CloneableComponent(other) {}
    ~QuestPanelItem() override;

    std::shared_ptr<QuestVO> VO;
    Engine::GameObject* gotoButton = nullptr;
    int questId() const;

    void SetData(std::shared_ptr<QuestVO> vo, int level);
    void refreshState();
    void Goto();
    void GetReward();
    void Clean();
    void PlayHideAnimation();
    void PlayMoveUpAnimation();
    // Name and counter: the name alone without a goal count, else "name  (count/num)".
    static std::string NameText(const QuestVO& vo);
    std::string_view TypeName() const override { return "QuestPanelItem"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();
    Engine::ListenerId changeListener_ = 0;
};

} // namespace Vek::Module::Activity
