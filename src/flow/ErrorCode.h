#pragma once
// The error states' texts, from the text table by id.

#include <functional>
#include <string>
#include <string_view>
#include "core/Hook.h"

namespace Vek::Core {

class ErrorCode {
public:
    // The channel id that error reports carry; the platform manager sets it when the
    // SDK has started and when the channel is switched.
    std::string platform;

    // Text-table lookup by id; set by the text table once it is loaded. Without
    // one every text is empty.
    Core::Hook<std::string(int textId)> textOf{"ErrorCode.textOf"};

    std::string InitError() const { return Text(5); }
    std::string ServerListError() const { return Text(6); }
    std::string AssetError() const { return Text(6); }
    // Only a missing WeChat has a text; other platform-login failures show none.
    std::string LoginError(std::string_view detail) const;
    std::string CodeError(std::string_view detail) const;
    std::string KickError(std::string_view detail) const;

private:
    std::string Text(int textId) const { return textOf ? textOf(textId) : std::string(); }
};

} // namespace Vek::Core
