# One folder per library, and the folder is the layer. Each entry: the folder, its library, the Windows-only
# library of its win32/ subfolder (or -), and the folders its files may include besides their own. A folder's
# win32/ files may include what its portable files may. The README's layout table says the same.
set(NESTWARD_LAYERS
  "platform:platform_headless:platform_win32:"
  "common/helpers:shell_helpers:-:platform"
  "common/drawing:nestward_drawing:-:common/helpers,platform"
  "common/print:nestward_print:nestward_print_win32:common/helpers,platform"
  "common/rule72t:rule_72t_math:-:common/drawing,common/helpers,platform"
  "plotters:graph_viewer:plotter_windows_win32:common/drawing,common/print,common/helpers,platform"
  "schedule_printer:schedule_printing:-:common/drawing,common/print,common/helpers,platform"
  "distribution_calculator:rule72t_calculator:rule72t_calculator_win32:plotters,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/model:planner_model:planner_model_win32:common/drawing,common/print,common/helpers,platform"
  "planner/engine:planner_engine:planner_engine_win32:planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/editors:planner_editors:planner_editors_win32:planner/engine,planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/reports:planner_reports:planner_reports_win32:planner/engine,planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/graphs:planner_graphs:-:planner/engine,planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/calculators:planner_calculators:planner_calculators_win32:planner/engine,planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform"
  "planner/host:planner_host:planner_host_win32:planner/editors,planner/reports,planner/graphs,planner/calculators,planner/engine,planner/model,common/rule72t,common/drawing,common/print,common/helpers,platform")

# The library folder a path of the source tree lies in (its own folder, or the one above its win32/ or
# headless/), or "" outside them. Reads the table through library_of_<folder>.
macro(nestward_folder_of path out)
  get_filename_component(_nestward_dir "${path}" DIRECTORY)
  string(REGEX REPLACE "/(win32|headless)$" "" _nestward_dir "${_nestward_dir}")
  if(_nestward_dir AND DEFINED library_of_${_nestward_dir})
    set(${out} ${_nestward_dir})
  else()
    set(${out} "")
  endif()
endmacro()

# Every target defined in directory dir and below.
function(nestward_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    nestward_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Fails the configuration when a library takes a source from a folder not its own, when a folder's sources go
# into another target than its library and that library's win32/ twin (a program may take its *_main.cpp), or
# when a file includes a header of a folder it may not use.
function(nestward_check_include_layers)
  set(faults)
  foreach(entry ${NESTWARD_LAYERS})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(GET parts 1 library)
    list(GET parts 2 twin)
    set(library_of_${folder} ${library})
    set(twin_of_${folder} ${twin})
    set(folder_of_${library} ${folder})
    set(folder_of_${twin} ${folder})
  endforeach()

  nestward_targets_below(${NESTWARD_ROOT} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|c)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dir}/${source})
      endif()
      file(RELATIVE_PATH path ${NESTWARD_ROOT} ${source})
      nestward_folder_of(${path} folder)
      if(DEFINED folder_of_${target})
        set(own ${folder_of_${target}})
        if(NOT folder STREQUAL own)
          list(APPEND faults "${target} (${own}) takes ${path} from another folder")
        elseif(target STREQUAL twin_of_${own} AND NOT path MATCHES "^${own}/win32/")
          list(APPEND faults "${target} takes ${path}, which is not in ${own}/win32/")
        elseif(target STREQUAL library_of_${own} AND path MATCHES "^${own}/win32/")
          list(APPEND faults "${target} takes ${path} of the Windows side ${own}/win32/")
        endif()
      elseif(folder AND NOT (type STREQUAL "EXECUTABLE" AND path MATCHES "_main\\.cpp$"))
        list(APPEND faults "${target} takes ${path} from ${folder}, whose files feed ${library_of_${folder}}")
      endif()
    endforeach()
  endforeach()

  foreach(entry ${NESTWARD_LAYERS})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(GET parts 3 allowed)
    string(REPLACE "," ";" allowed "${allowed}")
    file(GLOB_RECURSE files RELATIVE ${NESTWARD_ROOT} ${NESTWARD_ROOT}/${folder}/*.cpp ${NESTWARD_ROOT}/${folder}/*.h)
    foreach(file ${files})
      nestward_folder_of(${file} file_folder)
      if(NOT file_folder STREQUAL folder)
        continue()
      endif()
      file(STRINGS ${NESTWARD_ROOT}/${file} includes REGEX "^#include \"")
      foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        nestward_folder_of(${included} other)
        if(other STREQUAL "" OR other STREQUAL folder)
          continue()
        endif()
        list(FIND allowed ${other} i)
        if(i LESS 0)
          list(APPEND faults "${file} (${folder}) includes ${included} (${other})")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "A library's folder or a file's includes break the layers:\n  ${text}")
  endif()
endfunction()
