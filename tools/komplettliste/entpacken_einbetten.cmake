# Puts fflate's browser build, with its licence, in front of the page's unpacking (entpacken.js):
# the script the page holds, written as a JavaScript file (which the unpacking's test runs) and as
# the generator's header. fflate's build assigns its library to `self.fflate`; a `self` of its own
# keeps that from the page's window.
#   cmake -DFFLATE=DIR -DENTPACKEN=entpacken.js -DSKRIPT=OUT.js -DKOPF=OUT.h -P entpacken_einbetten.cmake
if(NOT EXISTS "${FFLATE}/umd/index.js")
  message(FATAL_ERROR "fflate is missing in ${FFLATE}: run tools/setup.sh (npm ci --ignore-scripts in tools/piclib)")
endif()
file(READ "${FFLATE}/package.json" paket)
string(JSON version GET "${paket}" version)
file(READ "${FFLATE}/LICENSE" lizenz)
file(READ "${FFLATE}/umd/index.js" bibliothek)
file(READ "${ENTPACKEN}" entpacken)
string(STRIP "${lizenz}" lizenz)
string(STRIP "${bibliothek}" bibliothek)
set(skript "/* fflate ${version}\n\n${lizenz}\n*/\nconst fflate = (() => {\n  const self = {};\n  ${bibliothek}\n  return self.fflate;\n})();\n${entpacken}")
# The page's script ends at the first "</script", and the header's raw string at the first ")js\"".
foreach(ende IN ITEMS "</script" ")js\"")
  string(FIND "${skript}" "${ende}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "The list's unpacking holds \"${ende}\", which would end its script early")
  endif()
endforeach()
file(WRITE "${SKRIPT}" "${skript}")
file(WRITE "${KOPF}" "#pragma once\ninline constexpr char entpacken_js[] = R\"js(")
file(APPEND "${KOPF}" "${skript}")
file(APPEND "${KOPF}" ")js\";\n")
