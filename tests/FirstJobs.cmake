# The test build's longest chain of jobs, the web page's build (for tests/web), defined before the
# libraries: Ninja starts the jobs that are ready in the order its build file names them, which is
# the order the targets are defined in, so that it starts with the build rather than after every
# compilation of the libraries and the tests.

if(NOT MOLTRENA_SANITIZE)
    # The `web` preset's build in a folder of this build, incremental like any other target,
    # configured by build-web.cmake the first time. Debian's node-acorn, which emscripten's last
    # link step needs, lives where a Node.js from elsewhere does not look (the preset sets the
    # same).
    set(web_env NODE_PATH=/usr/share/nodejs)
    set(web_dir ${CMAKE_BINARY_DIR}/web)
    add_custom_target(moltrena_web ALL
        COMMAND ${CMAKE_COMMAND} -E env ${web_env}
                ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${web_dir}
                -P ${PROJECT_SOURCE_DIR}/tests/web/build-web.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL)
endif()

