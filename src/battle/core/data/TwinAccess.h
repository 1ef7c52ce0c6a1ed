#pragma once
// Reads and writes one field of a data twin through its field table, so that one
// converter serves every record class: the twin classes are generated holders whose
// storage sits at the offsets their descriptors name.

#include "proto/Message.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Core::PB {
struct FieldDescriptor;
}

namespace Vek::Module::Battle::TwinAccess {

namespace PB = Core::PB;

// Single scalars and text; setting marks an optional field present.
void SetInt(PB::Message& twin, const PB::FieldDescriptor& field, std::int64_t value);
void SetReal(PB::Message& twin, const PB::FieldDescriptor& field, double value);
void SetText(PB::Message& twin, const PB::FieldDescriptor& field, std::string value);
std::int64_t GetInt(const PB::Message& twin, const PB::FieldDescriptor& field);
double GetReal(const PB::Message& twin, const PB::FieldDescriptor& field);
std::string GetText(const PB::Message& twin, const PB::FieldDescriptor& field);
// Whether a single field was written (an absent one leaves the record's default).
bool Has(const PB::Message& twin, const PB::FieldDescriptor& field);

// Repeated integer fields.
void SetInts(PB::Message& twin, const PB::FieldDescriptor& field, const std::vector<std::int64_t>& values);
std::vector<std::int64_t> GetInts(const PB::Message& twin, const PB::FieldDescriptor& field);
// Repeated float or double fields.
void SetReals(PB::Message& twin, const PB::FieldDescriptor& field, const std::vector<double>& values);
std::vector<double> GetReals(const PB::Message& twin, const PB::FieldDescriptor& field);

// Nested twins: the single one (made on demand, or null when absent) and lists.
PB::Message& MakeNested(PB::Message& twin, const PB::FieldDescriptor& field);
const PB::Message* GetNested(const PB::Message& twin, const PB::FieldDescriptor& field);
PB::Message& AppendNested(PB::Message& twin, const PB::FieldDescriptor& field);
std::size_t NestedCount(const PB::Message& twin, const PB::FieldDescriptor& field);
const PB::Message& NestedAt(const PB::Message& twin, const PB::FieldDescriptor& field, std::size_t index);

} // namespace Vek::Module::Battle::TwinAccess
