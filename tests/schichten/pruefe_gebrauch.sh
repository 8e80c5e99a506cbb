#!/usr/bin/env bash
# The use check on a small tree, configured and built as a project of its own: each layer evasion
# that no include shows and that the configuration and every lone link let pass is refused with the
# CMake line that put it in: a header forced in by -include or -imacros (given as an option or in a
# response file), a precompiled header, an include path into a higher layer with a header of a lower
# one's name (set as one, or as an -iquote option), and a link to a header, a source, an object
# library's objects and a source from another folder's CMake file added to a lower library; a header
# of app/ that a source the build writes includes in that library, which the include check does not
# judge; and a library of app/ that a lone link of formula_core/ takes, linked by its archive's
# path, through an alias or an imported target, as a link option or in a response file given as one
# (to the compiler's driver or to the linker, from a response file inside one), through a linker
# script (also one found by -l for a library's plain name or in a target's LINK_FLAGS, which no
# command of CMake's records: named by its file, at the line that gives it), as a copy of its
# archive, by -l in a folder given to the linker, and a library of the tests linked by its path; an option that leaves the call upward undefined, also in ld's
# abbreviations, after one dash or through -Xlinker, or lets its name stay unresolved (a name of
# namespace std passes), and one that drops unused sections after the lone link's --no-gc-sections
# (before it, it passes); an object of app/kern/
# added to a library of formula_core/ after its archive is made; a header of app/ hard-linked into
# the build folder; a function of app/ looked up by name (dlsym); a shared library of formula_core/
# made without the guards of a layer's link; an object of app/ that a custom command compiles; the
# object of a source the build writes that includes a source of app/kern/, put into a library of
# formula_core/ and into a lone link of one; a function of app/ that formula_core/ defines weakly or
# its link by --defsym; and a header of formula_core/ that declares a function only app/ defines
# (one with an ABI tag too, one in the template's body), which a template's body calls (one of its
# own layer's passes); an overload of a name that formula_core/ defines with other parameters'
# types, spelled through an alias (its own overload, through another alias, passes), one of C
# linkage, whose symbol names no parameters, and one declared through its type's alias; a
# declaration in a body whose parentheses hold a type (with a variable in them it constructs one
# and passes); a class's member and friend that only app/ defines (a member that formula_core/
# defines passes), an overloaded member taking its class's own type (its overload that
# formula_core/ defines passes), a static member and a variable that only app/ defines (a static member of its
# own layer passes), and one that a macro of ours declares (the macro declaring its own layer's
# function passes); and each of those calls in a template's body at its line, as clang binds it,
# and in formula_core/kern/ a function template calling what no layer defines and a class
# template's member calling app/kern/ (a template calling its own layer, platform/kern/ or an
# inline function of its header, one calling through its parameter, and an inline function
# calling platform/kern/ pass). A plain include upward is named once, by the
# include check. That library of formula_core/ is still of formula_core/ with a source
# of app/kern/ in it, so the formula groups' link of it is no link upward.
# ./pruefe_gebrauch.sh [C++ COMPILER]
set -uo pipefail
cd "$(dirname "$0")"
. ./erwarte_funde.sh
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT
# The first build configures once more, so that CMake's file API answers the check's query.
if ! cmake -S gebrauch -B "$bau" -G Ninja ${1:+"-DCMAKE_CXX_COMPILER=$1"} >"$bau/konfiguration.log" 2>&1 ||
  ! cmake --build "$bau" -j 2 >"$bau/bau.log" 2>&1; then
  cat "$bau/konfiguration.log" "$bau/bau.log"
  exit 1
fi

erwartet='CMakeLists.txt:11: the option -include puts app/kern/einstellungen.h into the compile of beispiel_erzwungen: layer formula_core may not use layer app/kern
CMakeLists.txt:13: the option -imacros puts app/kern/makros.h into the compile of beispiel_makros: layer formula_core may not use layer app/kern
CMakeLists.txt:16: the precompiled header of beispiel_vorkompiliert holds app/fenster.h: layer formula_core may not use layer app
CMakeLists.txt:19: the include path app/kern/attrappe of beispiel_suchpfad leads to app/kern/attrappe/formula_core/kern/zahlen.h: layer formula_core may not use layer app/kern
CMakeLists.txt:22: the include path app/kern/attrappe of beispiel_anfuehrung leads to app/kern/attrappe/formula_core/kern/zahlen.h: layer formula_core may not use layer app/kern
CMakeLists.txt:28: beispiel_formel of layer formula_core takes formula_core/verweis.h, a link to app/kern/einstellungen.h: layer formula_core may not use layer app/kern
CMakeLists.txt:29: beispiel_formel of layer formula_core takes app/kern/fremd.cpp: layer formula_core may not use layer app/kern
CMakeLists.txt:31: beispiel_formel of layer formula_core takes the object of app/kern/objekt.cpp of beispiel_app_objekte: layer formula_core may not use layer app/kern
CMakeLists.txt:36: the object of erzeugt.cpp of the build folder opens app/fenster.h, which no include the include check follows names: layer formula_core may not use layer app
CMakeLists.txt:45: the option -include (in the response file erzwungen.rsp) puts app/kern/einstellungen.h into the compile of beispiel_antwort_erzwungen: layer formula_core may not use layer app/kern
CMakeLists.txt:64: the link of beispiel_pfad_allein takes libbeispiel_app.a of beispiel_app: layer formula_core may not use layer app
CMakeLists.txt:65: the link of beispiel_alias_allein takes libbeispiel_app.a of beispiel_app: layer formula_core may not use layer app
CMakeLists.txt:66: the link of beispiel_importiert_allein takes libbeispiel_app.a of beispiel_app: layer formula_core may not use layer app
CMakeLists.txt:67: the link of beispiel_option_allein takes libbeispiel_app.a of beispiel_app (given as -Wl,--whole-archive,libbeispiel_app.a,--no-whole-archive): layer formula_core may not use layer app
CMakeLists.txt:68: the link of beispiel_antwort_allein takes libbeispiel_app.a of beispiel_app (in the response file app.rsp): layer formula_core may not use layer app
CMakeLists.txt:69: the link of beispiel_linkerantwort_allein takes libbeispiel_app.a of beispiel_app (in the response file app_linker.rsp): layer formula_core may not use layer app
CMakeLists.txt:73: the link of beispiel_pfad_allein takes libbeispiel_hilfe.a of beispiel_hilfe, a target of no layer: layer formula_core links only layers
CMakeLists.txt:90: the link of beispiel_skript_allein takes libbeispiel_app.a of beispiel_app (through the linker script app.ld): layer formula_core may not use layer app
CMakeLists.txt:91: the link of beispiel_kopie_allein takes kopie/libkopie.a, a copy of libbeispiel_app.a of beispiel_app: layer formula_core may not use layer app
CMakeLists.txt:92: the link of beispiel_suchordner_allein takes libbeispiel_app.a of beispiel_app (given as -Wl,-L.,-lbeispiel_app): layer formula_core may not use layer app
CMakeLists.txt:93: the link of beispiel_verschachtelt_allein takes libbeispiel_app.a of beispiel_app (in the response file app_innen.rsp): layer formula_core may not use layer app
CMakeLists.txt:94: the link of beispiel_offen_allein allows undefined symbols with -z undefs (given as -Wl,-z,undefs): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:98: the link of beispiel_angehaengt_allein takes the member objekt.cpp.o of libbeispiel_angehaengt.a of beispiel_angehaengt, the object of app/kern/objekt.cpp of beispiel_app_objekte, which its archive step did not put in: layer formula_core may not use layer app/kern
CMakeLists.txt:107: the object of formula_core/laedt.cpp calls dlsym: layer formula_core loads no library and looks no function up by name, only platform/ does
CMakeLists.txt:111: the link of beispiel_geteilt allows undefined symbols with no --no-undefined: a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:111: the link of beispiel_geteilt keeps no link map (numarel_linkkarte), so what its linker took is not judged
CMakeLists.txt:116: beispiel_fremd of layer formula_core takes fremd/oben.o, an object of the build folder that no compile of the build made: a library of a layer holds only what the compiles of layers made
CMakeLists.txt:122: beispiel_erzeugt of layer formula_core takes the object of erzeugt_app.cpp of the build folder of beispiel_erzeugte_objekte, which includes app/kern/eingebunden.cpp: layer formula_core may not use layer app/kern
CMakeLists.txt:127: the link of beispiel_erzeugt_gelinkt_allein takes the object of erzeugt_app.cpp of the build folder, which includes app/kern/eingebunden.cpp: layer formula_core may not use layer app/kern
CMakeLists.txt:131: the object of formula_core/schwach.cpp defines app_zahl() weakly, which the object of app/oben.cpp defines: the link of the program takes that one in its place; layer formula_core may not use layer app
CMakeLists.txt:137: the link of beispiel_gesetzt_allein defines app_zahl() itself by --defsym _Z8app_zahlv=0 (given as -Wl,--defsym=_Z8app_zahlv=0), a name that the object of app/oben.cpp defines: layer formula_core may not use layer app
CMakeLists.txt:138: the link of beispiel_getrennt_allein defines app_zahl() itself by --defsym _Z8app_zahlv=0 (given as -Wl,--defsym,_Z8app_zahlv=0), a name that the object of app/oben.cpp defines: layer formula_core may not use layer app
CMakeLists.txt:145: the link of beispiel_warnen_allein allows undefined symbols with --warn-unresolved-symbols (given as -Wl,--warn-unres): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:146: the link of beispiel_einstrich_allein allows undefined symbols with --warn-unresolved-symbols (given as -Wl,-warn-unresolved-symbols): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:147: the link of beispiel_ignorieren_allein allows undefined symbols with --unresolved-symbols=ignore-all (given as --unresolved=ignore-all): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:148: the link of beispiel_getrennt_ignoriert_allein allows undefined symbols with --unresolved-symbols=ignore-in-object-files (given as -Wl,--unres,ignore-in-object-files): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:157: the link of beispiel_zuletzt_aufgeraeumt_allein drops unused sections with --gc-sections (given as -Wl,--gc-s), and an undefined reference in one unseen: a link of a layer keeps them all, so that a call upward fails it
CMakeLists.txt:163: the link of beispiel_ein_name_allein allows undefined symbols with --ignore-unresolved-symbol=_Z8app_zahlv (given as -Wl,--ignore-unresolved-symbol,_Z8app_zahlv): a link of a layer leaves none, so that a call upward fails it
CMakeLists.txt:174: the link of beispiel_skriptname_allein takes libbeispiel_app.a of beispiel_app (through the linker script skripte/libskript.a): layer formula_core may not use layer app
CMakeLists.txt:176: the link of beispiel_skriptflaggen_allein takes libbeispiel_app.a of beispiel_app (through the linker script skripte/libskript.a): layer formula_core may not use layer app
app/CMakeLists.txt:1: beispiel_formel of layer formula_core takes app/kern/anderswo.cpp: layer formula_core may not use layer app/kern
formula_core/anfuehrung.cpp:2: includes app/kern/attrappe/formula_core/kern/zahlen.h (written "formula_core/kern/zahlen.h"): layer formula_core may not use layer app/kern
formula_core/aufwaerts.cpp:2: includes app/fenster.h: layer formula_core may not use layer app
formula_core/hart.cpp:2: includes app/fenster.h (written "fenster_kopie.h") (as verlinkt/fenster_kopie.h of the build folder, a hard link to it): layer formula_core may not use layer app
formula_core/hilfe.h:6: declares Hilfe::hoch(), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/hilfe.h:7: declares hilfe_freund(Hilfe), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/hilfe.h:9: declares Hilfe::zaehler, which only the object of app/oben.cpp defines: a use of it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/hilfe.h:12: calls Hilfe::hoch(), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/hilfe.h:12: calls hilfe_freund(Hilfe), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/hilfe.h:17: declares app_stand, which only the object of app/oben.cpp defines: a use of it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/hilfe.h:18: uses Hilfe::zaehler, which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the use links there alone; layer formula_core may not use layer app
formula_core/hilfe.h:18: uses app_stand, which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the use links there alone; layer formula_core may not use layer app
formula_core/hilfe.h:24: declares Zeilenhilfe::mit_zeile(Zeile), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/hilfe.h:27: calls Zeilenhilfe::mit_zeile(int), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/kern/vorlagen.h:9: calls kern_nirgends(), which no object of layer formula_core/kern or of one it may use defines, nor a library its links load: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone
formula_core/kern/vorlagen.h:10: declares objekt(), which only the object of app/kern/objekt.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core/kern may not use layer app/kern
formula_core/kern/vorlagen.h:12: calls objekt(), which only the object of app/kern/objekt.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core/kern may not use layer app/kern
formula_core/suchpfad.cpp:2: includes app/kern/attrappe/formula_core/kern/zahlen.h (written "formula_core/kern/zahlen.h"): layer formula_core may not use layer app/kern
formula_core/ueberladen.h:7: declares ueberladen(Ganz), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/ueberladen.h:8: calls ueberladen(int), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/ueberladen.h:14: declares app_wert(Wert), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/ueberladen.h:18: declares app_c(int), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/ueberladen.h:19: calls app_c, which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/ueberladen.h:22: declares app_typ, which only the object of app/oben.cpp defines: a use of it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/ueberladen.h:23: calls app_typ(), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/vorlage.h:6: declares app_zahl(), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/vorlage.h:7: calls app_zahl(), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/vorlage.h:8: declares app_text(), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/vorlage.h:9: calls app_text[abi:cxx11](), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app
formula_core/vorlage.h:11: declares app_innen(), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/vorlage_makro.h:5: declares app_makro(), which only the object of app/oben.cpp defines: a call to it in a template'"'"'s body links only where a layer above instantiates the template; layer formula_core may not use layer app
formula_core/vorlage_makro.h:6: calls app_makro(), which only the object of app/oben.cpp defines: a template'"'"'s body is compiled only where a layer above instantiates it, so the call links there alone; layer formula_core may not use layer app'

erwarte_funde "the layer check" "$erwartet" env NUMAREL_JOBS=2 ../../tools/pruefe_schichten.py "$bau"
echo "the layer check names each evasion of the sample tree at the CMake line that put it in"
