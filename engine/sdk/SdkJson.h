#pragma once
// JSON payloads of the SDK listener messages, read into text maps in member order.

#include "engine/sdk/PubCallback.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {

// An object whose values are all texts or null (null gives an empty text); nothing
// for any other shape.
std::optional<TextMap> ReadTextObject(const std::string& json);
// An array of such objects.
std::optional<std::vector<TextMap>> ReadTextObjectArray(const std::string& json);

} // namespace Vek::Engine
