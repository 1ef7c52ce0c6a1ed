#pragma once
// The development peers announce their content server in the server list
// (`addressVo.download`, "127.0.0.1:<port>"). Before the asset list is fetched, the
// client takes that address as its content root, but only for a loopback host: a
// server list must not send the client to fetch its content from anywhere else, so
// any other address leaves the built-in content roots in place.

#include <memory>
#include <string>

namespace Vek::Core {
class IFlowAssets;
class PlatformManager;
} // namespace Vek::Core

namespace Vek::App {

// Sets the content roots from the server list's download address; true when it did.
bool ApplyContentServer(const std::string& download);

// Takes the installation's code language (the text table's "codeLang") as the one that
// picks the content server's path layout.
void ApplyCodeLanguage();

// The flow's asset port, applying the code language and the announced content server before
// each asset-list fetch.
std::shared_ptr<Core::IFlowAssets> WithAnnouncedContentServer(std::shared_ptr<Core::IFlowAssets> assets,
                                                              const Core::PlatformManager& platform);

} // namespace Vek::App
