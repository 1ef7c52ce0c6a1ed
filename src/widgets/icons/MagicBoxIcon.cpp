#include "widgets/icons/MagicBoxIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "widgets/controls/MaskedHSLTexture.h"
#include "widgets/icons/BaseItemContent.h"

namespace Vek::Module::CommonUI {

void MagicBoxIcon::RemapReferences(const Engine::CloneMap& map) {
    for (auto*& t : contents) t = map.Map(t);
    label = map.Map(label);
    selected = map.Map(selected);
    attach = map.Map(attach);
    maskedTexture = map.Map(maskedTexture);
}

BaseItemContent* MagicBoxIcon::AlterContent(int style, std::shared_ptr<Item> item) {
    if (style < 0 || style >= int(contents.size())) style = 0;
    if (contents.empty() || contents[std::size_t(style)] == nullptr) return nullptr;
    auto* copy = Engine::Object::Instantiate(*contents[std::size_t(style)]->GetGameObject(),
                                             attach ? attach : GetGameObject());
    copy->SetActive(true);
    auto* content = copy->GetComponent<BaseItemContent>();
    if (content) content->Source(std::move(item));
    return content;
}

void MagicBoxIcon::Select() {
    if (mview) mview->clearSelected();
    if (maskedTexture) maskedTexture->ChangeColor({0.f, 0.f, 0.f, 0.5f});
    if (selected) selected->SetActive(true);
    if (mview) {
        mview->target(id);
        mview->UpdateButton();
    }
}

} // namespace Vek::Module::CommonUI
