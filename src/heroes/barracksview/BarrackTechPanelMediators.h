#pragma once
// Connect the barracks windows to the technology service while each window exists: a
// full state rebuilds the technology window's sheets and a technology's level change
// redraws its cells (with the burst and the gains); the level-up window redraws when its
// own technology changes.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Module::BarrackTech {

class BarrackTechInitSignal;
class BarrackTechPanelView;
class BarrackTechService;
class BarrackTechUpLevelPanelView;
class BarrackTechVOChangeSignal;

class BarrackTechPanelMediator {
public:
    BarrackTechPanelMediator(BarrackTechPanelView& view, BarrackTechService& service);
    ~BarrackTechPanelMediator();
    BarrackTechPanelMediator(const BarrackTechPanelMediator&) = delete;
    BarrackTechPanelMediator& operator=(const BarrackTechPanelMediator&) = delete;

private:
    Engine::Ref<BarrackTechPanelView> view;
    std::shared_ptr<BarrackTechInitSignal> barrackTechInitSignal;
    std::shared_ptr<BarrackTechVOChangeSignal> barrackTechVOChangeSignal;
    Engine::Subscription inits_, changes_;
};

class BarrackTechUpLevelPanelMediator {
public:
    BarrackTechUpLevelPanelMediator(BarrackTechUpLevelPanelView& view, BarrackTechService& service);
    ~BarrackTechUpLevelPanelMediator();
    BarrackTechUpLevelPanelMediator(const BarrackTechUpLevelPanelMediator&) = delete;
    BarrackTechUpLevelPanelMediator& operator=(const BarrackTechUpLevelPanelMediator&) = delete;

private:
    Engine::Ref<BarrackTechUpLevelPanelView> view;
    std::shared_ptr<BarrackTechVOChangeSignal> barrackTechVOChangeSignal;
    Engine::Subscription changes_;
};

} // namespace Vek::Module::BarrackTech
