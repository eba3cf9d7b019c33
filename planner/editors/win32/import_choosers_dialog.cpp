// The import and export choosers (templates newtab, updatetab, export): each procedure hands its messages to the
// dialog frame and the steps of import_choosers.h.
#include "planner/editors/import_choosers.h"
#include "planner/editors/list_dialogs.h"
#include "planner/model/win32/dialog_frame.h"

std::intptr_t open_chooser_dialog(const char* name, void* instance, WindowHandle owner) {
    DLGPROC proc = same_dialog_name(name, "newtab")      ? steps_dialog_proc<&NEWTAB_DIALOG_STEPS>
                   : same_dialog_name(name, "updatetab") ? steps_dialog_proc<&UPDATETAB_DIALOG_STEPS>
                                                         : steps_dialog_proc<&EXPORT_DIALOG_STEPS>;
    return run_dialog_template(instance, name, owner, proc);
}
