# The program icon exists in the repository only as packaging/kestrune.svg,
# written by hand; tools/make_icon draws the PNG and ICO files a build needs
# from it.
set(KESTRUNE_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/kestrune.svg)
# The Windows icon file, for the version resource and the installer; drawn
# by tools/CMakeLists.txt (target kestrune_icon) in Windows builds.
set(KESTRUNE_ICO ${PROJECT_BINARY_DIR}/tools/kestrune.ico)
# A cross build runs the programs it makes only through an emulator.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(KESTRUNE_CAN_RUN_TOOLS OFF)
else()
  set(KESTRUNE_CAN_RUN_TOOLS ON)
endif()

# kestrune_draw_icon(OUTPUT SIZE...): a rule, in the calling folder, that
# draws OUTPUT (.png, one SIZE; .ico, one image per SIZE). A target of that
# folder must list OUTPUT among its sources or depend on it.
function(kestrune_draw_icon output)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND make_icon ${KESTRUNE_ICON_SVG} ${output} ${ARGN}
    DEPENDS make_icon ${KESTRUNE_ICON_SVG}
    COMMENT "Drawing the icon ${name}"
    VERBATIM)
endfunction()

# kestrune_add_window_icon(TARGET): the icon as Qt resources
# :/icons/kestrune-SIZE.png, for QApplication::setWindowIcon; on Windows
# also the icon file that the target's kestrune.rc names.
function(kestrune_add_window_icon target)
  if(NOT KESTRUNE_CAN_RUN_TOOLS)
    message(FATAL_ERROR "The icon of ${target} is drawn by a program of this build: "
                        "set CMAKE_CROSSCOMPILING_EMULATOR to run it")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs)
  foreach(size 16 24 32 48 64 128 256)
    kestrune_draw_icon(${dir}/kestrune-${size}.png ${size})
    list(APPEND pngs ${dir}/kestrune-${size}.png)
  endforeach()
  qt_add_resources(${target} kestrune_icons PREFIX /icons BASE ${dir} FILES ${pngs})
  if(WIN32)
    # kestrune.rc names "kestrune.ico", found through the include path.
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/tools)
    add_dependencies(${target} kestrune_icon)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/resources/kestrune.rc APPEND PROPERTY OBJECT_DEPENDS ${KESTRUNE_ICO})
  endif()
endfunction()
