// Message boxes: the one platform service behind the planner's show_message_box.
#pragma once
#include "platform/window_handle.h"

// Flags carry the same values as the Windows message-box flags: buttons in the low 4 bits, icon in the next 4.
constexpr unsigned BOX_OK = 0x0;
constexpr unsigned BOX_OKCANCEL = 0x1;
constexpr unsigned BOX_YESNOCANCEL = 0x3;
constexpr unsigned BOX_YESNO = 0x4;
constexpr unsigned BOX_RETRYCANCEL = 0x5;
constexpr unsigned BOX_ICONERROR = 0x10;
constexpr unsigned BOX_ICONQUESTION = 0x20;
constexpr unsigned BOX_ICONWARNING = 0x30;
constexpr unsigned BOX_ICONINFORMATION = 0x40;
constexpr unsigned BOX_SYSTEMMODAL = 0x1000;

constexpr int BOX_ANSWER_OK = 1;
constexpr int BOX_ANSWER_CANCEL = 2;
constexpr int BOX_ANSWER_RETRY = 4;
constexpr int BOX_ANSWER_YES = 6;
constexpr int BOX_ANSWER_NO = 7;

// Shows text with caption and footer. Where the task dialog exists it is used (owned by `owner`, the caption as
// title, the text as main instruction, the footer as content) and the answer is 1, 2, 6 or 7, else 0; otherwise
// the classic message box is shown with no owner and no footer, and its answer is returned unchanged.
int platform_show_message_box(WindowHandle owner, const char* text, const char* caption, const char* footer,
                              unsigned flags);
// The classic message box alone, owned by `owner`, never the task dialog; its answer is returned unchanged.
int platform_show_classic_message_box(WindowHandle owner, const char* text, const char* caption, unsigned flags);
