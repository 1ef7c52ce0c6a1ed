/*
 * Shows the player's invite code and link, takes a friend's code, and lists the invitation
 * rewards. setData subscribes to the code signal, asks the model for the code, then draws rows and
 * labels with what is known so far. The answer arrives later through codeInfo, which stores the
 * code and the link built from it; the copy buttons hand out those stored strings, so they match
 * the labels.
 */
#include "activities/timed/views/ConveneView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/OpenActItem.h"
#include "activities/timed/views/OpenActListView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Activity {

std::string InviteLink(const std::string& pattern, const std::string& code) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Percent-encodes each byte outside the unreserved set: '+' is 0x2B, so "A+1" becomes "A%2B1".
    // The unsigned type matters, as a negative char would be invalid for isalnum and would index
    // kHex out of range.
    for (const unsigned char c : code) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    std::string link = pattern;
    // Only the first "{0}" is filled; a pattern without one comes back unchanged.
    if (const std::size_t at = link.find("{0}"); at != std::string::npos) link.replace(at, 3, escaped);
    return link;
}

void ConveneView::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "Sure", [this] { OnClickSure(); }, this, "OnClickSure");
    RowView::OnClick(
        self, "CopyWebsite", [this] { OnClickCopyWebsite(); }, this, "OnClickCopyWebsite");
    RowView::OnClick(
        self, "CopyCode", [this] { OnClickCopyCode(); }, this, "OnClickCopyCode");
}

void ConveneView::OnDestroy() {
    if (codeListener_) OpenActSignal::codeSignal.RemoveListener(*codeListener_);
    codeListener_.reset();
}

void ConveneView::setData(OpenActPtr act, bool isCreate) {
    OpenActModel* model = OpenActModel::instance;
    if (!act || !model) return;
    // Subscribing comes before the request, so even an immediate answer is heard. The guard stops
    // repeated setData calls from adding listeners.
    if (!codeListener_)
        codeListener_ = OpenActSignal::codeSignal.AddListener([this](std::string code) { codeInfo(code); });
    model->SendCodeInfo(kInviteType);
    actVO_ = std::move(act);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* grid = RowView::Find(self, "Grid");
    Engine::GameObject* row = RowView::Find(self, "RowTemplate");
    if (isCreate && grid && row) {
        for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
        // The row pointers refer to the children just destroyed, so they must be dropped before
        // new ones are stored.
        rows_.clear();
        for (std::size_t i = 0; i < actVO_->cellList.size(); ++i) {
            // Cells without a config get no row, yet names and positions follow the cell index: if
            // cell 1 of three is skipped, the rows are "0" at y 0 and "2" at y -280.
            if (!actVO_->cellList[i]->configVO) continue;
            Engine::GameObject* copy = Engine::Object::Instantiate(*row, grid);
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            copy->SetLocalPosition({kRowX, -kRowStep * static_cast<float>(i), 0.f});
            auto* item = copy->GetComponent<OpenActItem>();
            rows_.push_back(item ? item : copy->AddComponent<ConveneCell>());
        }
    }
    // Counts rows rather than cells, so the skipping matches the creation loop: in that example
    // cell 2 goes to rows_[1]. Cells beyond the rows built are left out.
    std::size_t shown = 0;
    for (const OpenActCellPtr& cell : actVO_->cellList) {
        if (!cell->configVO || shown >= rows_.size()) continue;
        rows_[shown]->cellVO = cell;
        rows_[shown++]->setData(cell->configVO, cell->state);
    }
    const Utils::Localized& texts = Utils::Localized::Instance();
    const OpenActCellPtr first = actVO_->cellList.empty() ? nullptr : actVO_->cellList.front();
    RowView::SetText(self, "DescLabel",
                     first && first->configVO ? first->configVO->text_content : std::string());
    RowView::SetText(self, "TimeLabel",
                     ActDateRange(actVO_->startTime, actVO_->endTime, texts.Replace(kDatePattern),
                                  texts.Replace(kDateJoin)));
    // Redraws the last known code, or the model's own while codeStr is still empty.
    codeInfo(codeStr);
}

void ConveneView::codeInfo(const std::string& code) {
    const OpenActModel* model = OpenActModel::instance;
    // The argument can be codeStr itself, as in setData, so it is not read again after this
    // assignment.
    codeStr = code.empty() && model ? model->InviteCode() : code;
    const OpenActConfigManager* configs = OpenActConfigManager::instance;
    websiteStr = InviteLink(configs ? configs->InviteWebsite() : std::string(), codeStr);
    RowView::SetText(GetGameObject(), "CodeLabel", codeStr);
    RowView::SetText(GetGameObject(), "WebsiteLabel", websiteStr);
}

void ConveneView::OnClickSure() {
    Engine::GameObject* input = RowView::Find(GetGameObject(), "Input");
    auto* field = input ? input->GetComponent<Engine::UIInput>() : nullptr;
    if (!field || field->value().empty() || !OpenActModel::instance) return;
    OpenActModel::instance->SendCodeUse(kInviteType, field->value());
    // Cleared only after the send has read it; another click then does nothing until a new code is
    // typed.
    field->value("");
}

void ConveneView::OnClickCopyWebsite() {
    if (OpenActModel::instance) OpenActModel::instance->ports.copyText(websiteStr);
}

void ConveneView::OnClickCopyCode() {
    if (OpenActModel::instance) OpenActModel::instance->ports.copyText(codeStr);
}

} // namespace Vek::Module::Activity
