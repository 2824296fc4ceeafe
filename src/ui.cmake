# torvane_ui and the executable torvane: the root view, the preferences, the screens, the shared
# controls and the platform layers that need a display. Included from src/CMakeLists.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick Multimedia)

set(TORVANE_ANDROID_APP_ID "" CACHE STRING "Advertising SDK app identifier (Android)")
set(TORVANE_ANDROID_APP_SIGNATURE "" CACHE STRING "Advertising SDK app signature (Android)")
set(TORVANE_IOS_APP_ID "" CACHE STRING "Advertising SDK app identifier (iOS)")
set(TORVANE_IOS_APP_SIGNATURE "" CACHE STRING "Advertising SDK app signature (iOS)")

file(GLOB TORVANE_UI_PLATFORM CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/gui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/platform/gui/*.h)
# Every C++ file of the interface folders; the QML files beside them form the module "Torvane".
file(GLOB_RECURSE TORVANE_UI_CPP CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/Screens/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Screens/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/UIcontrols/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/UIcontrols/*.h)
file(GLOB_RECURSE TORVANE_UI_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/Screens/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/UIcontrols/*.qml)
list(APPEND TORVANE_UI_QML Kavo.qml)

qt_add_library(torvane_ui STATIC)
target_sources(torvane_ui PRIVATE ${TORVANE_UI_PLATFORM})
target_include_directories(torvane_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The generated type registration names each header by its bare file name: every folder that
# holds an interface header is on the include path.
set(TORVANE_UI_HEADER_DIRS "")
foreach(f ${TORVANE_UI_CPP})
  if(f MATCHES "\\.h$")
    get_filename_component(d ${CMAKE_CURRENT_SOURCE_DIR}/${f} DIRECTORY)
    list(APPEND TORVANE_UI_HEADER_DIRS ${d})
  endif()
endforeach()
list(REMOVE_DUPLICATES TORVANE_UI_HEADER_DIRS)
target_include_directories(torvane_ui PRIVATE ${TORVANE_UI_HEADER_DIRS})
target_link_libraries(torvane_ui PUBLIC torvane_core torvane_draw Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Multimedia)
target_compile_definitions(torvane_ui PRIVATE
  TORVANE_ANDROID_APP_ID="${TORVANE_ANDROID_APP_ID}"
  TORVANE_ANDROID_APP_SIGNATURE="${TORVANE_ANDROID_APP_SIGNATURE}"
  TORVANE_IOS_APP_ID="${TORVANE_IOS_APP_ID}"
  TORVANE_IOS_APP_SIGNATURE="${TORVANE_IOS_APP_SIGNATURE}")

qt_add_qml_module(torvane_ui
  URI Torvane
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Torvane
  DEPENDENCIES QtQuick
  QML_FILES ${TORVANE_UI_QML}
  SOURCES KavoView.h KavoView.cpp KavoGlobal.h KavoGlobal.cpp Settings.h Settings.cpp
    ${TORVANE_UI_CPP})

# The embedded assets: fonts, language flags, the menu's background, music and the turn sound.
set(TORVANE_ASSETS ${PROJECT_SOURCE_DIR}/assets)
file(GLOB TORVANE_ASSET_FILES CONFIGURE_DEPENDS
  ${TORVANE_ASSETS}/fonts/*.ttf ${TORVANE_ASSETS}/CountryFlags/*.svg
  ${TORVANE_ASSETS}/Images/*.svg ${TORVANE_ASSETS}/Images/*.png
  ${TORVANE_ASSETS}/sounds/*.ogg ${TORVANE_ASSETS}/sounds/*.wav)
qt_add_resources(torvane_ui torvane_assets
  PREFIX /
  BASE ${TORVANE_ASSETS}
  FILES ${TORVANE_ASSET_FILES})

qt_add_executable(torvane main.cpp)
target_link_libraries(torvane PRIVATE torvane_ui torvane_uiplugin torvane_ws)
