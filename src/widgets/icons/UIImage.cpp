/*
 * Loads a picture by name into a texture widget and tells the waiting listeners once it is in
 * place. LoadImage sets the options and the listener and hands over to the AssetName setter, which
 * notes the requested name and starts the request. OnComplete takes only the answer that matches
 * that name, then sizes the widget if asked and ends in FinishLoad.
 */
#include "widgets/icons/UIImage.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/ui/TextureAsset.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::CommonUI {

// A copy is a fresh widget of the template: no pending request, no listeners.
UIImage::UIImage(const UIImage& other)
    : CloneableComponent(other),
      isUnload(other.isUnload),
      isMakePixelPerfect(other.isMakePixelPerfect),
      isResourceAsync(other.isResourceAsync) {}

UIImage::~UIImage() = default;

std::string UIImage::AssetName() const { return mainTexture ? mainTexture->name : std::string(); }

void UIImage::AssetName(const std::string& name) {
    // The texture test matters: a name that is still loading, or whose picture was unloaded, is
    // requested again.
    if (name.empty() || (mainTexture && loadAssetName == name)) {
        FinishLoad();
        return;
    }
    mainTexture.reset();
    // Noted before the request goes out, because OnComplete compares each answer with it, even one
    // that arrives within the call.
    loadAssetName = name;
    Engine::Ref<UIImage> self(this);
    auto callback = [self](const std::string& loaded, Engine::AssetPtr object) {
        if (UIImage* image = self.Get()) image->OnComplete(loaded, object);
    };
    LoadWidgetAsset(name, isResourceAsync, std::move(callback));
    OnAssetsChange(this);
}

void UIImage::OnComplete(const std::string& name, const Engine::AssetPtr& object) {
    // A dropped answer calls no listener; they stay queued until a load finishes.
    if (IsDestroying() || name != loadAssetName || object == nullptr) return;
    const auto* picture = dynamic_cast<const Engine::TextureAsset*>(object.get());
    if (picture == nullptr || picture->texture() == nullptr) return;
    mainTexture = picture->texture();
    // MakePixelPerfect looks up the size row by the texture's name, so a nameless texture must get
    // one first.
    if (mainTexture->name.empty()) mainTexture->name = name;
    if (isMakePixelPerfect) MakePixelPerfect();
    FinishLoad();
}

void UIImage::FinishLoad() {
    if (OnLoadFinish.Empty()) return;
    // Clear before calling: a callback may start the next load and add its own.
    auto callbacks = std::move(OnLoadFinish);
    OnLoadFinish.Clear();
    callbacks(this);
}

void UIImage::LoadImage(const std::string& name, bool pixelPerfect, bool async,
                        std::function<void(UIImage*)> callback) {
    // Without a texture the setter cannot take its shortcut for a picture already shown, so the
    // same name loads again under the new options.
    mainTexture.reset();
    isMakePixelPerfect = pixelPerfect;
    isResourceAsync = async;
    // Added before the load starts, since an empty name finishes inside the AssetName call.
    if (callback) OnLoadFinish.Add(std::move(callback));
    AssetName(name);
}

ImageSizeTablePtr UIImage::ImageSizeConfigSet() const {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    ImageSizeTablePtr table = configs ? configs->GetConfig<std::string, ImageSizeConfig>() : nullptr;
    if (table == nullptr) Core::Debugger::LogWarning("UIImage ImageSizeConfigSet is NULL");
    return table;
}

void UIImage::MakePixelPerfect() {
    if (!mainTexture) return;
    if (const ImageSizeTablePtr table = ImageSizeConfigSet()) {
        if (const ImageSizeConfig* row = (*table)[mainTexture->name]) {
            SetDimensions(row->width(), row->height());
            return;
        }
    }
    UITexture::MakePixelPerfect();
}

void UIImage::UnLoadImage() { mainTexture.reset(); }

void UIImage::Clean() {
    if (isUnload) UnLoadImage();
}

void UIImage::OnDestroy() { Clean(); }

void RegisterImageTemplate() {
    UI::RegisterTemplateComponentExtending<UIImage>("Vek.Module.CommonUI.UIImage", "UITexture");
}

} // namespace Vek::Module::CommonUI
