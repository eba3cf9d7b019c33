# The planner kqpnr16: its resources (also linked into the Windows tests) and the program.
add_library(kqpnr16_resources INTERFACE)
target_sources(kqpnr16_resources INTERFACE ${CMAKE_SOURCE_DIR}/resources/kqpnr16/kqpnr16.rc)

# The program itself, with the texts its installation ships next to it in the program folder.
nestward_program(kqpnr16 ENTRY ${CMAKE_SOURCE_DIR}/planner/host/win32/kqpnr16_main.cpp
                 RESOURCES ${CMAKE_SOURCE_DIR}/resources/kqpnr16/kqpnr16.rc
                 LIBRARIES ${NESTWARD_PLANNER_WINDOWS} platform_win32)
nestward_link_planner(kqpnr16)
foreach(shipped nlicense.txt readme.txt)
  configure_file(${CMAKE_SOURCE_DIR}/data/${shipped} ${CMAKE_BINARY_DIR}/bin/${shipped} COPYONLY)
endforeach()
