#pragma once
// One quest of the player as the server's quest word carries it: the id in bits 0-31,
// the state in 32-39, the counter in 40-47 and a second count in 48-55.

#include "activities/quests/QuestConfig.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Module::Activity {

class QuestConfigManager;

enum class QuestState : std::uint32_t { Running = 0, Complete = 1, Hide = 2 };

class QuestVO {
public:
    explicit QuestVO(const QuestConfig* row) : id(row ? row->id() : 0), config(row) {}

    int id = 0;
    const QuestConfig* config = nullptr;
    QuestState state = QuestState::Hide;
    int progress2 = 0;
    Engine::Signal<> Change;

    // The counter against num; for an own-an-item goal the player's count of that item.
    int progress1() const;
    void progress1(int value) { progress1_ = value; }
    // The item of args[0] of an own-an-item goal; 0 (logged) without arguments.
    int itemId() const;
    const std::string& name() const { return config->name(); }
    const std::string& describe() const { return config->describe(); }
    std::optional<std::vector<Inventory::ItemNum>> items(int level) const {
        return RewardItems(*config, level);
    }
    // Moves a chained row along its chain at the lord level.
    void ReCheckConfig(QuestConfigManager& manager, int level);

private:
    int progress1_ = 0;
};

inline int QuestIdOf(std::uint64_t word) { return static_cast<std::int32_t>(word & 0xFFFFFFFFull); }
void parseQuest(std::uint64_t word, QuestVO& vo);
// The display order: higher state first, then lower sortId, then lower id.
bool defaultSort(const QuestVO& a, const QuestVO& b);

} // namespace Vek::Module::Activity
