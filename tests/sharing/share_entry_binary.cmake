# The game binary on the desktop with `make play`'s A/B file: the start-up
# installs sharing, the home page shows the share entry with the desktop
# SDK's target value, and a press is stored and answered with the reward.
# Run by CTest: cmake -DBINGO=<binary> -DAB=<A/B file> -DWORK=<scratch folder> -P share_entry_binary.cmake
if(NOT BINGO OR NOT AB OR NOT WORK)
  message(FATAL_ERROR "BINGO, AB and WORK must be given")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/share.txt "wait 3\ntext fissionBtn\nclick fissionBtn\nwait 3\nprefs\nquit\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
          ${BINGO} --headless --virtual-time --seed 1 --data-dir ${WORK}/data --ab-file ${AB}
          --script ${WORK}/share.txt
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\n${out}\n${err}")
endif()
set(all "${out}\n${err}")
foreach(expected "\\$60" "FISSION_GAME_hasClickIcon = 1" "Fission-Game >> ShowShareReward, ShowEnter=True")
  if(NOT all MATCHES "${expected}")
    message(FATAL_ERROR "expected ${expected} in the run's output\n${all}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
