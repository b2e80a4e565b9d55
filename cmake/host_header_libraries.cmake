# nlohmann/json is header-only: in a cross build the build machine's copy serves, alone, as a
# header folder of its own (no other header of the build machine may reach the cross
# compiler), behind the package name the core asks for.
find_path(MIMBLE_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT MIMBLE_HOST_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian: nlohmann-json3-dev)")
endif()
set(MIMBLE_JSON_COPY ${CMAKE_BINARY_DIR}/host-headers)
file(COPY ${MIMBLE_HOST_JSON_INCLUDE}/nlohmann DESTINATION ${MIMBLE_JSON_COPY}/include)
file(WRITE ${MIMBLE_JSON_COPY}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${MIMBLE_JSON_COPY}/include
    INTERFACE_INCLUDE_DIRECTORIES ${MIMBLE_JSON_COPY}/include)
endif()
")
# The version the headers declare (detail/abi_macros.hpp since 3.11).
file(STRINGS ${MIMBLE_HOST_JSON_INCLUDE}/nlohmann/detail/abi_macros.hpp version_lines
     REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) +[0-9]+")
set(json_version "")
foreach(line IN LISTS version_lines)
  string(REGEX MATCH "VERSION_[A-Z]+ +([0-9]+)" part "${line}")
  list(APPEND json_version ${CMAKE_MATCH_1})
endforeach()
list(JOIN json_version "." json_version)
file(WRITE ${MIMBLE_JSON_COPY}/nlohmann_jsonConfigVersion.cmake
"set(PACKAGE_VERSION ${json_version})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
")
set(nlohmann_json_DIR ${MIMBLE_JSON_COPY} CACHE PATH "nlohmann_json for the cross build" FORCE)
