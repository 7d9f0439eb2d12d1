# Debian's hardening flags, as the packages of this system are built with them: dpkg-buildflags
# with hardening=+all (stack protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW). Only the
# hardening flags are taken, not its optimisation or debug flags, so the build type still decides
# those. Off in the sanitizer build, where _FORTIFY_SOURCE and AddressSanitizer do not mix.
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
             "^(-fstack-protector|-fstack-clash|-fcf-protection|-D_FORTIFY_SOURCE|-Wformat|-Werror=format|-Wl,-z,)")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
        message(STATUS "Hardening ${kind}: ${flags}")
    endforeach()
endif()
