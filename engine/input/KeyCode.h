#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game and its debug tools read. Letters and digits are contiguous so a key can
// be computed from its character.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Backspace,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::BackQuote) + 1;

// The lower-case name input scripts use: "a", "7", "space", "escape", "return", "backspace",
// "up", "down", "left", "right", "f1".."f12", "backquote"; "none" for KeyCode::None.
std::string_view KeyCodeName(KeyCode key);
// The key of a script name, case-insensitive; nullopt for unknown names and "none".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace engine
