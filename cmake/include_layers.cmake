# The layers of the libraries, lowest first; a file may include the headers of its own layer and of the layers
# below, never a header of a layer above (a header belongs to the library of its .cpp file of the same name).
# Libraries of one layer (editors, reports, graphs, calculators) do not include each other either.
set(NESTWARD_LAYERS
  "platform:platform_headless,platform_win32"
  "helpers:shell_helpers"
  "shared:nestward_print,nestward_print_win32,nestward_drawing,rule_72t_math,graph_viewer,rule72t_calculator,rule72t_calculator_win32,schedule_printing"
  "model:planner_model"
  "engine:planner_engine,planner_engine_win32"
  "editors:planner_editors,planner_editors_win32"
  "reports:planner_reports,planner_reports_win32,planner_report_services"
  "graphs:planner_graphs"
  "calculators:planner_calculators,planner_calculators_win32"
  "host:planner_host,planner_host_win32,planner_window_hooks,event_commands,report_commands,print_commands,graph_commands,loan_calculator_commands,budget_commands,option_commands")
set(NESTWARD_SIDE_BY_SIDE_LAYERS editors reports graphs calculators)

function(nestward_layer_rank layer out)
  set(ranks platform 0 helpers 1 shared 2 model 3 engine 4 editors 5 reports 5 graphs 5 calculators 5 host 6)
  list(FIND ranks ${layer} i)
  math(EXPR i "${i} + 1")
  list(GET ranks ${i} rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Fails the configuration when a file includes a header of a higher layer.
function(nestward_check_include_layers)
  set(files)
  foreach(entry ${NESTWARD_LAYERS})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 layer)
    list(GET parts 1 targets)
    string(REPLACE "," ";" targets "${targets}")
    foreach(target ${targets})
      if(NOT TARGET ${target})
        continue()
      endif()
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(dir ${target} SOURCE_DIR)
      foreach(source ${sources})
        if(NOT IS_ABSOLUTE ${source})
          set(source ${dir}/${source})
        endif()
        file(RELATIVE_PATH path ${NESTWARD_ROOT} ${source})
        string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
        set(layer_of_${path} ${layer})
        set(layer_of_${header} ${layer})
        list(APPEND files ${path})
      endforeach()
    endforeach()
  endforeach()
  set(faults)
  foreach(path ${files})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
    set(layer ${layer_of_${path}})
    nestward_layer_rank(${layer} rank)
    foreach(file ${path} ${header})
      if(NOT EXISTS ${NESTWARD_ROOT}/${file})
        continue()
      endif()
      file(STRINGS ${NESTWARD_ROOT}/${file} includes REGEX "^#include \"")
      foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT DEFINED layer_of_${included} OR included STREQUAL header)
          continue()
        endif()
        set(other ${layer_of_${included}})
        nestward_layer_rank(${other} other_rank)
        if(other_rank GREATER rank OR (other_rank EQUAL rank AND NOT other STREQUAL layer))
          list(APPEND faults "${file} (${layer}) includes ${included} (${other})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "A lower layer includes a higher one's header:\n  ${text}")
  endif()
endfunction()
