#include "social/mail/MailCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "social/MailData.h"
#include "ui/text/ColorPalette.h"

#include <string>

namespace Vek::Core {
namespace {

std::string Coloured(int colorId, const std::string& text) {
    const auto& palette = Utils::ColorPalette::COLOR_BY_ID_String;
    if (colorId < 0 || static_cast<std::size_t>(colorId) >= palette.size()) return text;
    return "[" + std::string(palette[static_cast<std::size_t>(colorId)]) + "]" + text + "[-]";
}

} // namespace

MailCell::MailCell() = default;
MailCell::MailCell(const MailCell& other)
    : CloneableComponent(other),
      commonNameColorId(other.commonNameColorId),
      commonTimeColorId(other.commonTimeColorId),
      starNameColorId(other.starNameColorId),
      starTimeColorId(other.starTimeColorId) {}
MailCell::~MailCell() = default;

void MailCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void MailCell::OnEnable() {
    _isOnEnable = true;
    if (data) Refresh();
}

void MailCell::Data(std::shared_ptr<MailData> record) {
    data = std::move(record);
    if (_isOnEnable && GetGameObject()->ActiveInHierarchy()) Refresh();
}

void MailCell::Refresh() {
    if (!data || !data->Config()) return;
    const MailConfig& row = *data->Config();
    const bool starred = data->isStarred;
    if (auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>(kNamePath))
        name->text(Coloured(starred ? starNameColorId : commonNameColorId, row.name()));
    if (auto* time = GetGameObject()->GetComponentAt<Engine::UILabel>(kTimePath))
        time->text(Coloured(starred ? starTimeColorId : commonTimeColorId, data->RetainDay(now ? now() : 0)));
    Show(kStarPath, starred);
    if (auto* image = GetGameObject()->GetComponentAt<Engine::UISprite>(kImagePath))
        image->spriteName = kImagePrefix + std::to_string(row.type());
}

void MailCell::Selected(bool value) {
    isSelected = value;
    // A starred mail never shows the marker; others do while unread or still holding items.
    Show(kRedPath, data && !data->isStarred && (data->HasItems() || !data->_isRead));
    Show(kSelectPath, value);
}

void MailCell::OnClick() {
    if (Click) Click(GetId());
}

void MailCell::PlayAnimation() {
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 place = self->LocalPosition();
    self->SetActive(true);
    self->SetLocalPosition({place.x + kSlideDistance, place.y, place.z});
    Engine::TweenPosition::Begin(self, kSlideSeconds, place);
}

std::int32_t MailCell::GetId() const { return data ? data->Key : -1; }

void MailCell::Show(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

} // namespace Vek::Core
