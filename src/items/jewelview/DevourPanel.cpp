/*
 * Shows one jewel and redraws itself whenever that jewel reports a change. Source swaps the
 * subscription along with the jewel, and Refresh rebuilds all the texts from the current state, so
 * it can be called at any time.
 */
#include "items/jewelview/DevourPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/JewelDevourView.h"
#include "player/props/Prop.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {
namespace {

constexpr const char* kParts[] = {"Icon",        "Name",     "Attr",         "Level",     "rightLabel1",
                                  "rightLabel2", "Progress", "ProgressText", "BtnDevour", "BtnBatch",
                                  "BtnDisarm",   "Grid",     "TitleBg"};

// A path without a label is passed over, so a layout may lack some of the parts.
void SetPanelText(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void ShowPanelPart(Engine::GameObject* root, const char* path, bool shown) {
    if (Engine::GameObject* child = root->FindChild(path)) child->SetActive(shown);
}

} // namespace

DevourPanel::~DevourPanel() = default;

void DevourPanel::OnDestroy() {
    // The jewel is shared and may outlive the panel; its handler holds `this` and would call into
    // a destroyed panel if it stayed registered.
    Leave();
    Component::OnDestroy();
}

void DevourPanel::Leave() {
    if (source_ && changeId_) source_->OnItemChange.Remove(changeId_);
    // An id of 0 means no subscription, which makes a second call harmless.
    changeId_ = 0;
}

void DevourPanel::Source(std::shared_ptr<JewelItem> jewel) {
    // Has to run before source_ is replaced, because the handler must be removed from the old
    // jewel.
    Leave();
    source_ = std::move(jewel);
    if (source_) changeId_ = source_->OnItemChange.Add([this] { Refresh(); });
    fodder.clear();
    Refresh();
}

std::string DevourPanel::AttributeText(JewelItem& jewel) {
    std::string text;
    if (const auto* props = jewel.BaseProp())
        for (const auto& prop : *props) {
            if (!prop) continue;
            // The break goes in front of every line but the first, so the text doesn't end in an
            // empty line.
            if (!text.empty()) text += "\n";
            text +=
                "[D7BD70]" + prop->Name() + "[-]" + "[47AF2F]" + Props::PlusValue(prop->ValueStr()) + "[-]";
        }
    return text;
}

void DevourPanel::Refresh() {
    Engine::GameObject* self = GetGameObject();
    // Switches all parts on or off together; the two growth labels are corrected at the end, so
    // that step has to stay after this one.
    for (const char* part : kParts) ShowPanelPart(self, part, source_ != nullptr);
    if (!source_) return;
    if (auto* icon = self->GetComponentAt<CommonUI::ItemIcon>("Icon")) icon->MItem(source_);
    SetPanelText(self, "Name", source_->HtmlName());
    SetPanelText(self, "Attr", AttributeText(*source_));
    SetPanelText(self, "Level",
                 Utils::Localized::Instance().Replace(kLevelText) + std::to_string(source_->Level()) + "[-]");
    // With a table of 20 entries a jewel at level 19 still grows and one at level 20 doesn't.
    const bool grows = source_->Level() < static_cast<int>(JewelDevourView::ExpTable().size());
    ShowPanelPart(self, "rightLabel1", grows);
    ShowPanelPart(self, "rightLabel2", grows);
}

} // namespace Vek::Module::Inventory
