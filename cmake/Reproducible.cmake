# A build that depends on neither the time, nor the folder it is built in, nor the order in which
# files are found, so that two builds of the same sources give the same package byte for byte:
# - SOURCE_DATE_EPOCH: the builder's when it is set at configure time, otherwise the date of the
#   newest entry of app/doc/changelog, as dpkg-buildpackage takes it. Every command the build runs
#   gets it (Qt's rcc writes it as the resources' time stamp, instead of the files' own), and so
#   does cpack, for the times of the package's archives (cmake/PackageTimes.cmake.in).
# - Source and build folders written as "." into anything compiled (-ffile-prefix-map), except
#   in the sanitizer build, whose reports name the full paths.
# - Static libraries archived in ar's deterministic mode: no times, owners or modes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(MOLTRENA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(
        COMMAND ${DPKG_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/app/doc/changelog -STimestamp
        OUTPUT_VARIABLE MOLTRENA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT MOLTRENA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a whole number: ${MOLTRENA_SOURCE_DATE_EPOCH}")
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${MOLTRENA_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${MOLTRENA_SOURCE_DATE_EPOCH}")

if(NOT MOLTRENA_SANITIZE)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "<CMAKE_RANLIB> -D <TARGET>")
