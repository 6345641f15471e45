# The Debian package that `make package` builds: both programs with their desktop files. The Qt 6
# libraries they link come as dependencies found by dpkg-shlibdeps; what Qt loads at run time is
# named here: its platform plugins (the X11 and Wayland windows) and its German translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorexport)
set(CPACK_PACKAGE_VENDOR "YAV Audio Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converts QOR-Precision measurement exports for loudspeaker design programs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The YAV-QOR-Export Manager reads the ASCII export file of the QOR-Precision
measurement system and writes its data again in the text formats of
loudspeaker design programs: LAUD, MLSSA, IMP and Clio, one file or one file
per curve, with a point or a comma as the decimal mark. It also writes HPGL
plot files and shows the curves.

The package holds the window program Qorexport and the command line program
qorexport-cli.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)

# Stripping keeps the compilers' version notes (the .comment sections); a stripped install, as the
# package's, goes without them too.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program Qorexport qorexport-cli)
            execute_process(
                COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")
include(CPack)
