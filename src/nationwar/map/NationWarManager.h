#pragma once
// The nation-war window (menu 130): when it starts it joins the chat's global group,
// takes the entry's loading counter, publishes its world object and wires the world's
// parts (the controller is added here); hiding it asks for confirmation and leaves the
// war.

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class NationWar;

class NationWarManager : public Engine::CloneableComponent<NationWarManager, UI::Window> {
public:
    static constexpr int kMenuId = 130;
    static constexpr int kLeaveConfirm = 513;
    static constexpr int kCounterTaken = 65;

    NationWarManager() = default;
    NationWarManager(const NationWarManager& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarManager"; }

    NationWar* world = nullptr;
    void Hide() override;
    // The opening sequence (once per window object).
    void StartWorld();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool started_ = false;
    bool leaving_ = false;
};

// The entry window of the ordinary war (menu 174): its enter button opens the world with
// a fresh loading counter.
class NationWarEntry : public Engine::CloneableComponent<NationWarEntry, UI::Window> {
public:
    static constexpr int kMenuId = 174;
    static constexpr int kDailyMenu = 88;

    NationWarEntry() = default;
    NationWarEntry(const NationWarEntry& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarEntry"; }

    void OnClickEnterButton();

protected:
    void Awake() override;
};

void RegisterNationWarTemplateComponents();

} // namespace Vek::Module::NationWar
