# The test build's two longest chains of jobs, defined before the libraries: Ninja starts the jobs
# that are ready in the order its build file names them, which is the order the targets are
# defined in, so that these two start with the build rather than after every compilation of the
# libraries and the tests. They are the web page's build (for tests/web), and Qt's headers
# precompiled for the window tests (tests/ui), which every window test's compilation waits for.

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

if(MOLTRENA_WINDOW)
    # What the window tests need of Qt alone: MessageBoxCatcher, and Qt's headers compiled once
    # for all the window tests, which reuse them. It needs nothing of the program built, so that
    # the headers compile from the start of the build.
    find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
    add_library(qt_test_support STATIC tests/ui/MessageBoxCatcher.cpp)
    target_link_libraries(qt_test_support PUBLIC Qt6::Widgets Qt6::Test)
    target_precompile_headers(qt_test_support PRIVATE
        <QAccessible> <QApplication> <QClipboard> <QLabel> <QLineEdit> <QMenu> <QMessageBox>
        <QPushButton> <QSignalSpy> <QTest>)
    set_target_properties(qt_test_support PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # Its collected moc unit is empty: compiled without the precompiled headers, which would take
    # longer to load than it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qt_test_support_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endif()
