#pragma once
// Where the text table and the language name come from: the application's built-in
// resources and the downloaded asset bundles. Kept behind an interface so that the
// table can be fed from any source (the asset services in the client, plain texts
// in tests).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Utils {

class ITextAssetSource {
public:
    using Answer = std::function<void(std::optional<std::string> text)>;

    virtual ~ITextAssetSource() = default;
    // The text of a built-in resource, or nothing when the application has none by that name.
    virtual std::optional<std::string> LoadBuiltIn(std::string_view name) = 0;
    // Asks the asset bundles for a text asset; the answer may come at once or on a later
    // frame, always on the main thread, and holds nothing when the bundles lack it.
    virtual void LoadFromBundles(std::string_view name, Answer answer) = 0;
};

} // namespace Vek::Utils
