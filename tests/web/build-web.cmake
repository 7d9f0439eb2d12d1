# Builds the `web` preset's build in folder BINARY from the sources in SOURCE, configuring it
# first when it is not configured yet: run by the default build at each build, so that the page
# is built with everything else and only what changed is rebuilt.
# Usage: cmake -DSOURCE=<source folder> -DBINARY=<build folder> -P build-web.cmake
if(NOT EXISTS ${BINARY}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} --preset web -B ${BINARY}
                    WORKING_DIRECTORY ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} COMMAND_ERROR_IS_FATAL ANY)
