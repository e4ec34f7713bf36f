# Run by cpack after the install into its staging folder: the program goes from usr/bin to
# usr/games, where Debian keeps games.
file(GLOB_RECURSE pk_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/porutika"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/porutika")
foreach(program ${pk_programs})
  get_filename_component(bin_dir ${program} DIRECTORY)
  get_filename_component(usr_dir ${bin_dir} DIRECTORY)
  file(MAKE_DIRECTORY ${usr_dir}/games)
  file(RENAME ${program} ${usr_dir}/games/porutika)
  file(GLOB left_in_bin ${bin_dir}/*)
  if(NOT left_in_bin)
    file(REMOVE_RECURSE ${bin_dir})
  endif()
endforeach()
if(NOT pk_programs)
  message(FATAL_ERROR "deb_games_dir: no usr/bin/porutika under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
