#pragma once
// Greying of widgets: texture widgets swap to the grey shader, sprites move to a grey
// copy of their atlas (made once per atlas and shared). A grey-assist component on an
// object tells the greying to run again when the object's content was rebuilt.

#include "engine/scene/Component.h"
#include "engine/ui/UIAtlas.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Utils {

class GrayAssist : public Engine::CloneableComponent<GrayAssist> {
public:
    // Adds the owner's callback once (an earlier one of the same owner is replaced).
    void AddChangeProc(const void* owner, std::function<void()> callback);
    void RemoveChangeProc(const void* owner);
    // The content was rebuilt: runs every callback.
    void ComposeChange();
    std::size_t Count() const { return OnComposeChange.size(); }
    std::string_view TypeName() const override { return "GrayAssist"; }

private:
    std::vector<std::pair<const void*, std::function<void()>>> OnComposeChange;
};

class GrayScale : public Engine::CloneableComponent<GrayScale> {
public:
    static constexpr const char* kGrayShader = "Unlit/Transparent Grayscale";
    static constexpr const char* kColoredShader = "Unlit/Transparent Colored";
    static constexpr const char* kGraySuffix = "_gray";

    // Source atlases under their own names and their grey copies under name + "_gray",
    // for the whole run.
    static std::map<std::string, Engine::AtlasPtr>& grayAtlas();
    static void ChangeGrayScale(Engine::UIWidget* widget, bool grey);

    void SetGrayScale(bool grey);
    void SetGrayScaleRecursive(bool grey);
    void OnChangeRecusive();
    void OnChangeSingle();
    bool IsGray() const { return grey_; }
    std::string_view TypeName() const override { return "GrayScale"; }

protected:
    void OnDestroy() override;

private:
    bool grey_ = false;
};

} // namespace Vek::Utils
