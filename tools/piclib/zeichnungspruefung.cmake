# The sources of the drawing checks: the picture build runs them on every drawing, and its tests and
# the benchmark of the checks run the same ones, so that the three cannot drift apart.
set(zeichnungspruefung_quellen
    raster.cpp dib.cpp tabellen.cpp schriftgroesse.cpp beschriftung_pruefen.cpp zeichnung_lesen.cpp
    tags_lesen.cpp css_regeln.cpp benennung_pruefen.cpp benennungen_lesen.cpp bogen_geometrie.cpp lage_pruefen.cpp tinte.cpp formen.cpp
    formen_gezeigt.cpp striche_pruefen.cpp seiten_pruefen.cpp masslinien_pruefen.cpp arten_pruefen.cpp
    beschriftung_ausrichtung.cpp einmal_gezeichnet_pruefen.cpp linien_gezeigt_pruefen.cpp
    winkelmarken_pruefen.cpp unverschoben_pruefen.cpp figuren_pruefen.cpp
    benannte_geometrie_pruefen.cpp pfeilrichtung_pruefen.cpp
    kreise.cpp mittelpunkt_pruefen.cpp doppelt_gezogen_pruefen.cpp
    solide_stuecke.cpp stueckweise_pruefen.cpp gezeigte_stuecke.cpp verdeckte_kanten_pruefen.cpp
    sehnentangente_pruefen.cpp)
list(TRANSFORM zeichnungspruefung_quellen PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
