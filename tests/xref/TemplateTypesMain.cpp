// Prints, one a line, the full class name of every game component the client's window
// templates can name: the client's root is built as the program builds it (in a scratch
// save folder, no frame run), which registers every library's template components.

#include "ClientRoot.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Scene.h"
#include "ui/template/TemplateComponents.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <system_error>

int main() {
    namespace fs = std::filesystem;
    Vek::Engine::EngineLog::SetConsoleEnabled(false);
    std::error_code error;
    const fs::path save =
        fs::temp_directory_path(error) / ("vek-template-types-" + std::to_string(::getpid()));
    Vek::Engine::TypeRegistry registry;
    Vek::App::ClientRoot::RegisterInjectables(registry);
    {
        Vek::Engine::Scene scene;
        Vek::App::ClientRoot root(registry,
                                  {.dataFolder = VEK_BINARY_DIR "/content", .persistentFolder = save});
        for (const std::string& name : Vek::Module::UI::TemplateComponentNames())
            std::printf("%s\n", name.c_str());
        root.Detach();
    }
    fs::remove_all(save, error);
    return 0;
}
