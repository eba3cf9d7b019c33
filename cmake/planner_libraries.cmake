# Libraries by layer, one folder each, each folder listing its own files: the platform seam; the libraries every
# program of the suite may link (common/: the shell helpers, the chart pieces, the print library, the 72(t)
# arithmetic); the planner's model, engine, editors, reports, graphs and calculators; the window host.
# Windows-only parts (window and dialog procedures) sit in a win32/ subfolder of their library's folder, as
# object libraries of their own. Included by the top-level build and by the build tools' own build (tools/host),
# with NESTWARD_ROOT set to the source tree.
foreach(folder platform common/helpers common/drawing common/print common/rule72t planner/model planner/engine
        planner/editors planner/reports planner/graphs planner/calculators planner/host)
  add_subdirectory(${NESTWARD_ROOT}/${folder} ${CMAKE_BINARY_DIR}/${folder})
endforeach()

# nestward_link_planner(target): the planner's portable parts, from the window host down.
function(nestward_link_planner target)
  target_link_libraries(${target} PRIVATE planner_host)
endfunction()

include(${NESTWARD_ROOT}/cmake/include_layers.cmake)
