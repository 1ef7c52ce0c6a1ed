#pragma once
// Turns scenario items into steps, one parser per step kind, and a whole scenario into
// its step list (each step's id its index).

#include "guide/scenarios/ScenarioSteps.h"

#include <map>
#include <memory>

namespace Vek::Module::Scenarios {

class ScenarioVO;

class IPraseItemHandler {
public:
    virtual ~IPraseItemHandler() = default;
    virtual ScenarioType type() const = 0;
    virtual StepPtr Parse(const ScenarioItemConfig& item) = 0;
};

class PraseDialogueHandler final : public IPraseItemHandler {
public:
    ScenarioType type() const override { return ScenarioType::Dialogue; }
    StepPtr Parse(const ScenarioItemConfig& item) override;
};

class PraseQuideHandler final : public IPraseItemHandler {
public:
    ScenarioType type() const override { return ScenarioType::PanelGuide; }
    StepPtr Parse(const ScenarioItemConfig& item) override;
};

class ParseOpenMenuHandler final : public IPraseItemHandler {
public:
    ScenarioType type() const override { return ScenarioType::OpenMenu; }
    StepPtr Parse(const ScenarioItemConfig& item) override;
};

class ParseItemHandler {
public:
    ParseItemHandler(std::shared_ptr<IPraseItemHandler> dialogue, std::shared_ptr<IPraseItemHandler> quide);
    // The step of the item's kind; null for a kind without a parser (logged).
    StepPtr Parse(const ScenarioItemConfig& item);

private:
    std::map<ScenarioType, std::shared_ptr<IPraseItemHandler>> itemDict;
};

class IPraseHandler {
public:
    virtual ~IPraseHandler() = default;
    virtual void Parse(ScenarioVO& scenario) = 0;
};

class ParseHandler final : public IPraseHandler {
public:
    ParseHandler(std::shared_ptr<IPraseItemHandler> dialogue, std::shared_ptr<IPraseItemHandler> quide)
        : parseItemHandler(std::move(dialogue), std::move(quide)) {}
    ScenarioType type() const { return ScenarioType::Dialogue; }
    // Only a scenario still in Config is parsed. Items of a kind without a parser
    // (BackToImperialCity, Invalid) give no step and are left out.
    void Parse(ScenarioVO& scenario) override;
    ParseItemHandler parseItemHandler;
};

} // namespace Vek::Module::Scenarios
