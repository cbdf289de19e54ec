# Run paths of installed programs and modules: relative to where each one is
# installed ($ORIGIN), so that an installed tree finds its own libraries
# wherever it is unpacked (a staging folder, another prefix) and never looks
# into the build tree.
include(GNUInstallDirs)

#   qrk_install_run_path(<target> <install folder>)
# The folder as the target's install() names it, absolute or relative to
# the prefix; called after that install().
#
# CMake's own rewriting at install time would give the build tree's copy a
# run path ending in an empty entry, which the loader reads as the current
# folder: started from a folder holding a libc.so.6 or a libcups.so.2, the
# program would load that. So the build tree's copy names only the platform
# library's folder (repeated where the installed run path needs the room),
# and the installed copy gets its own run path here.
function(qrk_install_run_path target folder)
  if(IS_ABSOLUTE "${folder}")
    set(installed_folder "${folder}")
  else()
    set(installed_folder "\${CMAKE_INSTALL_PREFIX}/${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  file(RELATIVE_PATH to_libdir "${folder}" "${CMAKE_INSTALL_FULL_LIBDIR}")
  if(to_libdir STREQUAL "")
    set(run_path "$ORIGIN")
  else()
    set(run_path "$ORIGIN/${to_libdir}")
  endif()

  get_target_property(library_folder qrkplatform BINARY_DIR)
  set(build_run_path "${library_folder}")
  string(LENGTH "${run_path}" needed)
  string(LENGTH "${build_run_path}" room)
  while(room LESS needed)
    string(APPEND build_run_path ":${library_folder}")
    string(LENGTH "${build_run_path}" room)
  endwhile()
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${build_run_path}")
  install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}${installed_folder}/$<TARGET_FILE_NAME:${target}>\"
                              NEW_RPATH \"${run_path}\")")
endfunction()
