/*
 * Picks an error state's text by a fixed id, by a marker found in the detail, or takes the detail
 * itself.
 */
#include "flow/ErrorCode.h"

namespace Vek::Core {

std::string ErrorCode::LoginError(std::string_view detail) const {
    return detail.find("Weixin NOT Installed") != std::string_view::npos ? Text(7) : std::string();
}

std::string ErrorCode::CodeError(std::string_view detail) const {
    return detail.empty() ? Text(6) : std::string(detail);
}

std::string ErrorCode::KickError(std::string_view) const { return Text(588); }

} // namespace Vek::Core
