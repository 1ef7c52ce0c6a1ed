#pragma once
// The scripts' per-player files: one text each, kept as a JSON string value in the
// signed-in player's folder. A script names the file; a name that is absolute or walks
// up ("..") is refused with a warning, so a script never reaches outside that folder.

#include <optional>
#include <string>
#include <string_view>

namespace Vek::Core {
class PersistService;
}

namespace Vek::Module::HostPersist {

// A relative path of plain parts: not empty, no root or drive, no "." or ".." part,
// no backslash (read as a separator on some devices) and no NUL.
bool IsPlayerFilePath(std::string_view path);

// Nothing happens before login, for a refused path or without the service.
void SavePersist(Core::PersistService* persist, std::string_view path, const std::string& obj);
// Nothing before login, for a refused path, a missing file or one that holds no string.
std::optional<std::string> LoadPersist(Core::PersistService* persist, std::string_view path);

} // namespace Vek::Module::HostPersist
