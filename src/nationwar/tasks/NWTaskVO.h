#pragma once
// One nation-war task: its table row and the last quest word the server sent for it.
// The step picks the row's name, description, target and reward list; rows shorter
// than the step fall back to their first (or last) entry, or to nothing, never past
// their end.

#include "engine/inject/Signal.h"
#include "items/core/ItemNum.h"
#include "nationwar/tasks/INationWarIDQuest.h"
#include "nationwar/tasks/QuestWord.h"
#include "proto/NationWarTaskConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

using TaskItems = std::vector<Inventory::ItemNum>;

class NWTaskVO final : public INationWarIDQuest {
public:
    enum class NationWarState { running = 0, unfinished = 1, fail = 2, receive = 3 };
    enum QuestType { kNational = 1, kPersonal = 2, kEvent = 3 };
    // The war mode whose reward lists the task shows (the thousand-people war's own).
    static constexpr int kThousandPeopleWar = 2;

    // The row outlives the task: it belongs to the task table the model holds.
    NWTaskVO(const Core::PB::NationWarTaskConfig& config, int warType);

    // "1001x5,1002x10" -> 5 of 1001 and 10 of 1002; malformed items are logged and left out.
    static TaskItems ParseRewards(const std::string& text);

    Engine::Signal<> Change;
    std::int32_t taskIndex = 0;
    std::int32_t step = 0;
    std::int32_t initStep = 0;
    NationWarState state = NationWarState::unfinished;

    // State, step and progress from the word (the countdown restarts from its progress).
    void ParseTaskVO(const QuestWord& word);

    const Core::PB::NationWarTaskConfig& config() const { return *_config; }
    std::int32_t id() const { return _config->id(); }
    std::int32_t type() const { return _config->questType(); }
    std::int32_t progress() const { return _progress; }
    void progress(std::int32_t value);
    // Seconds left of a timed task, counted down in real time from the last progress.
    std::int32_t tiredCD() const;

    std::string name() const override;
    std::string describes() const override;
    // The row's icon, "Quest_Icon_1" when it names none.
    std::string iconAssets() const override;
    std::string unionDescribes() const;
    std::int32_t cityid() const;
    // The step's target: nationId[step], 0 past the list.
    std::int32_t stepTarget() const;
    // The step's rewards (the last list past the end), remembered for shwoItems.
    const TaskItems* items();
    const TaskItems* shwoItems() const;
    // The rewards of the steps done since the list arrived, in order.
    TaskItems allStepItems() const;
    const std::vector<TaskItems>& ItemList() const { return itemList_; }

private:
    std::string Format(const std::string& pattern) const;

    const Core::PB::NationWarTaskConfig* _config;
    std::vector<TaskItems> itemList_;
    std::optional<TaskItems> nowitems_;
    std::int32_t _progress = 0;
    std::int32_t _tiredCD = 0;
    double starTimer_ = 0;
};

using TaskPtr = std::shared_ptr<NWTaskVO>;

} // namespace Vek::Module::NationWar
