# The browser version: the same game sources built with emscripten into
# index.html + index.js + index.wasm + index.data. The libraries come from
# scripts/web-deps.sh (SLOTS_WEB_SYSROOT); the outside services use the
# browser's forms in src/platform/web/ in place of the desktop's.
set(SLOTS_WEB_SYSROOT "" CACHE PATH "Folder with the web libraries (scripts/web-deps.sh prints it)")
if(NOT SLOTS_WEB_SYSROOT OR NOT EXISTS "${SLOTS_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "SLOTS_WEB_SYSROOT must name the folder scripts/web-deps.sh built (got '${SLOTS_WEB_SYSROOT}')")
endif()
# The header-only libraries come from the build machine's packages; a folder of
# links keeps the rest of its /usr/include (glibc's headers) out of the build.
set(WEB_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(MAKE_DIRECTORY ${WEB_HOST_INCLUDE})
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_INCLUDE}/${dir} SYMBOLIC)
endforeach()
set(SLOTS_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")

# The desktop-only services: sockets and their worker threads, the Secret Service.
file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "src/platform/sdl/(sdl_app|desktop_notifications|sdl_url_opener)\\.cpp$")
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX
  "src/platform/services/(http_worker|secret_service_credential_store|interface_reachability)\\.cpp$")
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS
  src/core/*.cpp src/slots/*.cpp src/presentation/*.cpp src/bonus/*.cpp src/lobby/*.cpp
  src/missions/*.cpp src/online/*.cpp src/notify/*.cpp src/ads/*.cpp src/scenes/*.cpp)

set(WEB_FLAGS -fexceptions)
set(WEB_LIBS ${SLOTS_WEB_SYSROOT}/lib/libSDL2_ttf.a ${SLOTS_WEB_SYSROOT}/lib/libharfbuzz.a
  ${SLOTS_WEB_SYSROOT}/lib/libfreetype.a
  ${SLOTS_WEB_SYSROOT}/lib/libSDL2_image.a ${SLOTS_WEB_SYSROOT}/lib/libSDL2_mixer.a
  ${SLOTS_WEB_SYSROOT}/lib/libSDL2.a ${SLOTS_WEB_SYSROOT}/lib/libsqlite3.a)

add_executable(slots-web src/apps/slots_web_main.cpp src/apps/web/web_online_services.cpp src/apps/support/app_options.cpp
  src/apps/support/command_line.cpp src/apps/support/game_session.cpp src/apps/support/scenario_runner.cpp
  src/apps/support/machine_commands.cpp src/apps/support/daily_commands.cpp src/apps/support/lobby_commands.cpp
  ${WEB_ENGINE_SOURCES} ${WEB_GAME_SOURCES})
target_include_directories(slots-web PRIVATE src src/platform/web/compat ${SLOTS_WEB_SYSROOT}/include)
target_include_directories(slots-web SYSTEM PRIVATE ${WEB_HOST_INCLUDE})
target_compile_options(slots-web PRIVATE ${SLOTS_WARNINGS} ${WEB_FLAGS} -Wno-gnu-include-next
  -Wno-deprecated-experimental-coroutine)
target_compile_definitions(slots-web PRIVATE SLOTS_DATA_DIR="/game/data" SLOTS_HAVE_SDL=1)
target_link_libraries(slots-web PRIVATE ${WEB_LIBS} idbfs.js)
target_link_options(slots-web PRIVATE ${WEB_FLAGS}
  -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sFETCH=1 -sENVIRONMENT=web
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/game/data"
  # The machines' scenarios, which the page can play (?script=) to show a machine as its screenshot does.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/docs/examples/machines@/game/examples/machines"
  # The lobby's, which shows its labels fitted as the desktop's are.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/docs/examples/lobby.txt@/game/examples/lobby.txt"
  "SHELL:--preload-file ${SLOTS_FONT_SOURCE_DIR}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${SLOTS_FONT_SOURCE_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/src/platform/web/shell.html")
# The packaged files go into index.data at the link: a changed one links again.
file(GLOB_RECURSE WEB_PACKAGED_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/* ${CMAKE_SOURCE_DIR}/docs/examples/machines/*
  ${CMAKE_SOURCE_DIR}/docs/examples/lobby.txt)
set_target_properties(slots-web PROPERTIES OUTPUT_NAME index SUFFIX .html
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/shell.html;${WEB_PACKAGED_FILES}")
