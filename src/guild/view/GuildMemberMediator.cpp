/*
 * Holds the model's three signals and passes each arrival on to the member window, looking the
 * window up again at that moment.
 */
#include "guild/view/GuildMemberMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildMemberView.h"

namespace Vek::Module::Guild {

GuildMemberMediator::GuildMemberMediator(GuildMemberView& view, GuildModel& model)
    : MemberView(&view),
      memSignal(model.memberSignal),
      applySignal(model.applySignal),
      recChange(model.recentSignal) {
    // A signal the model lacks leaves its subscription empty.
    if (recChange)
        recent_ = {
            recChange.get(),
            recChange->AddListener([this](std::shared_ptr<const Core::PB::S_Guild_Happenings_0x489> message) {
                if (GuildMemberView* shown = MemberView.Get(); shown && message)
                    shown->UpdateRecent(*message);
            })};
    if (memSignal)
        member_ = {memSignal.get(), memSignal->AddListener([this] {
                       if (GuildMemberView* shown = MemberView.Get()) {
                           // The list is refreshed first, then the tab and dot, which depend on
                           // the player's job.
                           shown->UpdateMember();
                           shown->UpdateView();
                       }
                   })};
    if (applySignal)
        apply_ = {applySignal.get(), applySignal->AddListener([this] {
                      if (GuildMemberView* shown = MemberView.Get()) shown->UpdateApply();
                  })};
}

GuildMemberMediator::~GuildMemberMediator() {
    // The listeners capture this object, so they must be gone before it is.
    recent_.Remove();
    member_.Remove();
    apply_.Remove();
}

} // namespace Vek::Module::Guild
