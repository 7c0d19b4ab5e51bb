# The installed app: the binary, its packaged content, and what a Linux desktop looks for (the
# desktop entry, which also registers the vendolo: scheme, the AppStream metainfo and the icon).
# `cpack -G DEB` in the build directory makes a Debian package of the same.
set(VENDOLO_APP_ID example.vendolo.Vendolo)

install(TARGETS vendolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The packaged content only; assets/server is the dev content server's copy.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
        DESTINATION ${VENDOLO_ASSETS_INSTALL_DIR}
        PATTERN server EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VENDOLO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME vendolo)
set(CPACK_PACKAGE_VENDOR "Vendolo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Visitor's guide to the Vendolo shopping mall")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vendolo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vendolo developers <dev@vendolo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Visitor's guide to the Vendolo shopping mall
 The store and restaurant directory, floor plans with walking routes, parking memory and the
 mall's news, hours and contacts, in Italian or English, online or offline.")
# The shared libraries come from dpkg-shlibdeps; the QML modules the views import, and libqrencode
# (loaded when a kiosk first draws a code, so not seen by dpkg-shlibdeps), are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, libqrencode4, libqt6svg6, qt6-qpa-plugins")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
