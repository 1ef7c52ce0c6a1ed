#pragma once
// The guild member window (menu 191): a virtualised column of a guild's members with
// job, name, level, battle points and head image. Another guild's members come as
// filled player records from the server, the own guild's as the guild record's
// summaries; both show the same rows.

#include "engine/scene/Component.h"
#include "social/ranklist/RanklistRecords.h"
#include "social/ranklist/VirtualColumn.h"
#include "ui/framework/Window.h"

#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIGrid;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Ranklist {

class RLFamilyItem : public Engine::CloneableComponent<RLFamilyItem> {
public:
    // Guild job names by job 1 to 3.
    static constexpr int kJobTexts[] = {325, 326, 327};

    std::string_view TypeName() const override { return "RLFamilyItem"; }

    void UpdateFamilyItem(PlayerPtr player, const Core::PB::CommonPlayerInfo* info);
    void CommonPlayerUpdate(const PlayerPtr& player);
};

class RLFamilyCell : public Engine::CloneableComponent<RLFamilyCell> {
public:
    std::string_view TypeName() const override { return "RLFamilyCell"; }

    void UpdatePlayerInfo(PlayerPtr player, std::shared_ptr<const Core::PB::CommonPlayerInfo> info);
    void isVisible(bool visible);
    void SetRowTemplate(Engine::GameObject* row) { cell_ = row; }
    Engine::GameObject* objCell() const { return objCell_.Get(); }

private:
    Engine::GameObject* cell_ = nullptr;
    Engine::Ref<Engine::GameObject> objCell_;
    PlayerPtr players_;
    std::shared_ptr<const Core::PB::CommonPlayerInfo> infos_;
};

class RLFamilyList : public Engine::CloneableComponent<RLFamilyList> {
public:
    static constexpr const char* kGridPath = "grid";
    static constexpr const char* kPlaceholderPath = "profab";
    static constexpr int kSlotGap = 3;

    std::string_view TypeName() const override { return "RLFamilyList"; }

    void CreatWidget(const RLGuildInfo& guild, int rowHeight, Engine::GameObject* rowTemplate);
    void OnPanelClipMove(const Engine::UIPanel& clip);
    void ClearGrids();
    const std::vector<RLFamilyCell*>& cells() const { return cells_; }

protected:
    void Awake() override;

private:
    Engine::UIGrid* Grid() const;
    std::vector<RLFamilyCell*> cells_;
    VirtualColumn column_;
};

class RLFamilyView : public Engine::CloneableComponent<RLFamilyView, UI::Window> {
public:
    static constexpr int kMenuId = 191;
    static constexpr int kRowHeight = 105;
    static constexpr const char* kItemPath = "item";
    static constexpr const char* kListPath = "list";
    static constexpr const char* kClosePath = "closeButton";

    RLFamilyView();
    RLFamilyView(const RLFamilyView& other);
    std::string_view TypeName() const override { return "RLFamilyView"; }

    void Init() override;
    void OnEventShow();
    void OnEventHide();
    void CloseView();
    RLFamilyList* list() const;

protected:
    void Awake() override;
};

} // namespace Vek::Module::Ranklist
