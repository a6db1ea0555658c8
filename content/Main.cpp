#include "engine/app/App.h"
#include "engine/core/Scene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, [] {});
    return engine::App::Run(argc, argv);
}
