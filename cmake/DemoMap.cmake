# A demo map for a newcomer, made at build time in build/demo-map/: a real picture from Debian's
# gnome-backgrounds cut into 64 x 32 BMP tiles named as a game's Town Map is (t10001.bmp ...),
# 40 x 30 cells. Tiles 11, 21 and 31 are left out, so that the numbers give the width: tile 1 and
# the next tile ending in 1, tile 41, stand one row apart. scripts/run.sh opens it when given no
# tile; the README's tessaview-export examples use it.
set(TESSAVIEW_DEMO_PICTURE /usr/share/backgrounds/gnome/symbolic-l.webp)
set(TESSAVIEW_DEMO_MAP ${CMAKE_BINARY_DIR}/demo-map)
find_package(Python3 COMPONENTS Interpreter)
find_program(DWEBP dwebp)
if(NOT Python3_Interpreter_FOUND OR NOT DWEBP OR NOT EXISTS ${TESSAVIEW_DEMO_PICTURE})
  message(STATUS "No demo map: it needs python3, dwebp and ${TESSAVIEW_DEMO_PICTURE} "
                 "(scripts/setup.sh installs them)")
  return()
endif()
# The last tile stands for the whole directory, which is made afresh whenever the picture or the
# script changes.
set(last_tile ${TESSAVIEW_DEMO_MAP}/t11200.bmp)
add_custom_command(OUTPUT ${last_tile}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESSAVIEW_DEMO_MAP}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make_real_map.py
          ${TESSAVIEW_DEMO_PICTURE} ${TESSAVIEW_DEMO_MAP} 40 1200 --holes 11,21,31
          --crop 0,1280,4096,1536
  DEPENDS ${TESSAVIEW_DEMO_PICTURE} ${PROJECT_SOURCE_DIR}/scripts/make_real_map.py
  COMMENT "Cutting the demo map into build/demo-map/"
  VERBATIM)
add_custom_target(demo_map ALL DEPENDS ${last_tile})
