/*
 * Copies the texture's width and height to the image at every update, so a picture that arrives or
 * changes later needs no notice.
 */
#include "widgets/icons/ImageAutoSnap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Texture2D.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

void ImageAutoSnap::Start() { image = GetComponent<UIImage>(); }

void ImageAutoSnap::Update() {
    if (image && image->mainTexture)
        image->SetDimensions(image->mainTexture->width(), image->mainTexture->height());
}

} // namespace Vek::Module::CommonUI
