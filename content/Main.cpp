/*
 * Registers the main scene before the app takes control, and passes on a config file only when one
 * is named.
 */
#include "content/scene/MainScene.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "game/interface/MoravelApp.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, MainScene::Build);
    return engine::App::Run(argc, argv, [](const engine::CommandLine& commandLine) {
        if (!commandLine.configFile.empty()) MoravelApp::SetConfigFile(commandLine.configFile);
    });
}
