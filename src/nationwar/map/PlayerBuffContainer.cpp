/*
 * Keeps one model per buff id in step with the buff list. Setting the list or the container leads
 * to Refresh, which waits until both are there, loads models for new ids and removes those no
 * longer listed. Loading finishes in a callback that finds its entry again by id.
 */
#include "nationwar/map/PlayerBuffContainer.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h" // the keeper copies its panel link
#include "widgets/controls/RenderQueue.h"

namespace Vek::Module::NationWar {

PlayerBuffContainer::Loader& PlayerBuffContainer::SharedLoader() {
    static Loader shared;
    return shared;
}

void PlayerBuffContainer::buffs(std::vector<NationWarBuffVO> value) {
    buffs_ = std::move(value);
    // Tells an empty list from none set yet: an empty one must still reach the sweep that removes
    // the old models.
    hasBuffs_ = true;
    Refresh();
}

void PlayerBuffContainer::container(Engine::GameObject* value) {
    container_ = value;
    sq_ = value ? value->GetComponent<Widgets::SetRenderQueue>() : nullptr;
    Refresh();
}

void PlayerBuffContainer::Refresh() {
    if (!container_ || !hasBuffs_) return;
    for (const NationWarBuffVO& buff : buffs_) {
        // A buff without a model asset is not marked, so an entry it had before is swept below.
        if (buff.config.modelAsset.empty()) continue;
        const auto found = buffDict.find(buff.config.id);
        if (found != buffDict.end()) {
            // Also covers an id listed twice: the second finds the entry and starts no second
            // load.
            found->second.isValid = true;
            continue;
        }
        BuffEntry& entry = buffDict[buff.config.id];
        entry.buffId = buff.config.id;
        entry.isValid = true;
        Load(entry, buff.config.modelAsset);
    }
    // Mark and sweep: with entries 1 and 2 and a list of 2 and 3, 2 and 3 are marked and 1 is
    // destroyed. Marks are cleared here for the next refresh.
    for (auto it = buffDict.begin(); it != buffDict.end();) {
        if (it->second.isValid) {
            it->second.isValid = false;
            ++it;
            continue;
        }
        if (Engine::GameObject* shown = it->second.buffGO.Get()) Engine::Object::Destroy(shown);
        it = buffDict.erase(it);
    }
}

void PlayerBuffContainer::Load(BuffEntry& entry, const std::string& asset) {
    const Loader& loader = load ? load : SharedLoader();
    // The entry then stays without a model and not loading, which Clear logs.
    if (!loader) return;
    entry.isLoading = true;
    const Engine::Ref<PlayerBuffContainer> self = this;
    // Captured by value, since the entry may be erased before the load ends; the callback then
    // finds no id and shows nothing.
    const int id = entry.buffId;
    loader(asset, [self, id](Engine::GameObject* loaded) {
        if (!self || !loaded) return;
        const auto found = self->buffDict.find(id);
        Engine::GameObject* parent = self->container_.Get();
        if (found == self->buffDict.end() || !parent) return;
        found->second.isLoading = false;
        Engine::GameObject* shown = Engine::Object::Instantiate(*loaded, parent);
        shown->SetActive(true);
        found->second.buffGO = shown;
        // Done after the model is parented, so the keeper can find its renderers.
        if (Widgets::SetRenderQueue* keeper = self->sq_.Get()) keeper->ResetAllRenderers();
    });
}

// Drops the container and the list too, so both must be set again before Refresh does anything.
void PlayerBuffContainer::Clear() {
    for (auto& [id, entry] : buffDict) {
        if (Engine::GameObject* shown = entry.buffGO.Get())
            Engine::Object::Destroy(shown);
        else if (!entry.isLoading)
            Core::Debugger::LogWarning("Null Buff Entry " + std::to_string(id));
    }
    buffDict.clear();
    container_ = nullptr;
    sq_ = nullptr;
    buffs_.clear();
    hasBuffs_ = false;
}

} // namespace Vek::Module::NationWar
