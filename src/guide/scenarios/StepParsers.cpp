/*
 * Turns scenario items into steps: ParseHandler walks the items, ParseItemHandler picks a parser
 * by item type, and that parser fills the step. Each step keeps a pointer to its item, so the
 * owner of the items must outlive the step's use; a ScenarioVO holds both.
 */
#include "guide/scenarios/StepParsers.h"

#include "core/Debugger.h"
#include "guide/scenarios/ScenarioVO.h"

namespace Vek::Module::Scenarios {

StepPtr PraseDialogueHandler::Parse(const ScenarioItemConfig& item) {
    auto step = std::make_shared<DialogueVO>();
    step->config = &item;
    step->isLeft = true;
    step->content = item.dialogue;
    step->name = item.targetName;
    step->time(item.time);
    step->colorId = item.colorId;
    step->uuid = item.id;
    step->audioClipKey(item.audioClipKey);
    step->imgUrl = LordPortrait(item.assetUrl);
    return step;
}

StepPtr PraseQuideHandler::Parse(const ScenarioItemConfig& item) {
    auto step = std::make_shared<QuideVO>();
    step->audioClipKey(item.audioClipKey);
    step->config = &item;
    step->time(item.time);
    step->uuid = item.id;
    // The view stays unset here; the window of this menu is awaited and can bind it by uuid.
    step->preMenuId = item.preMenuId;
    return step;
}

StepPtr ParseOpenMenuHandler::Parse(const ScenarioItemConfig& item) {
    auto step = std::make_shared<MenuIdVo>();
    step->id = item.id;
    step->uuid = item.id;
    // For this kind the item's time field carries the menu id. The step's own time() is fixed at
    // 0, so the id never acts as a delay.
    step->menuId = item.time;
    step->config = &item;
    step->preMenuId = item.preMenuId;
    return step;
}

ParseItemHandler::ParseItemHandler(std::shared_ptr<IPraseItemHandler> dialogue,
                                   std::shared_ptr<IPraseItemHandler> quide) {
    // std::move is only a cast, so type() is still read from a live handler before the assignment
    // takes it.
    itemDict[dialogue->type()] = std::move(dialogue);
    itemDict[quide->type()] = std::move(quide);
    itemDict[ScenarioType::OpenMenu] = std::make_shared<ParseOpenMenuHandler>();
}

StepPtr ParseItemHandler::Parse(const ScenarioItemConfig& item) {
    const auto it = itemDict.find(item.type);
    if (it != itemDict.end()) return it->second->Parse(item);
    Core::Debugger::LogWarning("scenario item " + std::to_string(item.id) + " of type " +
                               std::to_string(static_cast<int>(item.type)) + " has no step kind, left out");
    return nullptr;
}

void ParseHandler::Parse(ScenarioVO& scenario) {
    if (scenario.state() != PipelineState::Config) return;
    scenario.state(PipelineState::Parsing);
    scenario.counter = 0;
    for (const ScenarioItemConfig& item : scenario.config().items) {
        StepPtr step = parseItemHandler.Parse(item);
        if (!step) continue;
        // Gives open-menu steps their key, which their parser leaves out; for the other kinds it
        // repeats the same result.
        step->audioClipKey(item.audioClipKey);
        // The id must equal the index in stepList, by which the pipeline finds the step again.
        // Left-out items use no number: of three items with the middle one dropped, the others get
        // 0 and 1.
        step->id = scenario.counter++;
        scenario.stepList.push_back(std::move(step));
    }
    scenario.state(PipelineState::Idle);
    // Playback uses the same counter as its next index, and a pipeline first started by Resume
    // does not reset it.
    scenario.counter = 0;
}

} // namespace Vek::Module::Scenarios
