/*
 * Points the asset flow at the content server the server list announces. The wrapper made by
 * WithAnnouncedContentServer forwards each call to the port it wraps. Only PrepareAssets does
 * more: it sets the code language and then the content roots in the shared AssetBundlePath
 * settings, and only afterwards starts the inner fetch, which would otherwise start under the old
 * settings.
 */
#include "ContentServerRoot.h"

#include "data/AssetBundlePath.h"
#include "engine/log/EngineLog.h"
#include "flow/FlowPorts.h"
#include "platform/ApiRoute.h"
#include "platform/PlatformManager.h"
#include "ui/text/Localized.h"

namespace Vek::App {
namespace {

class AnnouncedContentServer final : public Core::IFlowAssets {
public:
    // The platform is held by reference, so it must outlive this port, while the wrapped port is
    // shared.
    AnnouncedContentServer(std::shared_ptr<Core::IFlowAssets> inner, const Core::PlatformManager& platform)
        : inner_(std::move(inner)), platform_(platform) {}

    int Status() const override { return inner_->Status(); }
    void PrepareAssets() override {
        ApplyCodeLanguage();
        // Read at each fetch, not at construction; with no server data yet, the roots stay as they
        // are.
        if (platform_.mServerData) ApplyContentServer(platform_.mServerData->addressVo.download);
        inner_->PrepareAssets();
    }
    bool ValidateAssets() override { return inner_->ValidateAssets(); }
    void SkipUpdateDownload() override { inner_->SkipUpdateDownload(); }
    void DownloadUpdates() override { inner_->DownloadUpdates(); }
    void CleanUp() override { inner_->CleanUp(); }
    void PlayGameMusic() override { inner_->PlayGameMusic(); }

private:
    std::shared_ptr<Core::IFlowAssets> inner_;
    const Core::PlatformManager& platform_;
};

} // namespace

bool ApplyContentServer(const std::string& download) {
    if (download.empty()) return false;
    const auto colon = download.rfind(':');
    const bool hasPort = colon != std::string::npos && colon + 1 < download.size() &&
                         download.find_first_not_of("0123456789", colon + 1) == std::string::npos;
    if (!hasPort || !Core::IsLoopbackRoot(download)) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "vek-client: the server list's content address \"" + download +
                                     "\" is not a loopback peer; not used");
        return false;
    }
    Core::ContentServerSettings& servers = Core::AssetBundlePath::Servers();
    servers.mainlandRoot = servers.regionalRoot = "http://" + download;
    return true;
}

void ApplyCodeLanguage() {
    Core::AssetBundlePath::Servers().codeLang =
        static_cast<int>(Utils::Localized::Instance().GetCodeLanguage());
}

std::shared_ptr<Core::IFlowAssets> WithAnnouncedContentServer(std::shared_ptr<Core::IFlowAssets> assets,
                                                              const Core::PlatformManager& platform) {
    return std::make_shared<AnnouncedContentServer>(std::move(assets), platform);
}

} // namespace Vek::App
