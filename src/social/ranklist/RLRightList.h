#pragma once
// The right-hand side of the leaderboard window: the player's own row pinned above a
// virtualised column of ranked rows. Choosing a list picks the row template that fits
// its type, asks for a fresh copy (through `OnclickCell`) and draws the copy held at
// once; the window redraws it after every reply that changed a list.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "social/ranklist/RLRightCell.h"
#include "social/ranklist/RanklistRecords.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Ranklist {

class RanklistModel;
class RLReplayList;
struct RanklistServices;

class RLRightList : public Engine::CloneableComponent<RLRightList> {
public:
    static constexpr int heightCell = 92;
    static constexpr const char* kCellsPath = "cells";
    static constexpr const char* kMyContainerPath = "myContainer";
    static constexpr const char* kScrollPath = "scroll";
    static constexpr const char* kOwnBackgroundPath = "myRankCell/bg2";

    std::string_view TypeName() const override { return "RLRightList"; }

    RanklistServices* services = nullptr;
    // The list type and the version held: the window sends the request.
    std::function<void(std::uint32_t type, std::uint32_t version)> OnclickCell;

    void addEvent();
    void ClearEvent();
    void ResetDdate(ListPtr list);
    void UpdateCellCompment();
    void ResetRightList(const RanklistModel* model);
    void OnDragStarted();
    void OnDragFinished();
    // Whether a list pins the player's own row: the court and nation-war honour lists
    // only the own country's, the guild list only with a guild, every other list.
    static bool ShowsOwnRow(std::uint32_t type, std::uint32_t faction, bool hasGuild);
    // Whether a row template of `state` draws lists of `type`.
    virtual bool RowFits(RLRightCell::RanklistRightState state, std::uint32_t type) const;

    const ListPtr& info() const { return info_; }
    Engine::GameObject* myCell() const;
    RLReplayList* replayerList() const;

protected:
    void Awake() override;
    void OnDestroy() override { ClearEvent(); }
    // The held list becomes the last one of its type among `rows`.
    void ResetInfo(const Menu& rows);

private:
    void GetMyCellCompment();
    void FadeOwnBackground(float from, float to);

    ListPtr info_;
    Engine::GameObject* cell_ = nullptr;
    Engine::ListenerId updateListener_ = 0;
};

} // namespace Vek::Module::Ranklist
