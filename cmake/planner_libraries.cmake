# Libraries by layer, each folder listing its own files: the platform seam; the shell helpers, the print and
# drawing libraries the small programs share; the planner's model, engine, editors, reports, graphs and
# calculators; the window host. Windows-only parts (window and dialog procedures) are object libraries of their
# own beside each portable library. Included by the top-level build and by the build tools' own build
# (tools/host), with NESTWARD_ROOT set to the source tree.
# nestward_stand_in(name library): the object library `name` of plain bodies from `name`.cpp of the current
# folder, a stand-in for a part still to come, built against `library`.
function(nestward_stand_in name library)
  add_library(${name} OBJECT ${name}.cpp)
  target_link_libraries(${name} PUBLIC ${library})
endfunction()

foreach(folder platform planner/shell planner/engine planner/editors planner/reports planner/graphs
        planner/calculators)
  add_subdirectory(${NESTWARD_ROOT}/${folder} ${CMAKE_BINARY_DIR}/${folder})
endforeach()

# Parts still to come are plain bodies (no_ object libraries) that their real files replace.
set(NESTWARD_PLANNER_STAND_INS)

# Command files the dispatcher asks, linked as objects beside the stand-ins they replaced.
set(NESTWARD_PLANNER_COMMAND_FILES event_commands report_commands loan_calculator_commands print_commands
    graph_commands)
list(APPEND NESTWARD_PLANNER_COMMAND_FILES budget_commands option_commands)

# The parts' answers to the projection run, linked as objects because the engine comes late on the link line.
set(NESTWARD_PLANNER_SERVICES planner_report_services)

# nestward_link_planner(target): the planner's portable parts, its main-window answers, the services and
# command files linked as objects, and the stand-ins.
function(nestward_link_planner target)
  target_link_libraries(${target} PRIVATE planner_window_hooks ${NESTWARD_PLANNER_SERVICES}
                        ${NESTWARD_PLANNER_COMMAND_FILES} ${NESTWARD_PLANNER_STAND_INS} planner_host)
endfunction()

include(${NESTWARD_ROOT}/cmake/include_layers.cmake)
