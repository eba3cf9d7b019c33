# Fails when the program PROGRAM defines one of the planner's own functions or tables (read with NM).
execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
foreach(name run_scenario dispatch_main_command main_window_proc g_scenario_settings g_events g_accounts
        read_scenario_file)
  string(REGEX MATCH "[ \t]${name}[(\n]" found "${symbols}")
  if(found)
    message(FATAL_ERROR "${PROGRAM} carries the planner's ${name}")
  endif()
endforeach()
string(LENGTH "${symbols}" size)
message(STATUS "${PROGRAM}: none of the planner's symbols (${size} characters of symbols read)")
