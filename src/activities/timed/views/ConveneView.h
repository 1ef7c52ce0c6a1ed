#pragma once
// The invite body (body kind 17): the player's own code ("CodeLabel") and invite link
// ("WebsiteLabel") with their copy buttons, an input ("Input") and button ("Sure") for a
// friend's code, the description and dates, and the invitation rewards as cells under
// "Grid" (from the hidden "RowTemplate").

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

class OpenActItem;

// The invite link: the pattern's "{0}" holds the code, escaped for an address.
std::string InviteLink(const std::string& pattern, const std::string& code);

class ConveneView : public Engine::CloneableComponent<ConveneView> {
public:
    static constexpr int kInviteType = 0;
    static constexpr float kRowX = -156.f, kRowStep = 140.f;

    std::string codeStr, websiteStr;

    void setData(OpenActPtr act, bool isCreate);
    void codeInfo(const std::string& code);
    void OnClickSure();
    void OnClickCopyWebsite();
    void OnClickCopyCode();
    std::string_view TypeName() const override { return "ConveneView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    OpenActPtr actVO_;
    std::vector<OpenActItem*> rows_;
    std::optional<Engine::ListenerId> codeListener_;
};

} // namespace Vek::Module::Activity
