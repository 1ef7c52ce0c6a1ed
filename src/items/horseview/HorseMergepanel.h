#pragma once
// The horse-shard merge panel (menu 138): a random orange horse to show, the shards held
// against the shards one assembly takes, the assemblies left by the protection counter,
// and the merge button that hands the shard item to the opener. The new horse is shown in
// the new-horse window; the panel waits for it only while it is shown.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Horse {

class HorseMergepanel : public Engine::CloneableComponent<HorseMergepanel, UI::Window> {
public:
    static constexpr int kMenuId = 138, kNewHorseMenu = 137;
    static constexpr int kTooFewShardsMessage = 371;
    // The held count before the needed one, which stands just right of it.
    static constexpr const char* horseShardString = "{0}/";
    static constexpr float kNeedGap = 6.f;

    HorseMergepanel();
    HorseMergepanel(const HorseMergepanel& other);
    ~HorseMergepanel() override;
    std::string_view TypeName() const override { return "HorseMergepanel"; }

    // Set by the opener: asks the server to assemble the shard item.
    std::function<void(const Inventory::ItemPtr& shard)> OnHorseMergeClicked;

    void UpdateMergePanel();
    void OnMergeHorseClicked();
    void OnMergeHorseSuccess(std::uint32_t horseUid);
    // Whether the panel waits for the item store's report of an assembled horse.
    bool WaitsForMerge() const { return mergeWait_.has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeferShow();
    void ShowRandomHorseModel();
    void SetMergeHorseLabe(int count);
    void OnMergeHorse();
    void StopWaiting();

    Engine::Ref<Engine::UILabel> labelHaveCountSlash, labelNeedCount, labelMergeHorse, labelMergeHorseSp1,
        labelMergeHorseSp2;
    int needCount_ = 0, haveCount_ = 0, totalCount_ = 0;
    Inventory::ItemPtr currentItem_;
    Engine::Subscription packFollow_, protectFollow_;
    std::optional<std::list<std::function<void(std::uint32_t)>>::iterator> mergeWait_;
};

} // namespace Vek::Module::Horse
