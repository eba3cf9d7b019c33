# The planner kqpnr16: its resources (also linked into the Windows tests) and, once it has an entry, the program.
add_library(kqpnr16_resources INTERFACE)
target_sources(kqpnr16_resources INTERFACE ${CMAKE_SOURCE_DIR}/resources/kqpnr16/kqpnr16.rc)
