#pragma once
// The text assets of the text table as the running client finds them: built-in
// resources as files of a folder ("<name>.txt" or the bare name), and the asset
// bundles' copies through a loader the application installs (the asset manager's
// asynchronous load). Without a loader the bundles answer "nothing" at once.

#include "ui/text/TextAssetSource.h"

#include <filesystem>
#include <functional>

namespace Vek::Utils {

class TextAssetFolder final : public ITextAssetSource {
public:
    using BundleLoader = std::function<void(std::string_view name, Answer answer)>;

    explicit TextAssetFolder(std::filesystem::path folder, BundleLoader bundles = {});

    std::optional<std::string> LoadBuiltIn(std::string_view name) override;
    void LoadFromBundles(std::string_view name, Answer answer) override;

private:
    std::filesystem::path folder_;
    BundleLoader bundles_;
};

} // namespace Vek::Utils
