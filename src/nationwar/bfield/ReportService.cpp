/*
 * Receives the battlefield news packets, shows each as a system message and queues it for the
 * ticker. Between Initialize and Cleanup the instance is reachable through Running, which
 * otherwise returns null.
 */
#include "nationwar/bfield/ReportService.h"

#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/S_BField_News_0x88F.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Battle {
namespace {

ReportService*& RunningSlot() {
    static ReportService* running = nullptr;
    return running;
}

} // namespace

ReportService* ReportService::Running() { return RunningSlot(); }

void ReportService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
}

void ReportService::Initialize() {
    if (packetManager)
        packetManager->AddCallback<Core::PB::S_BField_News_0x88F>(
            this, [this](const Core::PB::S_BField_News_0x88F& message) { sbFieldNews(message); });
    RunningSlot() = this;
    status_ = Core::InitState::Inited;
}

void ReportService::Cleanup() {
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_BField_News_0x88F>(this);
    // Emptied only if it still holds this instance, so a service initialised later stays
    // reachable.
    if (RunningSlot() == this) RunningSlot() = nullptr;
    status_ = Core::InitState::None;
}

void ReportService::sbFieldNews(const Core::PB::S_BField_News_0x88F& message) {
    // Server type 14 becomes 1949 + 14 = 1963, the ticker's three-line news.
    BattlefieldNews news{message.type + kFirstNewsMessage, message.sParams, message.iParams};
    if (showSysmsg)
        showSysmsg(news.type, news.iParams, news.sParams);
    else
        Sysmsg::SysmsgManager::Execute(news.type, news.iParams, news.sParams);
    while (pendingNews.size() >= kKept) pendingNews.pop_front();
    // Moved only after the showing above has read it, and queued before the signal below so that
    // listeners find it.
    pendingNews.push_back(std::move(news));
    if (!newMessagAdd.Empty()) newMessagAdd();
}

} // namespace Vek::Module::Battle
