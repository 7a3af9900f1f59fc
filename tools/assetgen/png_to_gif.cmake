# cmake -DCONVERT=convert -DFOLDER=assets -P png_to_gif.cmake
# Turns each PNG the generator drew into FOLDER (not its subfolders, where the icons are) into
# the GIF of 64 colours that the control shows, and removes the PNG.
file(GLOB drawn ${FOLDER}/*.png)
foreach(png IN LISTS drawn)
    string(REGEX REPLACE "[.]png$" ".gif" gif ${png})
    execute_process(COMMAND ${CONVERT} ${png} -dither None -colors 64 ${gif}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot turn ${png} into ${gif}")
    endif()
    file(REMOVE ${png})
endforeach()
