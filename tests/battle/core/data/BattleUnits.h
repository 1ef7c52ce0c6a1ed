#pragma once
// Unit lists for the tests, written as the content compiler writes the shipped bundle:
// readable JSON sources compiled with the battle data's type codes.

#include "battle/core/data/TypeHelper.h"
#include "proto/Message.h"
#include "tools/contentc/ContentCompiler.h"
#include "tools/contentc/JsonToWire.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vek::Module::Battle::Testing {

inline Core::PB::Bytes CompileUnits(const nlohmann::json& source) {
    const TypeHelper& helper = TypeHelper::Shared();
    static const std::vector<const Core::PB::MessageDescriptor*> twins = TypeHelper::TwinClasses();
    Tools::Content::UnitClasses classes{
        .twins = twins,
        .codeOf = [&helper](std::string_view twin) { return helper.CodeOfTwin(twin); },
        .types = &helper.Types()};
    return Tools::Content::ContentCompiler::CompileUnits(source, classes, "test");
}

// A source file of the tree (content/battle, the fixtures), compiled.
inline Core::PB::Bytes CompileFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / relative);
    return CompileUnits(nlohmann::json::parse(in));
}

} // namespace Vek::Module::Battle::Testing
