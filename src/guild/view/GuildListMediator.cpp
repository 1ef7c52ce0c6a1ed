/*
 * Passes the model's list and enter signals on to the guild list window and the menus. The signals
 * are held as shared pointers, so they outlive the subscriptions that the destructor removes.
 */
#include "guild/view/GuildListMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildListView.h"
#include "guild/view/GuildViewServices.h"
#include "guild/war/model/GuildWarService.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Guild {

GuildListMediator::GuildListMediator(GuildListView& view, GuildModel& model,
                                     const GuildViewServices& services)
    : view(&view),
      listSignal(model.listSignal),
      enterSignal(model.enterSignal),
      mm(services.mm.get()),
      gwService(services.warService.get()) {
    if (listSignal) list_ = {listSignal.get(), listSignal->AddListener([this](int first) { OnList(first); })};
    if (enterSignal) enter_ = {enterSignal.get(), enterSignal->AddListener([this] { OnGuildEnter(); })};
}

GuildListMediator::~GuildListMediator() {
    list_.Remove();
    enter_.Remove();
}

void GuildListMediator::OnList(int first) {
    GuildListView* shown = view.Get();
    if (!shown) return;
    shown->UpdateList();
    // The jump to the top comes after the rows are updated; later pages keep the scroll position,
    // so the player goes on reading where they were.
    if (first == 0) shown->ResetPosition();
}

void GuildListMediator::OnGuildEnter() {
    if (mm) {
        // Both windows close before the service is asked to open its menu.
        mm->CloseMenu(GuildListView::kMenuId);
        mm->CloseMenu(GuildListView::kFoundMenu);
    }
    if (gwService) gwService->checkOpenMenu();
}

} // namespace Vek::Module::Guild
