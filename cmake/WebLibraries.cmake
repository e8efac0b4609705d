# The browser build's libraries: static archives that scripts/web-deps.sh built from Debian's
# sources. Named as the native build's pkg-config targets, so the rest of the build is the same.
set(HEARTMEND_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web-deps.sh installed")
if(NOT EXISTS "${HEARTMEND_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${HEARTMEND_WEB_PREFIX}: run scripts/web-deps.sh first")
endif()

function(heartmend_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(name ${ARGN})
    list(APPEND archives "${HEARTMEND_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  # By path: a -l name would let emcc reach for its own (downloaded) ports.
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HEARTMEND_WEB_PREFIX}/include/SDL2;${HEARTMEND_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

heartmend_web_library(PkgConfig::SDL2 SDL2_image SDL2_mixer SDL2)
heartmend_web_library(PkgConfig::JANSSON jansson)
heartmend_web_library(PkgConfig::SQLITE sqlite3)
heartmend_web_library(PkgConfig::XML pugixml)
heartmend_web_library(PkgConfig::PNG png z)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The game's code, heartmend.js and .wasm, beside our own index.html and page.js in build/web/out;
# tools/website packs the content and makes the site of them (scripts/web-build.sh).
function(heartmend_web_page target)
  set(page "${CMAKE_BINARY_DIR}/out")
  # A response file: CMake would double the dollar signs of these names on the command line.
  # SDL built from source needs both, or the canvas stays black.
  file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"callMain\",\"ccall\",\"addRunDependency\",\"removeRunDependency\",\"FS_createPath\",\"FS_createDataFile\",\"FS_createPreloadedFile\"]"
    -sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"])
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${page}")
  set(files index.html page.js)
  set(copies)
  foreach(f ${files})
    add_custom_command(OUTPUT "${page}/${f}" DEPENDS "${CMAKE_SOURCE_DIR}/web/${f}"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${f}" "${page}/${f}" VERBATIM)
    list(APPEND copies "${page}/${f}")
  endforeach()
  # The game's privacy policy, made with its content: a page of the site the game opens by name.
  add_custom_command(OUTPUT "${page}/privacy.html" DEPENDS "${CMAKE_SOURCE_DIR}/assets/misc/privacy.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/misc/privacy.html" "${page}/privacy.html" VERBATIM)
  list(APPEND copies "${page}/privacy.html")
  add_custom_target(${target}_page ALL DEPENDS ${copies})
  add_dependencies(${target} ${target}_page)
endfunction()
