include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The layer check reads from CMake's file API which line of which CMake file added a source, an
# option or a link (tools/pruefe_gebrauch.py). CMake answers only a query that was there when it
# started: the glob, taken before the query is written, finds it at the first build, so the build
# configures once more and the answer is there.
set(numarel_anfrage ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/client-numarel)
file(GLOB numarel_anfrage_da CONFIGURE_DEPENDS ${numarel_anfrage}/codemodel-v2)
if(NOT numarel_anfrage_da)
  file(WRITE ${numarel_anfrage}/codemodel-v2 "")
endif()

# The layers from the ground up stand once, in tools/schichten.txt: NUMAREL_SCHICHTORDNER lists
# their folders in that order.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/schichten.txt numarel_schichtzeilen REGEX "^[^#]")
set(NUMAREL_SCHICHTORDNER "")
foreach(zeile IN LISTS numarel_schichtzeilen)
  string(REGEX MATCHALL "[^ \t]+" ordner "${zeile}")
  list(APPEND NUMAREL_SCHICHTORDNER ${ordner})
endforeach()

# At the end of the configuration, every layer's links lie below it and each of its static libraries
# is linked alone (tools/pruefe_schichtlinks.py):
# a refusal ends the configuration, naming the file and line of the link.
function(numarel_pruefe_schichtlinks)
  set(ordner_offen ${CMAKE_SOURCE_DIR})
  set(beschreibung "")
  set(eigenschaften SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
  set(arten quelle link schnittstelle)
  while(ordner_offen)
    list(POP_FRONT ordner_offen ordner)
    get_property(unter DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
    list(APPEND ordner_offen ${unter})
    get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(ziel IN LISTS ziele)
      get_target_property(typ ${ziel} TYPE)
      get_target_property(quellordner ${ziel} SOURCE_DIR)
      string(APPEND beschreibung "ziel ${ziel}\ntyp ${typ}\nordner ${quellordner}\n")
      foreach(eigenschaft art IN ZIP_LISTS eigenschaften arten)
        get_target_property(werte ${ziel} ${eigenschaft})
        if(werte)
          foreach(wert IN LISTS werte)
            string(APPEND beschreibung "${art} ${wert}\n")
          endforeach()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(datei ${CMAKE_BINARY_DIR}/schichten/ziele.txt)
  file(WRITE ${datei} "${beschreibung}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pruefe_schichtlinks.py ${datei}
                          ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "A layer's library links what its layer may not use, or is not linked alone:\n${ausgabe}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL numarel_pruefe_schichtlinks)

# Links a layer's library on its own against the layers below it and nothing else: a shared object
# of the whole layer with no undefined symbol left, so a call upward fails the build even where the
# program's link would find the symbol. Further arguments are what the layer may link besides its
# own dependencies. Shared with the sample tree of tests/schichten/, which shows the refusals.
function(numarel_schicht_allein schicht)
  # The layer's objects all come from its archive, its headers' inline functions from its own unit.
  numarel_kopfeinheit(${schicht} ${schicht}_allein quelle)
  add_library(${schicht}_allein SHARED ${quelle})
  target_link_libraries(${schicht}_allein PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${schicht}>" ${ARGN})
  numarel_ganz_gelinkt(${schicht}_allein)
  numarel_ohne_schwache_verweise(${schicht}_allein $<TARGET_FILE:${schicht}>)
endfunction()

# A shared library of a layer links as it is, allowing no undefined symbol, but the inline functions
# of its headers are not in it: each is compiled into the objects that call it. They are linked
# beside it, in a shared object of their own against it and what it links, so that a call up in one
# that only a layer above calls fails the build too.
function(numarel_koepfe_gelinkt bibliothek)
  numarel_kopfeinheit(${bibliothek} ${bibliothek}_koepfe quelle)
  add_library(${bibliothek}_koepfe SHARED ${quelle})
  target_link_libraries(${bibliothek}_koepfe PRIVATE ${bibliothek} ${ARGN})
  numarel_ganz_gelinkt(${bibliothek}_koepfe)
endfunction()

# The unit `ergebnis` (a path, for the target `einheit`) that includes the headers beside the
# sources of `bibliothek`, every inline function of theirs emitted where it is compiled with
# -fkeep-inline-functions (numarel_ganz_gelinkt): one that only a layer above calls is compiled into
# that layer's object alone, and a call up in it would never meet a link of the layer.
function(numarel_kopfeinheit bibliothek einheit ergebnis)
  get_target_property(quellen ${bibliothek} SOURCES)
  get_target_property(quellordner ${bibliothek} SOURCE_DIR)
  set(kopfordner "")
  foreach(quelle IN LISTS quellen)
    if(NOT quelle MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH quelle BASE_DIRECTORY ${quellordner} NORMALIZE OUTPUT_VARIABLE pfad)
      cmake_path(GET pfad PARENT_PATH ordner)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${ordner} im_baum)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${ordner} im_bau)
      if(im_baum AND NOT im_bau)
        list(APPEND kopfordner ${ordner})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES kopfordner)
  set(text "// A layer linked alone: its objects come from the layer's library, its headers' inline functions from here.\n")
  foreach(ordner IN LISTS kopfordner)
    file(GLOB koepfe CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ordner}/*.h)
    foreach(kopf IN LISTS koepfe)
      string(APPEND text "#include \"${kopf}\"\n")
    endforeach()
  endforeach()
  set(datei ${CMAKE_BINARY_DIR}/schichten/${einheit}.cpp)
  file(CONFIGURE OUTPUT ${datei} CONTENT "${text}")
  set(${ergebnis} ${datei} PARENT_SCOPE)
endfunction()

# The guards of a link that must see every call of the layer: no undefined symbol, every section
# kept, every inline function of its unit emitted, and a map of what it took.
function(numarel_ganz_gelinkt ziel)
  target_compile_options(${ziel} PRIVATE -fkeep-inline-functions)
  # All inline functions means the toolchain's too: one of <filesystem> calls a function that its
  # library keeps to itself. That name, the toolchain's own, is the only one left unresolved.
  target_link_options(${ziel} PRIVATE -Wl,--ignore-unresolved-symbol=_ZNSt10filesystem7__cxx114path5_List4typeENS1_5_TypeE)
  set_target_properties(${ziel} PROPERTIES AUTOMOC OFF)
  target_link_options(${ziel} PRIVATE -Wl,--no-undefined)
  # The linker drops an unused section unseen, with the undefined reference in it: the link keeps
  # them all, its last word, after any --gc-sections that a library passes on. A deferred call reads
  # its variables when it runs, so the target's name is written into it now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL target_link_libraries
                 ${ziel} PRIVATE -Wl,--no-gc-sections)")
  set_target_properties(${ziel} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/schichten)
  numarel_linkkarte(${ziel})
endfunction()

# The linker of `ziel` writes a map of what it took, every file it loaded (a linker script's too)
# and every archive member, which the layer check judges (tools/pruefe_gelinktes.py): what a link
# line names is not all that a link takes. Every linked target of a layer has one.
function(numarel_linkkarte ziel)
  target_link_options(${ziel} PRIVATE "LINKER:-Map=${CMAKE_BINARY_DIR}/schichten/${ziel}.map")
endfunction()

# --no-undefined lets an undefined weak symbol pass, so before `ziel` links, its layer's archives
# or objects are searched for one (tools/pruefe_schwache_verweise.sh). Run as part of the link, a
# refusal leaves no library behind and is given again by the next build.
function(numarel_ohne_schwache_verweise ziel)
  add_custom_command(TARGET ${ziel} PRE_LINK
                     COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pruefe_schwache_verweise.sh ${CMAKE_NM} ${CMAKE_CXX_COMPILER} ${ARGN}
                     COMMAND_EXPAND_LISTS VERBATIM)
endfunction()

# Every header below the folders `ORDNER` compiles when it is the first and only include, with the
# usage requirements of the libraries `MIT`: no header leans on another having come first, and the
# layer check sees every header, also one that no source includes.
function(numarel_koepfe_allein ziel)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ORDNER;MIT")
  set(muster "")
  foreach(ordner IN LISTS arg_ORDNER)
    list(APPEND muster ${CMAKE_SOURCE_DIR}/${ordner}/*.h)
  endforeach()
  file(GLOB_RECURSE koepfe CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${muster})
  set(quellen "")
  foreach(kopf IN LISTS koepfe)
    string(MAKE_C_IDENTIFIER ${kopf} name)
    set(quelle ${CMAKE_BINARY_DIR}/koepfe_allein/${name}.cpp)
    file(CONFIGURE OUTPUT ${quelle} CONTENT "#include \"${kopf}\"\n")
    list(APPEND quellen ${quelle})
  endforeach()
  add_library(${ziel} OBJECT ${quellen})
  target_link_libraries(${ziel} PRIVATE ${arg_MIT})
  set_target_properties(${ziel} PROPERTIES AUTOMOC OFF)
endfunction()
