# Installs the game into a prefix under WORK, and copies the built executable with the content
# beside it into another folder; runs each from a third folder. With one asset taken out of the
# installed or copied content, the error names the file there: the game read its content there and
# not in the source tree.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(ENV{FISHING_CONTENT_DIR} "")

function(run_without game asset)
    file(REMOVE ${asset})
    execute_process(COMMAND ${game} --headless --frames 30 --data-dir ${WORK}/data
        WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    string(FIND "${errors}" "Config asset '${asset}' is missing" found)
    if(NOT status EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "${game}: status ${status}, no error about ${asset}:\n${errors}")
    endif()
    string(FIND "${errors}" "Config asset '${CONTENT}" source)
    if(NOT source EQUAL -1)
        message(FATAL_ERROR "${game} read content from the source tree:\n${errors}")
    endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install exited with ${status}")
endif()
run_without(${WORK}/prefix/bin/fishing ${WORK}/prefix/share/fishing/content/data/boats.json)

file(COPY ${GAME} DESTINATION ${WORK}/copy)
file(COPY ${CONTENT}/data DESTINATION ${WORK}/copy/content)
get_filename_component(name ${GAME} NAME)
run_without(${WORK}/copy/${name} ${WORK}/copy/content/data/rods.json)
file(REMOVE_RECURSE ${WORK})
