# Links a layer's library on its own against the layers below it and nothing else: a shared object
# of the whole layer with no undefined symbol left, so a call upward fails the build even where the
# program's link would find the symbol. Further arguments are what the layer may link besides its
# own dependencies. Shared with the sample tree of tests/schichten/, which shows the refusal.
function(numarel_schicht_allein schicht)
  # A library needs a source of its own; the layer's objects all come from its archive.
  set(leer ${CMAKE_BINARY_DIR}/schichten/leer.cpp)
  file(CONFIGURE OUTPUT ${leer} CONTENT "// A layer linked alone: its objects come from the layer's archive.\n")
  add_library(${schicht}_allein SHARED ${leer})
  target_link_libraries(${schicht}_allein PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${schicht}>" ${ARGN})
  target_link_options(${schicht}_allein PRIVATE -Wl,--no-undefined)
  set_target_properties(${schicht}_allein PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/schichten)
endfunction()
