#pragma once
// The buff models on the own city-battle figure: one model object per shown buff with a
// model asset, kept across refreshes that still list the buff and destroyed by the first
// that does not. A model still loading when its buff goes is never shown, and one whose
// figure went first is not destroyed twice.

#include "engine/scene/Object.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Widgets {
class SetRenderQueue;
}

namespace Vek::Module::NationWar {

class PlayerBuffContainer : public Engine::CloneableComponent<PlayerBuffContainer, UI::MView> {
public:
    // Loads a model asset asynchronously and hands over its object (none when it failed).
    using Loader =
        std::function<void(const std::string& asset, std::function<void(Engine::GameObject*)> done)>;

    struct BuffEntry {
        int buffId = 0;
        bool isValid = false;
        // Weak: the model goes with the figure it stands on.
        Engine::Ref<Engine::GameObject> buffGO;
        bool isLoading = false;
    };

    PlayerBuffContainer() = default;
    PlayerBuffContainer(const PlayerBuffContainer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PlayerBuffContainer"; }

    // The shared loader unless set.
    Loader load;
    static Loader& SharedLoader();
    std::map<int, BuffEntry> buffDict;

    const std::vector<NationWarBuffVO>& buffs() const { return buffs_; }
    void buffs(std::vector<NationWarBuffVO> value);
    Engine::GameObject* container() const { return container_.Get(); }
    // Also takes the container's render-queue keeper, which collects each new model's renderers.
    void container(Engine::GameObject* value);
    Widgets::SetRenderQueue* sq() const { return sq_.Get(); }
    void Clear();

private:
    void Refresh();
    void Load(BuffEntry& entry, const std::string& asset);
    std::vector<NationWarBuffVO> buffs_;
    bool hasBuffs_ = false;
    Engine::Ref<Engine::GameObject> container_;
    Engine::Ref<Widgets::SetRenderQueue> sq_;
};

} // namespace Vek::Module::NationWar
