# `cmake --install build` lays down the program, its content, a desktop entry and the notices of
# what the content is made from.

install(TARGETS tamsel DESTINATION bin)
install(DIRECTORY ${content_folder} DESTINATION share FILES_MATCHING PATTERN "*.unit")
install(FILES packaging/tamsel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/tamsel.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/tamsel.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tamsel.desktop DESTINATION share/applications)

set(notices share/doc/tamsel)
install(FILES packaging/pictures-licence.txt DESTINATION ${notices})
install(FILES /usr/share/doc/fonts-sil-andika/copyright DESTINATION ${notices}
        RENAME font-licence.txt)
install(FILES /usr/share/doc/festvox-us-slt-hts/copyright DESTINATION ${notices}
        RENAME voice-licence.txt)
