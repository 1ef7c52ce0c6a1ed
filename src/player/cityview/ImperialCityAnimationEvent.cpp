/*
 * Plays the parade's figures by switching their sprite animations between clips when named
 * messages arrive. Awake finds the figures and registers one message per operation; Run looks the
 * name up in the table and SwitchClip applies the chosen clip to each figure in its mask. Two
 * further messages are passed on as signals.
 */
#include "player/cityview/ImperialCityAnimationEvent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "player/city/ImperialCitySignals.h"

#include <algorithm>
#include <any>
#include <iterator>

namespace Vek::Module::ImperialCity {
namespace {

// Figures as bits of kFigures' indexes.
constexpr unsigned kFlag = 1u << 0, kHorse = 1u << 1, kSoldiers = 0b111100u;

struct ClipOperation {
    const char* name;
    unsigned figures;
    std::size_t clip;
};

// The last number indexes the figure's own clip list. "Soldier_Walk2Trans" has bits 2 to 5 set, so
// Soldier1 to Soldier4 change to clip 1. The bits follow the order of kFigures, and reordering
// that array means changing the masks.
constexpr ClipOperation kOperations[] = {
    {"FlagSoldier_Walk", kFlag, 0},        {"Horse_Walk", kHorse, 0},
    {"Soldier_Walk", kSoldiers, 0},        {"FlagSoldier_Walk2Trans", kFlag, 1},
    {"Horse_Walk2Trans", kHorse, 1},       {"Soldier_Walk2Trans", kSoldiers, 1},
    {"FlagSoldier_Trans2Sword", kFlag, 2}, {"Horse_Trans2Idle", kHorse, 2},
    {"Soldier_Trans2Idle", kSoldiers, 2},  {"FlagSoldier_Sword2Idle", kFlag, 3},
};

} // namespace

void ImperialCityAnimationEvent::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
        Engine::GameObject* figure = self->FindChild(kFigures[i]);
        auto* sprite = figure ? figure->GetComponent<Engine::UISprite>() : nullptr;
        // A figure that is absent or has no sprite keeps a null slot, which SwitchClip skips.
        if (!sprite) continue;
        auto* animation = figure->GetComponent<Engine::SpriteFrameAnimation>();
        if (!animation) animation = figure->AddComponent<Engine::SpriteFrameAnimation>();
        animation->sprite = sprite;
        figures_[i] = animation;
    }
    RegisterMessage("OnSoldierAnimEvent1", [this](const std::any&) { OnSoldierAnimEvent1(); });
    RegisterMessage("OnSoldierAnimEvent2", [this](const std::any&) { OnSoldierAnimEvent2(); });
    for (const ClipOperation& operation : kOperations)
        RegisterMessage(operation.name, [this, name = operation.name](const std::any&) { Run(name); });
}

void ImperialCityAnimationEvent::OnSoldierAnimEvent1() { ImperialCitySignal::soldierAnimEvent1.Dispatch(); }

void ImperialCityAnimationEvent::OnSoldierAnimEvent2() { ImperialCitySignal::soldierAnimEvent2.Dispatch(); }

bool ImperialCityAnimationEvent::Run(const std::string& name) {
    const auto* operation = std::find_if(std::begin(kOperations), std::end(kOperations),
                                         [&name](const ClipOperation& o) { return name == o.name; });
    if (operation == std::end(kOperations)) return false;
    for (std::size_t figure = 0; figure < kFigures.size(); ++figure)
        if (operation->figures & (1u << figure)) SwitchClip(figure, operation->clip);
    // True means only that the name is known; figures without a matching clip may have been passed
    // over.
    return true;
}

void ImperialCityAnimationEvent::SwitchClip(std::size_t figure, std::size_t clip) {
    Engine::SpriteFrameAnimation* animation = figures_[figure];
    const auto list = clips.find(kFigures[figure]);
    if (!animation || list == clips.end() || clip >= list->second.size()) return;
    const ImperialCityAnimData& data = list->second[clip];
    animation->framesPerSecond = static_cast<float>(data.fps);
    animation->namePrefix = data.prefix;
    animation->loop = data.isLoop;
    // The sprite list depends on the prefix, so it is rebuilt after the prefix is set and before
    // playback restarts from the beginning.
    animation->RebuildSpriteList();
    animation->ResetToBeginning();
    animation->Play();
}

} // namespace Vek::Module::ImperialCity
