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
    Found();
}

// Also reached before Awake: the list selects the cells it makes while the window is away.
const MailCell::Parts& MailCell::Found() {
    if (partsFound_) return parts_;
    partsFound_ = true;
    Engine::GameObject* self = GetGameObject();
    parts_.nameLabel = self->GetComponentAt<Engine::UILabel>(kNamePath);
    parts_.time = self->GetComponentAt<Engine::UILabel>(kTimePath);
    parts_.image = self->GetComponentAt<Engine::UISprite>(kImagePath);
    parts_.redSprite = self->FindChild(kRedPath);
    parts_.selectSprite = self->FindChild(kSelectPath);
    parts_.starSprite = self->FindChild(kStarPath);
    return parts_;
}

void MailCell::OnEnable() {
    _isOnEnable = true;
    if (data) Refresh();
}

void MailCell::Data(std::shared_ptr<MailData> record) {
    data = std::move(record);
    if (_isOnEnable && GetGameObject()->ActiveInHierarchy()) Refresh();
}

void MailCell::Show(bool shown) {
    shown_ = shown;
    Apply();
}

void MailCell::Clipped(bool clipped) {
    if (clipped_ == clipped) return;
    clipped_ = clipped;
    Apply();
}

// Nobody sees a cell the clip hides: its object waits inactive, and is enabled (and draws
// its mail) when the view comes over it.
void MailCell::Apply() { GetGameObject()->SetActive(shown_ && !clipped_); }

void MailCell::Refresh() {
    if (!data || !data->Config()) return;
    const MailConfig& row = *data->Config();
    const bool starred = data->isStarred;
    const Parts& part = Found();
    if (Engine::UILabel* name = part.nameLabel.Get())
        name->text(Coloured(starred ? starNameColorId : commonNameColorId, row.name()));
    if (Engine::UILabel* time = part.time.Get())
        time->text(Coloured(starred ? starTimeColorId : commonTimeColorId, data->RetainDay(now ? now() : 0)));
    ShowPart(part.starSprite, starred);
    if (Engine::UISprite* image = part.image.Get())
        image->spriteName = kImagePrefix + std::to_string(row.type());
}

void MailCell::Selected(bool value) {
    isSelected = value;
    const Parts& part = Found();
    // A starred mail never shows the marker; others do while unread or still holding items.
    ShowPart(part.redSprite, data && !data->isStarred && (data->HasItems() || !data->_isRead));
    ShowPart(part.selectSprite, value);
}

void MailCell::OnClick() {
    if (Click) Click(GetId());
}

void MailCell::PlayAnimation() {
    Show(true);
    // Out of view the cell takes its place at once: nobody sees it slide, and the clip may
    // take its object before the slide ends.
    if (inView && !inView()) return;
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 place = self->LocalPosition();
    self->SetLocalPosition({place.x + kSlideDistance, place.y, place.z});
    Engine::TweenPosition::Begin(self, kSlideSeconds, place);
}

std::int32_t MailCell::GetId() const { return data ? data->Key : -1; }

void MailCell::ShowPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* child = part.Get()) child->SetActive(shown);
}

} // namespace Vek::Core
