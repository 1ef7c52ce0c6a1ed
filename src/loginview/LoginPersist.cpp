#include "loginview/LoginPersist.h"

#include "data/persist/PersistService.h"

namespace Vek::Core {

std::string LoginPersist::IsFirstInstall() const {
    // The shared text is stored as a line; the marker is the line without its end.
    std::string text = persist_.LoadSharedText(kFile).value_or("");
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

void LoginPersist::IsFirstInstall(const std::string& value) {
    if (!value.empty()) persist_.SaveSharedText(kFile, value);
}

} // namespace Vek::Core
