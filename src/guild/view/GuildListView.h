#pragma once
// The guild list (menu 102) for a player without a guild: pages through the server's
// guilds (the next page when a drag shows the list's end), searches them by name and
// applies to one; its create button opens the foundation window. Becoming a member
// closes it together with the foundation window and opens the guild's home screen.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "widgets/controls/ProxyList.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class GuildBrief;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class GuildListMediator;

// One row of the list: banner, name, leader, recruiting text, members of the level's
// limit, and the apply button or the applied mark.
class GuildListItem : public Engine::CloneableComponent<GuildListItem, UI::MView> {
public:
    static constexpr const char* kBannerSprite = "T_GuildList_Banner";

    GuildListItem() = default;
    GuildListItem(const GuildListItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildListItem"; }

    GuildViewServices* services = nullptr;

    const Core::PB::GuildBrief* Data() const { return brief.get(); }
    void Data(std::shared_ptr<const Core::PB::GuildBrief> record);
    // The record its list slot hands it (none when the slot leaves the view).
    void source(std::shared_ptr<const Core::PB::GuildBrief> record) { Data(std::move(record)); }
    void OnRequest();

protected:
    void Awake() override;

private:
    std::shared_ptr<const Core::PB::GuildBrief> brief;
};

using GuildBriefPtr = std::shared_ptr<const Core::PB::GuildBrief>;

class GuildListItemProxy
    : public Engine::CloneableComponent<GuildListItemProxy,
                                        Widgets::ProxyListCell<GuildListItem, GuildBriefPtr>> {
public:
    std::string_view TypeName() const override { return "GuildListItemProxy"; }
};

// The recycling list of the guilds: one light slot per guild, whose row is made from the
// list's hidden "row" child only when the slot first comes into view. It scrolls in the
// clipping panel around it; the slot showing guild k is named "Row<k>".
class GuildBriefList
    : public Engine::CloneableComponent<
          GuildBriefList, Widgets::ProxyList<GuildListItemProxy, GuildListItem, GuildBriefPtr>> {
public:
    std::string_view TypeName() const override { return "GuildBriefList"; }

    // Shows the guilds at once (the list sets itself up first when it has not yet).
    void Show(std::vector<GuildBriefPtr> guilds);
    // The rows made so far, in list order.
    std::vector<GuildListItem*> Rows() const;

protected:
    void Configure() override;
    void UpdateCells() override;
};

class GuildListView : public Engine::CloneableComponent<GuildListView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildList);
    static constexpr int kFoundMenu = static_cast<int>(UI::MenuType::GuildFound);

    GuildListView();
    GuildListView(const GuildListView& other);
    ~GuildListView() override;
    std::string_view TypeName() const override { return "GuildListView"; }

    GuildViewServices* services = nullptr;

    void UpdateList();
    // Puts the list back at its top.
    void ResetPosition();
    void OnClickSearch();
    void OnCreate();
    // A drag ended: when the list's end is on screen, the next page.
    void OnDragFinished();
    // The rows made so far, in list order.
    std::vector<GuildListItem*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string SearchText() const;

    GuildBriefList* List() const;
    std::string start;
    std::unique_ptr<GuildListMediator> mediator_;
};

} // namespace Vek::Module::Guild
