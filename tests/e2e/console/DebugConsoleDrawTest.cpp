/*
 * Draws the debug console into an offscreen window and checks it through the pixels read back, the
 * input it claims and its visibility events. The fixture fills the log before showing the console,
 * and each test then alternates between sending SDL events and drawing frames, because ImGui acts
 * on input when a frame is drawn. Pixels are compared with a known clear colour to tell the
 * console from the game's area. Positions count from the top of the window, while the pixels read
 * back start at the bottom.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/DebugConsole.h"
#include "engine/app/Window.h"
#include "engine/render/ImageData.h"
#include "engine/storage/Files.h"
#include "tests/support/World.h"

using engine::DebugConsole;
using engine::Log;

namespace {

// As bytes this is 51, 102, 153, a colour told apart from the console's background, its red errors
// and its yellow warnings.
constexpr float kClear[3] = {0.2f, 0.4f, 0.6f};

struct Rgb {
    int r, g, b;
};

// A 540x960 offscreen window with the console on it, showing lines of every level.
class DebugConsoleDraw : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use the window
    // without checking it.
    void SetUp() override {
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        options.multisamples = 0;
        std::string error;
        window_ = engine::Window::Open(options, error);
        ASSERT_TRUE(window_) << error;
        // The window comes first because the console's graphics need its GL context to be current.
        ASSERT_TRUE(console_.InitGraphics(window_->handle(), SDL_GL_GetCurrentContext()));
        // More than fit, the coloured ones last: auto-scroll keeps the newest in view.
        for (int i = 0; i < 40; ++i) Log::Info("filler line " + std::to_string(i));
        world_.Step(90);
        Log::Info("Level 3 loaded");
        Log::Warning("Sticker atlas is missing 2 images; the shelf shows placeholders until the next download finishes");
        Log::Error("Save failed: disk full");
        // Subscribed before Show, so that the first change to visible is recorded too.
        console_.OnVisibilityChanged.Add([this](bool visible) { changes_.push_back(visible); });
        console_.Show();
    }
    // Runs before the members are destroyed, so the GL context still exists when the console lets
    // go of its graphics.
    void TearDown() override { console_.ShutdownGraphics(); }

    void DrawFrame() {
        glViewport(0, 0, window_->drawableWidth(), window_->drawableHeight());
        glClearColor(kClear[0], kClear[1], kClear[2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
        console_.DrawOverlay();
    }

    // Rows bottom-up, as GL reads them.
    engine::ImageData ReadBack() {
        engine::ImageData image;
        image.width = window_->drawableWidth();
        image.height = window_->drawableHeight();
        // Four bytes a pixel: 540 by 960 takes 2,073,600 bytes. The cast makes the product a
        // size_t from the start.
        image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

    static Rgb PixelAt(const engine::ImageData& image, int x, int yFromTop) {
        // Turns the row round: in an image 960 high, row 0 from the top is row 959 in the buffer.
        const uint8_t* p = image.pixels.data() + (static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x) * 4;
        return {p[0], p[1], p[2]};
    }

    static bool IsClear(Rgb c) {
        // Allows one step of rounding either way: 0.2 becomes 51, so 50 to 52 pass.
        auto near = [](int byte, float value) { return std::abs(byte - static_cast<int>(value * 255 + 0.5f)) <= 1; };
        return near(c.r, kClear[0]) && near(c.g, kClear[1]) && near(c.b, kClear[2]);
    }

    // Pixels of the rows [top, bottom) matching `test`.
    template <typename Test>
    static int Count(const engine::ImageData& image, int top, int bottom, Test test) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width; ++x) count += test(PixelAt(image, x, y)) ? 1 : 0;
        return count;
    }

    bool Send(const SDL_Event& event) { return console_.ProcessEvent(event); }
    static SDL_Event Mouse(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the position has to go into the member that belongs to the
        // event's type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(x);
            event.motion.y = static_cast<int>(y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(x);
            event.button.y = static_cast<int>(y);
        }
        return event;
    }
    // A tap as SDL delivers it, one frame per event so ImGui sees hover, press and release.
    std::vector<bool> Tap(float x, float y) {
        // Holds one answer per event, in the order move, press, release: whether the console took
        // it.
        std::vector<bool> taken;
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            taken.push_back(Send(Mouse(type, x, y)));
            DrawFrame();
        }
        return taken;
    }

    // ImGui knows the window only once it has been drawn, so call DrawFrame first.
    static ImGuiWindow& ConsoleWindow() {
        ImGuiWindow* window = ImGui::FindWindowByName("Log");
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Members are destroyed in reverse order, so the console goes before the window and the world
    // goes last.
    engine::testing::World world_;
    std::unique_ptr<engine::Window> window_;
    DebugConsole console_;
    std::vector<bool> changes_;
};

TEST_F(DebugConsoleDraw, CoversTheBottomHalfWithColouredLines) {
    // The first frames settle the layout: the scrollbar appears, lines rewrap, auto-scroll follows.
    for (int i = 0; i < 3; ++i) DrawFrame();
    engine::ImageData image = ReadBack();
    int half = image.height / 2;

    auto png = engine::EncodePng(image);
    ASSERT_TRUE(png);
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(engine::Files::WriteBinaryAtomic(TOYEGGS_CONSOLE_SHOT, *png));

    EXPECT_EQ(Count(image, 0, half, [](Rgb c) { return !IsClear(c); }), 0) << "the game's upper half stays clear";
    int covered = Count(image, half, image.height, [](Rgb c) { return !IsClear(c); });
    // At 540 by 960 this asks for more than 233,280 of the lower half's 259,200 pixels.
    EXPECT_GT(covered, image.width * half * 9 / 10) << "the console's background fills the bottom half";
    // Its background lets the game show through, darkened.
    Rgb background = PixelAt(image, image.width / 2, image.height - 3);
    // Blue must lie between 11 and 152: above black, so the game shows through, and below the
    // clear colour's 153, so it is darkened.
    EXPECT_GT(background.b, 10);
    EXPECT_LT(background.b, static_cast<int>(kClear[2] * 255));
    int errorRed = Count(image, half, image.height, [](Rgb c) { return c.r > 200 && c.g < 150 && c.b < 150; });
    // Yellow needs green above 170 and red needs it below 150, so no pixel counts as both.
    int warningYellow = Count(image, half, image.height, [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 120; });
    EXPECT_GT(errorRed, 20);
    EXPECT_GT(warningYellow, 20);
}

TEST_F(DebugConsoleDraw, LeavesTheGlStateAsItFoundIt) {
    // ImGui's GL renderer draws with blending and scissoring on, depth testing off and a viewport
    // of its own. Starting from the opposite of each makes any state left behind show up.
    glViewport(0, 0, 100, 100);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    console_.DrawOverlay();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 100);
    EXPECT_EQ(viewport[3], 100);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    glDisable(GL_DEPTH_TEST);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(DebugConsoleDraw, TakesOnlyTheInputAimedAtIt) {
    DrawFrame();
    // The halves meet at 480, so 200 is well inside the game's and 900 well inside the console's.
    EXPECT_EQ(Tap(270, 200), (std::vector<bool>{false, false, false})) << "the game's half";
    EXPECT_EQ(Tap(270, 900), (std::vector<bool>{true, true, true})) << "the console's half";
    EXPECT_TRUE(console_.IsVisible());
}

TEST_F(DebugConsoleDraw, AFingerDragScrollsTheLines) {
    auto errorRed = [](Rgb c) { return c.r > 200 && c.g < 150 && c.b < 150; };
    for (int i = 0; i < 3; ++i) DrawFrame();
    // Without red on screen now, finding none after the drag would prove nothing.
    ASSERT_GT(Count(ReadBack(), 480, 960, errorRed), 20) << "the newest line, an error, shows at the bottom";

    // Dragging the lines down by 200 points brings older lines into view.
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEMOTION, 270, 700)));
    DrawFrame();
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 700)));
    DrawFrame();
    // Ten moves of 20 points with a frame after each, so ImGui sees a drag and not a jump.
    for (int y = 720; y <= 900; y += 20) {
        EXPECT_TRUE(Send(Mouse(SDL_MOUSEMOTION, 270, static_cast<float>(y))));
        DrawFrame();
    }
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONUP, 270, 900)));
    DrawFrame();
    // A further frame after the release gives auto-scroll the chance to pull the view back, which
    // it must not do.
    DrawFrame();
    EXPECT_EQ(Count(ReadBack(), 480, 960, errorRed), 0) << "scrolled away from the newest line, and left there";
    EXPECT_TRUE(console_.IsVisible());
}

TEST_F(DebugConsoleDraw, TypingInTheFilterBoxIsTheConsoles) {
    DrawFrame();
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGuiWindow& window = ConsoleWindow();
    float frame = ImGui::GetFrameHeight();
    // The filter box starts the toolbar's second row.
    float filterY = window.Pos.y + window.TitleBarHeight() + style.WindowPadding.y + frame + style.ItemSpacing.y + frame / 2;
    // The tap gives the box the keyboard focus; without it the text below would not be the
    // console's.
    Tap(window.Pos.x + style.WindowPadding.x + 30, filterY);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "disk");
    EXPECT_TRUE(Send(text));
    DrawFrame();
    EXPECT_EQ(console_.textFilter(), "disk");
    EXPECT_EQ(console_.ShownText().find("Save failed: disk full") != std::string::npos, true);
    EXPECT_EQ(console_.ShownText().find("filler"), std::string::npos);

    // A tap on the game ends the typing; keys are the game's again.
    Tap(270, 200);
    // One more frame lets ImGui settle that it no longer wants the keyboard before the key is
    // sent.
    DrawFrame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    EXPECT_FALSE(Send(key));
}

TEST_F(DebugConsoleDraw, CloseButtonHides) {
    DrawFrame();
    ImGuiWindow& window = ConsoleWindow();
    ImRect title = window.TitleBarRect();
    // The close button sits at the right end of the title bar, so the tap lands a little over half
    // a font size in from the edge. The release is still the console's, though it closes the
    // window.
    EXPECT_EQ(Tap(title.Max.x - ImGui::GetFontSize() * 0.6f, title.GetCenter().y), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(console_.IsVisible());
    EXPECT_EQ(changes_, (std::vector<bool>{true, false}));

    // Hidden: nothing drawn, nothing taken.
    DrawFrame();
    engine::ImageData image = ReadBack();
    // The whole height is checked this time, as the lower half must be clear as well.
    EXPECT_EQ(Count(image, 0, image.height, [](Rgb c) { return !IsClear(c); }), 0);
    EXPECT_EQ(Tap(270, 900), (std::vector<bool>{false, false, false}));
}

} // namespace
