# The programs look for data/, fonts/ and voices/ (see tools/voices) beside themselves.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Play-Regular.ttf Play-Bold.ttf MaterialIcons-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed: see packages.txt")
    endif()
    list(GET found 0 path)
    file(COPY_FILE ${path} ${PROJECT_BINARY_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
