/*
 * Forwards each donation type the signal carries to the donation window's Donate, from
 * construction until the destructor removes the listener.
 */
#include "guild/view/GuildDonateMediator.h"

#include "guild/view/GuildDonateView.h"

namespace Vek::Module::Guild {

GuildDonateMediator::GuildDonateMediator(GuildDonateView& view,
                                         std::shared_ptr<GuildDonateSignal> donateSignal)
    : view(&view), donateSignal(std::move(donateSignal)) {
    if (this->donateSignal)
        donate_ = {this->donateSignal.get(), this->donateSignal->AddListener([this](int type) {
                       // The reference yields null once the window is gone, so a late signal does
                       // nothing.
                       if (GuildDonateView* shown = this->view.Get()) shown->Donate(type);
                   })};
}

GuildDonateMediator::~GuildDonateMediator() { donate_.Remove(); }

} // namespace Vek::Module::Guild
