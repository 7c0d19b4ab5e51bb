# The installed app: the binary, its packaged content, and what a Linux desktop looks for (the
# desktop entry, which also registers the vendolo: scheme, the AppStream metainfo and the icon),
# with the manual page, the changelog, the copyright file and the package's lintian overrides.
# `cpack -G DEB` in the build directory makes a Debian package of the same.
set(VENDOLO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vendolo)

install(TARGETS vendolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) drops the compiler's notes too, as Debian's own packages do;
# vendolo-publish is installed by tools/publish, before this.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(program vendolo vendolo-publish)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")
# The packaged content only; assets/server is the dev content server's copy. The pictures' 2× and
# 3× copies, painted by the build, go beside the pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
        DESTINATION ${VENDOLO_ASSETS_INSTALL_DIR}
        PATTERN server EXCLUDE)
install(DIRECTORY ${VENDOLO_PICTURE_VARIANTS_DIR}/
        DESTINATION ${VENDOLO_ASSETS_INSTALL_DIR}
        PATTERN server EXCLUDE
        PATTERN painted.stamp EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages and the changelog, compressed as Debian wants them (best compression, no name or
# time stamp, so the same sources give the same bytes).
set(VENDOLO_GZIPPED)
foreach(doc vendolo.1 vendolo-publish.1 changelog)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${doc}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
                       COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${doc} > ${CMAKE_BINARY_DIR}/dist/${doc}.gz
                       DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${doc}
                       VERBATIM)
    list(APPEND VENDOLO_GZIPPED ${CMAKE_BINARY_DIR}/dist/${doc}.gz)
endforeach()
add_custom_target(vendolo_docs ALL DEPENDS ${VENDOLO_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/dist/vendolo.1.gz ${CMAKE_BINARY_DIR}/dist/vendolo-publish.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${VENDOLO_DOC_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vendolo.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vendolo)

set(CPACK_PACKAGE_NAME vendolo)
set(CPACK_PACKAGE_VENDOR "Vendolo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visitor's guide to the Vendolo shopping mall")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vendolo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vendolo developers <dev@vendolo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# CPack puts the summary above this as the synopsis line and indents every line by one blank, so
# the text starts with the long description itself, unindented, at most 79 characters a line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Find your way around the Vendolo mall on a phone, a tablet or one of the mall's
own kiosks: the stores and restaurants by category with a search and a page for
each, floor plans that zoom and pan, and the walking route from one store to
another, across floors through the nearest escalator.
.
It also keeps the parking bay noted on arrival and photographed receipts, and
shows the mall's news, photo gallery, opening hours, parking prices, directions
and contacts, in Italian or English, online or from the copies it keeps.")
# The shared libraries come from dpkg-shlibdeps; the QML modules the views import, and libqrencode
# (loaded when a kiosk first draws a code, so not seen by dpkg-shlibdeps), are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, libqrencode4, libqt6svg6, qt6-qpa-plugins")
# The receipts' camera page captures through Qt Multimedia's GStreamer back end, which needs the
# base (conversion, app sink) and good (Video4Linux source, JPEG encoder) plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
