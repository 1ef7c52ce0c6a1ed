/*
 * Fills a chooser cell with a copy of the content template for an icon style and turns the cell's
 * highlight on and off. Selecting reports the cell's id to the chooser window, which is then asked
 * to update its button; a cell without a window only changes its own look.
 */
#include "widgets/icons/MagicBoxIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/MaskedHSLTexture.h"
#include "widgets/icons/BaseItemContent.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::CommonUI {

void MagicBoxIcon::RemapReferences(const Engine::CloneMap& map) {
    for (auto*& t : contents) t = map.Map(t);
    label = map.Map(label);
    selected = map.Map(selected);
    attach = map.Map(attach);
    maskedTexture = map.Map(maskedTexture);
}

BaseItemContent* MagicBoxIcon::AlterContent(int style, std::shared_ptr<Item> item) {
    // A cell whose template names no content parts draws with the item icons' shared ones.
    if (contents.empty()) contents = ItemIcon::SharedContents();
    // With three templates, styles -1 and 3 both fall back to 0. The result is null when the
    // chosen slot holds no template.
    if (style < 0 || style >= int(contents.size())) style = 0;
    if (contents.empty() || contents[std::size_t(style)] == nullptr) return nullptr;
    auto* copy = Engine::Object::Instantiate(*contents[std::size_t(style)]->GetGameObject(),
                                             attach ? attach : GetGameObject());
    copy->SetActive(true);
    auto* content = copy->GetComponent<BaseItemContent>();
    if (!content) return nullptr;
    // Drawn over the cell's own widget and at its size.
    if (const auto* cell = GetGameObject()->GetComponent<Engine::UIWidget>()) {
        content->Resize(cell->width(), cell->height());
        content->UpdateDepth(cell->depth());
    }
    content->Source(std::move(item));
    return content;
}

void MagicBoxIcon::Unselect() {
    if (maskedTexture) maskedTexture->ChangeColor(Engine::Color::Clear());
    if (selected) selected->SetActive(false);
}

void MagicBoxIcon::Select() {
    // Clearing comes before the highlight below; done afterwards, a window that unselects its
    // cells would also wipe the mark of this one.
    if (mview) mview->clearSelected();
    if (maskedTexture) maskedTexture->ChangeColor({0.f, 0.f, 0.f, 0.5f});
    if (selected) selected->SetActive(true);
    if (mview) {
        mview->target(id);
        mview->UpdateButton();
    }
}

} // namespace Vek::Module::CommonUI
