# Run by cpack on each package it has built: the modes of the .deb's own ar members
# (debian-binary, control.tar.gz, data.tar.xz) made 0644, as dpkg-deb writes them. cpack takes
# them from its scratch files, so they would follow the umask of whoever runs it. An ar member's
# header is 60 bytes of text: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n"; its
# data follows, padded to an even length.
set(mode_field "${CPACK_TOPLEVEL_DIRECTORY}/ar-mode-field")
file(WRITE "${mode_field}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    set(offset 8) # past "!<arch>\n"
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 length)
        string(STRIP "${length}" length)
        math(EXPR mode_at "${offset} + 40")
        execute_process(
            COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
            INPUT_FILE ${mode_field} COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
    endwhile()
endforeach()
file(REMOVE "${mode_field}")
