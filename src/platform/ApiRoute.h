#pragma once
// Which roots a web request of the account API goes to, and over which scheme.
// Requests that carry account secrets or tokens ("user/*") never go over plain HTTP
// to a host outside this machine: such a root is dropped, and a request left without
// a root is refused with an error instead of being sent.

#include "data/WWWex.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace Vek::Core {

class PathItem;

struct ApiRoute {
    std::string normroot;
    std::string haroot;
    bool httpnorm = false;
    bool httphaip = false;
};

// True for "127.0.0.1" and "localhost", with or without a port.
bool IsLoopbackRoot(const std::string& root);

// The roots of `entry` for a request; nothing (and `error` set) when no root may carry it.
std::optional<ApiRoute> RouteFor(const PathItem& entry, bool carriesSecrets, std::string& error);

// A web request to the roots of `route`.
std::shared_ptr<Utils::WWWex> BuildRequest(const ApiRoute& route, std::string path,
                                           Utils::WWWex::Validator validator,
                                           std::optional<Engine::HttpForm> form,
                                           std::shared_ptr<Utils::IWWWexReporter> reporter);

} // namespace Vek::Core
