#include "engine/app/ImGuiLayer.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/log/Format.h"

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kDefaultFontPixels = 13; // ImGui's built-in font, which the style is sized for

// Latin, Greek, Cyrillic and punctuation: what DejaVu Sans covers and log lines are likely to hold.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};

// Readable on a phone-sized portrait window: 20 points on a 960-point-tall one.
float FontSizeFor(float windowHeight) { return std::clamp(windowHeight / 48.0f, 14.0f, 48.0f); }

int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(SDL_Window* window, SDL_GLContext context, std::string& error) {
    if (live_) {
        error = "an ImGui layer is already live";
        return nullptr;
    }
    if (!window || !context) {
        error = "no window or GL context";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
    live_ = true;
    layer->window_ = window;
    layer->context_ = context;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini next to wherever the game was started; the game owns its cursor.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    layer->platformStarted_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
    if (!layer->platformStarted_) {
        error = "ImGui's SDL backend did not start";
        return nullptr;
    }
    layer->rendererStarted_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!layer->rendererStarted_) {
        error = "ImGui's OpenGL 3 backend did not start";
        return nullptr;
    }
    if (!layer->LoadFont(error)) return nullptr;
    return layer;
}

ImGuiLayer::~ImGuiLayer() {
    if (!window_) return;
    // Its GL objects die with the context when that is already gone.
    if (rendererStarted_ && SDL_GL_GetCurrentContext() == context_) ImGui_ImplOpenGL3_Shutdown();
    if (platformStarted_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    live_ = false;
}

bool ImGuiLayer::LoadFont(std::string& error) {
    ImGuiIO& io = ImGui::GetIO();
    fontSize_ = FontSizeFor(windowHeight());
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    // Rasterised at the drawable's pixels and shown at points, so high-DPI text stays sharp.
    float pixelScale = windowWidth() > 0 && drawableWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth() : 1.0f;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(kFontPath, ignored))
        io.Fonts->AddFontFromFileTTF(kFontPath, fontSize_ * pixelScale, nullptr, kGlyphRanges);
    if (io.Fonts->Fonts.empty() || !io.Fonts->Build()) {
        io.Fonts->Clear();
        ImFontConfig config;
        config.SizePixels = fontSize_ * pixelScale;
        io.Fonts->AddFontDefault(&config);
        if (!io.Fonts->Build()) {
            error = Format("ImGui's font atlas could not be built from {0} nor its own font", kFontPath);
            return false;
        }
    }
    io.FontGlobalScale = 1.0f / pixelScale;
    // Paddings, scrollbars and check boxes grow with the text, big enough for a finger.
    ImGui::GetStyle().ScaleAllSizes(fontSize_ / kDefaultFontPixels);
    // Shaders and the font texture now rather than inside the first frame.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    return true;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event, bool drawing) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TrackPointer(event); return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && !held_[0] && !held_[1] && !held_[2]) pointerKnown_ = false;
        break;
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
        if (!drawing) return;
        break;
    default: break;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::TrackPointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        pointerX_ = static_cast<float>(event.motion.x);
        pointerY_ = static_cast<float>(event.motion.y);
        pointerKnown_ = true;
        return;
    }
    pointerX_ = static_cast<float>(event.button.x);
    pointerY_ = static_cast<float>(event.button.y);
    pointerKnown_ = true;
    int index = ButtonIndex(event.button.button);
    if (index < 0) return;
    held_[index] = event.type == SDL_MOUSEBUTTONDOWN;
    if (held_[index]) pressed_[index] = true;
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend polled SDL's mouse; ours comes from the events.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pointerKnown_ ? ImVec2(pointerX_, pointerY_) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = held_[i] || pressed_[i];
        pressed_[i] = false;
    }
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiLayer::typing() const { return ImGui::GetIO().WantTextInput; }

float ImGuiLayer::windowWidth() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return static_cast<float>(width);
}

float ImGuiLayer::windowHeight() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return static_cast<float>(height);
}

} // namespace engine
