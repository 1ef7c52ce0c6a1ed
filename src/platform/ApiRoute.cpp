/*
 * Chooses the roots a request may use and builds the request from them. RouteFor filters the main
 * and fallback roots in that order, and BuildRequest copies the result, with each root's scheme
 * flag, into the request.
 */
#include "platform/ApiRoute.h"

#include "platform/Channels.h"

#include <vector>

namespace Vek::Core {

bool IsLoopbackRoot(const std::string& root) {
    // "localhost:18080" is cut to "localhost". Without a colon rfind gives npos, so substr keeps
    // the whole text.
    std::string host = root.substr(0, root.rfind(':'));
    return host == "127.0.0.1" || host == "localhost";
}

std::optional<ApiRoute> RouteFor(const PathItem& entry, bool carriesSecrets, std::string& error) {
    struct Root {
        std::string host;
        bool plain;
    };
    std::vector<Root> usable;
    for (const Root& root : {Root{entry.apipath, !entry.apihttps}, Root{entry.apigf, !entry.apigfhttps}}) {
        if (root.host.empty()) continue;
        if (carriesSecrets && root.plain && !IsLoopbackRoot(root.host)) {
            // This text stays set even if the other root is usable, so success must be judged by
            // the returned value.
            error = "refusing to send account secrets over plain HTTP to " + root.host;
            continue;
        }
        usable.push_back(root);
    }
    if (usable.empty()) {
        // A refusal noted above is kept as the more exact reason, so error should come in empty.
        if (error.empty()) error = "no account web API root is configured";
        return std::nullopt;
    }
    // With one root left it serves as the fallback too.
    const Root& fallback = usable.size() > 1 ? usable[1] : usable[0];
    return ApiRoute{usable[0].host, fallback.host, usable[0].plain, fallback.plain};
}

std::shared_ptr<Utils::WWWex> BuildRequest(const ApiRoute& route, std::string path,
                                           Utils::WWWex::Validator validator,
                                           std::optional<Engine::HttpForm> form,
                                           std::shared_ptr<Utils::IWWWexReporter> reporter) {
    auto request = Utils::WWWex::Build(route.normroot, route.haroot, std::move(path), std::move(validator),
                                       std::move(form), std::move(reporter));
    request->httpnorm = route.httpnorm;
    request->httphaip = route.httphaip;
    return request;
}

} // namespace Vek::Core
