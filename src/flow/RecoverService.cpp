/*
 * Tracks a resynchronisation with two bit masks, one for the requests started and one for the
 * answers received. Recover sends the requests and fills the first mask; packet callbacks set up
 * by Initialize feed OnReply, which fills the second and marks the run recovered when no started
 * bit is open. Initialize has to run first, or neither the time stamp request nor the replies are
 * connected.
 */
#include "flow/RecoverService.h"

#include "core/TimeSignal.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/C_Core_OnPause_0x12.h"
#include "proto/S_Cart_Info_0x1A0.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_PlayerLeave_0x487.h"
#include "proto/S_Item_Sync_0x3C.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Siege_CheckRes_0x931.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "proto/S_Siege_NewReport_0x929.h"
#include "proto/S_Siege_OfflineInviate_0x926.h"
#include "proto/S_Store_List_0x170.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"

namespace Vek::Core {

// Plugging in the same bit again replaces the earlier function, so a model is asked once per run.
// An empty function keeps its entry but is skipped.
void RecoverService::SetModel(int bit, std::function<bool()> resync) {
    for (auto& [modelBit, model] : models_) {
        if (modelBit == bit) {
            model = std::move(resync);
            return;
        }
    }
    models_.emplace_back(bit, std::move(resync));
}

void RecoverService::Recover() {
    complete = 0;
    all = 0;
    status = Recovering;
    if (requestTimeStamp) requestTimeStamp();
    // Awaited in every run, so recovery waits for the time stamp even if no model sends anything.
    all |= General;
    // The outer loop fixes the request order, whatever order the models were plugged in.
    for (const int bit : kModelOrder) {
        for (const auto& [modelBit, resync] : models_) {
            // A model that sends nothing must not set its bit, or the run would wait for a reply
            // that is not coming. If only Item and Mail send, all is 1 + 2 + 512 = 515.
            if (modelBit == bit && resync && resync()) all |= bit;
        }
    }
    TimeSignal::gameRecoverSignal.Dispatch();
}

void RecoverService::OnReply(int bit) {
    if (status == Recovering) complete |= bit;
    // With all at 515 and complete at 513, bit 2 is still open and the run goes on. Repeated
    // replies change nothing.
    if ((all & ~complete) == 0) status = Recovered;
}

namespace {

template <class M>
void Follow(PacketManager& packets, RecoverService& service, int bit) {
    // The callback holds the service by reference, so the service must outlive its registration.
    packets.AddCallback<M>(&service, [&service, bit](const M&) { service.OnReply(bit); });
}

} // namespace

void RecoverService::Inject(Engine::Injector& injector) {
    if (auto packets = injector.Get<PacketManager>()) Initialize(*packets);
}

void RecoverService::Initialize(PacketManager& packets) {
    requestTimeStamp = [&packets] {
        PB::C_Core_OnPause_0x12 resume;
        resume.pause = false;
        packets.Session().Proto(resume).Sys().Wait({0x11}).Exec();
    };
    Follow<PB::S_Core_TimeStamp_0x11>(packets, *this, General);
    Follow<PB::S_Item_Sync_0x3C>(packets, *this, Item);
    Follow<PB::S_Guild_Info_0x481>(packets, *this, Guild);
    Follow<PB::S_Guild_PlayerLeave_0x487>(packets, *this, Guild);
    Follow<PB::S_Cart_Info_0x1A0>(packets, *this, Cart);
    // Any one of these four replies settles the Siege bit.
    Follow<PB::S_Siege_EnterRes_0x920>(packets, *this, Siege);
    Follow<PB::S_Siege_OfflineInviate_0x926>(packets, *this, Siege);
    Follow<PB::S_Siege_NewReport_0x929>(packets, *this, Siege);
    Follow<PB::S_Siege_CheckRes_0x931>(packets, *this, Siege);
    Follow<PB::S_WonderActivity_InfoRes_0x940>(packets, *this, Activity);
    Follow<PB::S_Mail_List_0x200>(packets, *this, Mail);
    Follow<PB::S_Store_List_0x170>(packets, *this, Shop);
    Follow<PB::S_GuildWar_Status_0x851>(packets, *this, guildWar);
}

} // namespace Vek::Core
