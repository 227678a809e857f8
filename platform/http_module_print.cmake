# Writes what the network module built beside the program is: its size and SHA-256,
# which the program compares before it loads a module (platform/http_get.cpp).
#   cmake -DMODULE=<module> -DHEADER=<header> -P http_module_print.cmake
file(SIZE ${MODULE} size)
file(SHA256 ${MODULE} sha256)
set(text "#pragma once\n// Written by the build (platform/http_module_print.cmake): the network module built with this program.\n\n#include <cstddef>\n\nnamespace lumeo {\n\ninline constexpr std::size_t kHttpModuleSize = ${size};\ninline constexpr char kHttpModuleSha256[] = \"${sha256}\";\n\n}  // namespace lumeo\n")
if(EXISTS ${HEADER})
  file(READ ${HEADER} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${HEADER} "${text}")
endif()
