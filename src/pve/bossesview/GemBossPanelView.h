#pragma once
// The gem boss list (menu 22): one cell per boss of the template, in ascending id order,
// with its lock, its highest difficulty and whether it was taken on today; an open boss
// not yet taken on today opens its info window (menu 24). Lords above level 99 get the
// get-all button, decided once when the window first starts. The mediator follows the
// mode's signals from the window's creation to its destruction.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "pve/bosses/GemBossModel.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::GemBoss {

class GemBossService;
class GemBossPanelView;

class GemBossCell : public Engine::CloneableComponent<GemBossCell, UI::MView> {
public:
    static constexpr int kInfoMenu = 24, kLockedMessage = 390, kTakenMessage = 391, kJoinText = 128;

    GemBossCell() = default;
    GemBossCell(const GemBossCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemBossCell"; }

    // The boss is looked up by id on every use: an info message rebuilds the roster.
    GemBossVO* Vo() const;
    void Vo(GemBossVO* vo);
    void updateView();
    void OnClick();

protected:
    void Awake() override;

private:
    int bossId_ = 0;
};

class GemBossPanelMediator {
public:
    explicit GemBossPanelMediator(GemBossPanelView& view);
    ~GemBossPanelMediator();
    GemBossPanelMediator(const GemBossPanelMediator&) = delete;
    GemBossPanelMediator& operator=(const GemBossPanelMediator&) = delete;

    void onGemBossInit();
    void onGemBossPass(GemBossVO* vo);
    void onGemBossUnLock(GemBossVO* vo);

private:
    GemBossPanelView& view_;
    std::vector<Engine::Subscription> listeners_;
};

class GemBossPanelView : public Engine::CloneableComponent<GemBossPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 22, kGetAllLevel = 100;
    static constexpr const char* kCells = "cells";
    static constexpr const char* kGetAll = "getAll";

    GemBossPanelView() = default;
    GemBossPanelView(const GemBossPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemBossPanelView"; }

    void UpdateView();
    GemBossCell* GetGemBossCell(int id);
    void checkFlag();
    void onClickFlagButton();
    std::size_t CellCount() const { return cellList.size(); }

    // The boss cells of the template, in ascending id order, and the get-all button.
    std::vector<Engine::Ref<GemBossCell>> cellList;
    Engine::GameObject* getAllObj = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GemBossPanelMediator> mediator_;
};

} // namespace Vek::Module::GemBoss
