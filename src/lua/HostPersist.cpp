/*
 * Checks a script's file name, then stores or reads one string through the persist service. Both
 * operations run the same path check before they look at the service or the login, so a bad name
 * is logged even when nothing could be stored. Failures end in a warning or an empty result.
 */
#include "lua/HostPersist.h"

#include "core/Debugger.h"
#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::HostPersist {
namespace {

bool Refused(std::string_view path, const char* operation) {
    if (IsPlayerFilePath(path)) return false;
    Core::Debugger::LogWarning(std::string(operation) + ": the path \"" + std::string(path) +
                               "\" leaves the player's folder; refused");
    return true;
}

} // namespace

bool IsPlayerFilePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::size_t begin = 0;
    // The "<=" gives a path ending in "/" one more round: "a/" yields "a" and then an empty part,
    // which is refused. After the last part, begin is size + 1 and the loop ends.
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

void SavePersist(Core::PersistService* persist, std::string_view path, const std::string& obj) {
    if (Refused(path, "SavePersist") || !persist || !persist->UserPath()) return;
    try {
        persist->Save(path, nlohmann::json(obj));
    } catch (const nlohmann::json::exception& error) {
        // A text that is no UTF-8 has no JSON form.
        Core::Debugger::LogWarning("SavePersist " + std::string(path) + ": " + error.what());
    }
}

std::optional<std::string> LoadPersist(Core::PersistService* persist, std::string_view path) {
    if (Refused(path, "LoadPersist") || !persist || !persist->UserPath()) return std::nullopt;
    const std::optional<nlohmann::json> value = persist->Load(path);
    // A file may hold other JSON than a string; get would throw on it, so the type is checked
    // first.
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

} // namespace Vek::Module::HostPersist
