# Checks that building the window program alone also renders the interface
# pictures it loads at run time: the commands Ninja would run for the target
# include the rendering of a tool picture and of a tree picture.
# Arguments: -DBUILD_DIR=<build tree> -DNINJA=<ninja program>
execute_process(
  COMMAND ${NINJA} -C ${BUILD_DIR} -t commands emblemist-window
  OUTPUT_VARIABLE commands
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ninja could not list the commands of emblemist-window")
endif()
foreach(picture tb_100_new.png sm_100_folder.png default_thumbnail.png)
  string(FIND "${commands}" "/${picture}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "building emblemist-window does not render ${picture}")
  endif()
endforeach()
