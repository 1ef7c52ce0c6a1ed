/*
 * Forwards handle lookups and registrations to one shared provider, which Load replaces as a
 * whole.
 */
#include "player/props/PropStatic.h"

#include "player/props/PropProvider.h"

namespace Vek::Module::Props {

std::shared_ptr<IPropProvider> PropStatic::provider;

std::shared_ptr<Prop> PropStatic::ToProp(int handle) {
    return provider ? provider->GetProp(handle) : nullptr;
}

const PropNum* PropStatic::ToPropNum(int handle) { return provider ? provider->GetPropNum(handle) : nullptr; }

void PropStatic::Load(std::vector<Core::PB::Bytes> buckets) {
    if (buckets.empty()) {
        provider.reset();
        return;
    }
    // The table is filled before it becomes the provider. Attributes obtained earlier live on
    // through their shared pointers, but a PropNum pointer lasts no longer than its table.
    auto loaded = std::make_shared<PropProvider>();
    loaded->Deserialize(std::move(buckets));
    provider = std::move(loaded);
}

int PropStatic::Register(int id, float val, int match) {
    if (!provider) provider = std::make_shared<PropProvider>();
    return provider->RegProp(id, val, match);
}

} // namespace Vek::Module::Props
