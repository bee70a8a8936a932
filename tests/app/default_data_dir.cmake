# The game binary names its own data folder: with no --data-dir it keeps the
# player's data in $XDG_DATA_HOME/bingo, else in ~/.local/share/bingo, and
# nothing in the working folder.
# Run by CTest: cmake -DBINGO=<binary> -DWORK=<scratch folder> -P default_data_dir.cmake
if(NOT BINGO OR NOT WORK)
  message(FATAL_ERROR "BINGO and WORK must be given")
endif()

function(run_game label)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN} SDL_AUDIODRIVER=dummy
            ${BINGO} --headless --virtual-time --frames 3
    WORKING_DIRECTORY ${WORK}/cwd
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${label}: the game exited with ${rc}\n${out}\n${err}")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "expected ${path}")
  endif()
endfunction()

function(expect_empty dir)
  file(GLOB_RECURSE left LIST_DIRECTORIES true ${dir}/*)
  if(left)
    message(FATAL_ERROR "expected nothing in ${dir}, found: ${left}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cwd ${WORK}/xdg ${WORK}/home ${WORK}/home2)

run_game("XDG_DATA_HOME" XDG_DATA_HOME=${WORK}/xdg HOME=${WORK}/home)
expect_file(${WORK}/xdg/bingo/prefs.sqlite)
expect_file(${WORK}/xdg/bingo/bingo.log)
expect_empty(${WORK}/home)

run_game("HOME" --unset=XDG_DATA_HOME HOME=${WORK}/home2)
expect_file(${WORK}/home2/.local/share/bingo/prefs.sqlite)

expect_empty(${WORK}/cwd)
file(REMOVE_RECURSE ${WORK})
