include(CMakePackageConfigHelpers)

install(TARGETS quoin EXPORT QuoinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/quoin DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_BINARY_DIR}/include/quoin/quoin.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quoin)

set(QUOIN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quoin)
install(EXPORT QuoinTargets NAMESPACE Quoin:: DESTINATION ${QUOIN_CMAKE_DIR})
configure_package_config_file(cmake/QuoinConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuoinConfig.cmake INSTALL_DESTINATION ${QUOIN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuoinConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuoinConfig.cmake ${PROJECT_BINARY_DIR}/QuoinConfigVersion.cmake
  DESTINATION ${QUOIN_CMAKE_DIR})

# The .pc file finds its prefix relative to where it is installed, so the package can move.
file(RELATIVE_PATH QUOIN_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" QUOIN_PC_TO_PREFIX "${QUOIN_PC_TO_PREFIX}")
configure_file(cmake/quoin.pc.in ${PROJECT_BINARY_DIR}/quoin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quoin.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
