#pragma once
// The base of the start parameters an effect's Start takes. It holds nothing: each kind of
// effect adds the units, the hit and the carrying buff it needs, and the dispatch fills them.

namespace Vek::Module::Battle {

class EffectParam {};

} // namespace Vek::Module::Battle
