# Runs `fishing-bake` on a data folder that cannot hold the pictures: a file, and a folder whose
# "Make Textures/Finish Textures" is a file. It must say why and exit with 1, not abort.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY "${WORK}/nested/Make Textures")
file(WRITE ${WORK}/plain-file "")
file(WRITE "${WORK}/nested/Make Textures/Finish Textures" "")
foreach(dir ${WORK}/plain-file ${WORK}/nested)
    execute_process(COMMAND ${TOOL} --data-dir ${dir} --size 8 RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 1 OR NOT errors MATCHES "fishing-bake: cannot make the picture folder")
        message(FATAL_ERROR "--data-dir ${dir}: status ${status}\n${errors}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
