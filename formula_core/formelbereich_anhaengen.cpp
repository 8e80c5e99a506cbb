/*
 * Makes and deletes the formula area's controls by walking one list that pairs each member with
 * its template name. Attaching and releasing both pass a lambda to fuer_jedes_element, so a
 * control added to that list is covered by both. While attaching, vorlagen_id turns each name into
 * the dialog id under which the control is created on the form.
 */
#include "formula_core/formelbereich_anhaengen.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "formula_core/formelbereich.h"
#include "platform/wbuttons.h"
#include "platform/wdialogtemplate.h"
#include "platform/wform.h"
#include "platform/wlabel.h"
#include "platform/wmediaplayer.h"
#include "platform/wpicturebox.h"
#include "platform/wstatisch.h"
#include "platform/wtextbox.h"

namespace {

// Calls tue(member, template name) for every control member of the area.
template <class Tue>
void fuer_jedes_element(Formelbereich& f, Tue&& tue) {
    // Array members count from 0 and template names from 1: parameterboxen[2] goes with
    // "textb_parameter_3".
    auto reihe = [&tue](auto& members, const char* stamm) {
        for (std::size_t i = 0; i < members.size(); ++i) tue(members[i], stamm + std::to_string(i + 1));
    };
    tue(f.mediapl_1, "mediapl_1");
    reihe(f.parameterboxen, "textb_parameter_");
    reihe(f.parameterlabels, "label_parameter_");
    reihe(f.zeilensymbole, "label_symbol_");
    reihe(f.statusbilder, "pictb_parameter_");
    tue(f.textb_ergebnis, "textb_ergebnis");
    tue(f.label_ergebnis_2, "label_ergebnis_2");
    tue(f.label_symbol_ergebnis, "label_symbol_ergebnis");
    tue(f.label_formel_, "label_formel_");
    tue(f.label_ergebnis_1, "label_ergebnis_1");
    tue(f.label_parametereingabe, "label_parametereingabe");
    tue(f.pictb_1, "pictb_1");
    tue(f.label_formel_umstellen, "label_formel_umstellen");
    tue(f.label_formelname, "label_formelname");
    tue(f.cb_zurueck, "cb_zurueck");
    tue(f.cb_vor, "cb_vor");
    reihe(f.optionsknoepfe, "optb_fumstellen_");
    reihe(f.optionssymbole, "label_symbol_optionsbutton_");
    tue(f.frame_3, "frame_3");
    tue(f.frame_4, "frame_4");
    tue(f.cb_reset, "cb_reset");
    tue(f.optb_vorzeichen_minus, "optb_vorzeichen_minus");
    tue(f.optb_vorzeichen_plus, "optb_vorzeichen_plus");
    tue(f.label_parameter_vorzeichen, "label_parameter_vorzeichen");
    tue(f.cb_drucken, "cb_drucken");
}

// The dialog id of the template item `name`, 0 when the template has none.
int vorlagen_id(const wvorlage::Vorlage* vorlage, std::string_view name) {
    // The first item of that name wins; without a template every lookup gives 0.
    if (vorlage)
        for (const wvorlage::Element& e : vorlage->elemente)
            if (name == e.name)
                return e.id;
    return 0;
}

}  // namespace

bool haenge_formelbereich_an(Formelbereich& f, WForm& form) {
    bool alle = true;
    fuer_jedes_element(f, [&](auto*& member, const std::string& name) {
        // The old pointer is overwritten, not deleted, so an attached area must go through
        // loese_formelbereich before it is attached again.
        member = new std::remove_reference_t<decltype(*member)>();
        const int id = vorlagen_id(form.vorlage(), name);
        // `alle` stands last so that Create still runs for the remaining controls after one has
        // failed.
        alle = id != 0 && member->Create(&form, id) && alle;
    });
    return alle;
}

void loese_formelbereich(Formelbereich& f) {
    fuer_jedes_element(f, [](auto*& member, const std::string&) {
        delete member;
        // Deleting null does nothing, so a second call is harmless.
        member = nullptr;
    });
}
