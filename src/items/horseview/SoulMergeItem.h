#pragma once
// One branch row of the soul shard merge window: the soul it makes (name, level, picture
// and the attribute of its level), the shards one assembly takes, and the merge button,
// which refuses with message 371 while fewer shards are held than it takes.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>
#include <string>

namespace Vek::Module::Horse {

class SoulMergeItem : public Engine::CloneableComponent<SoulMergeItem, UI::MView> {
public:
    static constexpr int kTooFewShardsMessage = 371;
    static constexpr const char* levelString = "Lv{0}";
    static constexpr const char* colonString = ":";

    SoulMergeItem() = default;
    SoulMergeItem(const SoulMergeItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SoulMergeItem"; }

    std::function<void(int branch)> OnMergeHandler;

    // A target that is not a soul leaves the row hidden and its button inert.
    void ShowRow(const Inventory::ItemPtr& target, int need, int branch, int have, int materialId);
    void OnMergeClick();
    int Index() const { return index_; }

protected:
    void Awake() override;

private:
    int materialId_ = 0, need_ = 0, have_ = 0, index_ = -1;
    // The sheet of the row's soul; empty while the row shows none.
    std::string wantedAtlas_;
};

} // namespace Vek::Module::Horse
