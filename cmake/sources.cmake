# The game's sources, folder by folder, for the desktop build (the top-level CMakeLists.txt) and
# the browser build (web/CMakeLists.txt) alike. Each folder of src/ is one layer; a layer's
# sources are every .cpp in it, less the files that belong to one build only:
# - named web_*.cpp: the browser's (the web backend, the canvas screenshots, the page's entry);
# - listed in PK_DESKTOP_ONLY_SOURCES: the desktop's (the SDL window with its volume and
#   screenshot keys, and the libpng screenshots).
# The version, too, is read here once, from the top-level project() line.

# The layers from the bottom up; a layer may include itself and the layers it uses, directly or
# through the ones it uses.
set(PK_LAYERS platform base gfx audio app ids state items creatures dungeon save play scenes devtools)
set(PK_LAYER_USES_platform)
set(PK_LAYER_USES_base platform)
set(PK_LAYER_USES_gfx base)
set(PK_LAYER_USES_audio base)
set(PK_LAYER_USES_app gfx audio)
set(PK_LAYER_USES_ids app)
set(PK_LAYER_USES_state ids)
set(PK_LAYER_USES_items state)
set(PK_LAYER_USES_creatures items)
set(PK_LAYER_USES_dungeon creatures)
set(PK_LAYER_USES_save dungeon)
set(PK_LAYER_USES_play save)
set(PK_LAYER_USES_scenes play)
set(PK_LAYER_USES_devtools scenes)

set(PK_DESKTOP_ONLY_SOURCES
  platform/sdl_backend.cpp platform/sdl_present.cpp platform/platform_keys.cpp
  platform/desktop_platform.cpp platform/quiet_stderr.cpp app/screenshot.cpp)
# The browser's entry runs the game's main inside the page's own; it goes into the program only.
set(PK_WEB_ENTRY_SOURCE app/web_main.cpp)

get_filename_component(PK_ROOT_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# pk_layer_sources(LAYER desktop|web OUT): the absolute paths of LAYER's sources for that build.
function(pk_layer_sources layer build out)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${PK_ROOT_DIR}/src ${PK_ROOT_DIR}/src/${layer}/*.cpp)
  set(kept)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    string(REGEX MATCH "^web_" is_web ${name})
    list(FIND PK_DESKTOP_ONLY_SOURCES ${source} desktop_index)
    if(source STREQUAL PK_WEB_ENTRY_SOURCE)
      continue()
    elseif(build STREQUAL "desktop" AND is_web)
      continue()
    elseif(build STREQUAL "web" AND desktop_index GREATER -1)
      continue()
    endif()
    list(APPEND kept ${PK_ROOT_DIR}/src/${source})
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# pk_layer_closure(LAYER OUT): LAYER and every layer below it that it may include.
function(pk_layer_closure layer out)
  set(result ${layer})
  foreach(used IN LISTS PK_LAYER_USES_${layer})
    pk_layer_closure(${used} below)
    list(APPEND result ${below})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The version's one home is the top-level project(); the browser build is a project of its own
# and reads it from there.
if(NOT DEFINED porutika_VERSION)
  file(STRINGS ${PK_ROOT_DIR}/CMakeLists.txt pk_project_line REGEX "^project\\(porutika VERSION")
  string(REGEX MATCH "VERSION ([0-9.]+)" pk_match "${pk_project_line}")
  set(porutika_VERSION ${CMAKE_MATCH_1})
endif()
set_property(SOURCE ${PK_ROOT_DIR}/src/app/version.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS PORUTIKA_VERSION="${porutika_VERSION}")
