#pragma once
#include "platform/runtime/Event.h"

namespace engine {

// A key going down or up.
class EventKeyboard : public Event {
public:
    // The game compares key codes with 6 for the back key, so that value is fixed; the desktop's Escape key is
    // the back key. The rest are what a desktop host maps (text itself arrives as text input, not as keys).
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_TAB = 1,
        KEY_ENTER = 2,
        KEY_BACKSPACE = 3,
        KEY_DELETE = 4,
        KEY_SPACE = 5,
        KEY_BACK = 6,
        KEY_ESCAPE = KEY_BACK,
        KEY_MENU = 7,
        KEY_LEFT_ARROW = 8,
        KEY_RIGHT_ARROW = 9,
        KEY_UP_ARROW = 10,
        KEY_DOWN_ARROW = 11,
        KEY_HOME = 12,
        KEY_END = 13,
        KEY_PG_UP = 14,
        KEY_PG_DOWN = 15,
        KEY_SHIFT = 16,
        KEY_CTRL = 17,
        KEY_ALT = 18,
        KEY_0 = 20, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_A = 40, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
        KEY_F1 = 70, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}

    KeyCode getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode keyCode_;
    bool pressed_;
};

}  // namespace engine
