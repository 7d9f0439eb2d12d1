# Debian's hardening flags, as the packages of this system are built with them: dpkg-buildflags
# with hardening=+all (stack protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW, -Wdate-time).
# Only the hardening flags are taken, not its optimisation or debug flags, so the build type still
# decides those. Besides them the two that Debian's later dpkg-buildflags adds to hardening=+all:
# stack clash protection, and on x86 control-flow protection (-fcf-protection). On in the program's
# own build and the package's; off in the sanitizer build, where _FORTIFY_SOURCE and
# AddressSanitizer do not mix.
option(MOLTRENA_HARDEN "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(MOLTRENA_HARDEN AND NOT MOLTRENA_SANITIZE)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags INCLUDE REGEX
             "^(-fstack-protector|-fstack-clash|-fcf-protection|-D_FORTIFY_SOURCE|-Wformat|-Werror=format|-Wdate-time|-Wl,-z,)")
        if(kind STREQUAL "CXXFLAGS")
            list(APPEND flags -fstack-clash-protection)
            if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
                list(APPEND flags -fcf-protection)
            endif()
            list(REMOVE_DUPLICATES flags)
        endif()
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
        message(STATUS "Hardening ${kind}: ${flags}")
    endforeach()
endif()
