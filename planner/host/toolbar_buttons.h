// The toolbar's buttons (images of the strip 391 and their commands) and their tooltip texts.
#pragma once

constexpr int TOOLBAR_ID = 990;
constexpr int TOOLBAR_BITMAP_ID = 391;
constexpr int TOOLBAR_BUTTON_COUNT = 31;
constexpr int TOOLBAR_IMAGE_COUNT = 31;     // images declared for the strip
constexpr int TOOLBAR_LAST_SEPARATOR_ID = 1018;
constexpr int TOOLBAR_LAST_SEPARATOR_WIDTH = 25;

struct ToolbarButton {
    int image;    // -1 for a separator
    int command;  // 0 for a separator, but the last one (TOOLBAR_LAST_SEPARATOR_ID)
};

extern const ToolbarButton TOOLBAR_BUTTONS[TOOLBAR_BUTTON_COUNT];

// The tooltip of the button of a command, or null when the command has none.
const char* toolbar_tooltip_text(int command_id);
