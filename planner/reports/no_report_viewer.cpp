// Without the Reports viewer there is no open viewer to refresh.
#include "planner/engine/run_services.h"

void refresh_report_viewer() {}
