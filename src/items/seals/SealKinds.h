#pragma once
// Plugs the seal kind (rough kind 13) into the item factory: the four seal tables,
// the branch-0 recipe row, and the re-pointing of an awakened seal.

namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Seal {

void PlugSealKind(Inventory::ItemFactory& factory);

} // namespace Vek::Module::Seal
