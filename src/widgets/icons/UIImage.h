#pragma once
// A texture widget that shows an image asset by name. Only the latest requested name
// counts: answers for older requests are dropped, so a fast-scrolling list never
// shows a stale picture. Pictures load through LoadWidgetAsset.

#include "data/AssetLoadTypes.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/Hook.h"
#include "widgets/icons/ImageSizeConfig.h"

#include <functional>
#include <string>

namespace Vek::Module::CommonUI {

class UIImage : public Engine::CloneableComponent<UIImage, Engine::UITexture> {
public:
    UIImage() = default;
    UIImage(const UIImage& other);
    ~UIImage() override;

    std::string_view TypeName() const override { return "UIImage"; }

    // One-shot: called once when the requested picture is shown, then cleared.
    UI::Multicast<UIImage*> OnLoadFinish;
    // Called every time a new load starts.
    UI::Multicast<UIImage*> OnAssetsChange;

    std::string AssetName() const;
    void AssetName(const std::string& name);
    const std::string& LoadAssetName() const { return loadAssetName; }

    bool IsUnload() const { return isUnload; }
    void IsUnload(bool value) { isUnload = value; }
    bool IsMakePixelPerfect() const { return isMakePixelPerfect; }
    void IsMakePixelPerfect(bool value) { isMakePixelPerfect = value; }
    bool IsResourceAsync() const { return isResourceAsync; }
    void IsResourceAsync(bool value) { isResourceAsync = value; }

    void LoadImage(const std::string& name, bool pixelPerfect, bool async,
                   std::function<void(UIImage*)> callback);
    // Sizes the widget from the image-size table's row of the shown picture, else from
    // the texture's own pixel size.
    void MakePixelPerfect();
    // The image-size table of the configuration manager's shared instance; none (and a
    // warning) without the manager or the table.
    ImageSizeTablePtr ImageSizeConfigSet() const;
    void UnLoadImage();
    void Clean();

protected:
    void OnDestroy() override;

private:
    void OnComplete(const std::string& name, const Engine::AssetPtr& object);
    void FinishLoad();

    std::string loadAssetName;
    bool isUnload = true;
    bool isMakePixelPerfect = false;
    bool isResourceAsync = false;
};

// Registers the image for window templates as a texture widget, so a template gives it a
// texture widget's size, depth and colour.
void RegisterImageTemplate();

} // namespace Vek::Module::CommonUI
