# The programs of the suite, built only for Windows. Each lists its own entry file, resources and libraries.
if(NOT WIN32)
  return()
endif()
set(CMAKE_RC_COMPILER_INIT x86_64-w64-mingw32-windres)
enable_language(RC)

# windres reports no dependencies of its own: a program's resource script is compiled again when any file of
# the resource folders or the command ids it names changes. Source properties hold per directory: each
# program and the Windows tests' directory call this.
function(nestward_resource_depends)
  file(GLOB_RECURSE parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc ${CMAKE_SOURCE_DIR}/resources/*.h
       ${CMAKE_SOURCE_DIR}/resources/*.def ${CMAKE_SOURCE_DIR}/resources/*.bmp ${CMAKE_SOURCE_DIR}/resources/*.ico
       ${CMAKE_SOURCE_DIR}/resources/*.manifest)
  file(GLOB scripts ${CMAKE_SOURCE_DIR}/resources/*/*.rc)
  set_source_files_properties(${scripts} PROPERTIES OBJECT_DEPENDS
                              "${parts};${CMAKE_SOURCE_DIR}/planner/model/command_ids.h")
endfunction()

# nestward_program(name ENTRY file RESOURCES file.rc [CONSOLE] LIBRARIES lib...)
function(nestward_program name)
  cmake_parse_arguments(P "CONSOLE" "" "ENTRY;RESOURCES;LIBRARIES" ${ARGN})
  if(P_CONSOLE)
    add_executable(${name} ${P_ENTRY} ${P_RESOURCES})
  else()
    add_executable(${name} WIN32 ${P_ENTRY} ${P_RESOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${P_LIBRARIES})
  nestward_resource_depends()
endfunction()

# The planner's Windows parts: its window host and the dialogs of each subsystem.
set(NESTWARD_PLANNER_WINDOWS planner_model_win32 planner_host_win32 planner_engine_win32 planner_editors_win32
    planner_reports_win32 planner_calculators_win32)

file(GLOB NESTWARD_PROGRAM_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*/program.cmake)
foreach(f ${NESTWARD_PROGRAM_FILES})
  include(${f})
endforeach()

