#pragma once
// The applications waiting for an answer: one row per applicant with accept and
// decline, shown on the member window's third page and in a window of their own
// (menu 106). Rows are made as needed and kept.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class GuildApplyMediator;

class GuildApplyItem : public Engine::CloneableComponent<GuildApplyItem, UI::MView> {
public:
    static constexpr int kBattlePointText = 500;

    GuildApplyItem() = default;
    GuildApplyItem(const GuildApplyItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildApplyItem"; }

    GuildViewServices* services = nullptr;

    void UpdateView(const Core::PB::CommonPlayerInfo& applicant);
    void OnAccept();
    void OnDecline();

protected:
    void Awake() override;

private:
    std::shared_ptr<Core::PB::CommonPlayerInfo> data;
};

// The rows of either place; `root` holds the "container" and the "cell" template.
class GuildApplyRows {
public:
    static constexpr float kFirstY = -55, kStep = 110;
    void UpdateApplies(Engine::GameObject* root, GuildViewServices* services,
                       const std::vector<Core::PB::CommonPlayerInfo>* list);
    const std::vector<GuildApplyItem*>& Items() const { return itemList; }

private:
    std::vector<GuildApplyItem*> itemList;
};

class GuildApplyPanel : public Engine::CloneableComponent<GuildApplyPanel, UI::MView> {
public:
    GuildApplyPanel() = default;
    GuildApplyPanel(const GuildApplyPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildApplyPanel"; }

    GuildViewServices* services = nullptr;
    void UpdateApplies(const std::vector<Core::PB::CommonPlayerInfo>* list);
    const std::vector<GuildApplyItem*>& Items() const { return rows_.Items(); }

protected:
    void Awake() override;

private:
    GuildApplyRows rows_;
};

class GuildApplyView : public Engine::CloneableComponent<GuildApplyView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildApply);

    GuildApplyView();
    GuildApplyView(const GuildApplyView& other);
    ~GuildApplyView() override;
    std::string_view TypeName() const override { return "GuildApplyView"; }

    GuildViewServices* services = nullptr;
    void UpdateApplies(const std::vector<Core::PB::CommonPlayerInfo>* list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GuildApplyRows rows_;
    std::unique_ptr<GuildApplyMediator> mediator_;
};

} // namespace Vek::Module::Guild
