// The history file after every user action, replayed from a seeded random run of choices, option
// and sign clicks, keys and "<<" / ">>" on the real window, against a plain model that does what
// the store and the history do one step at a time: every store operation loads the whole file,
// changes its lines and saves them all, and opening an entry with 20 present drops the oldest
// with "delete the lines above [2]" and 19 renamings.
#include <QAbstractButton>
#include <cstring>
#include <random>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/cp1252.h"
#include "tests/kern/schrittweiser_speicher.h"
#include "tests/ui/katalog_probe.h"

namespace {

// The history's steps on the model store, with the form's recording state.
class SchrittweiserVerlauf : public SchrittweiserSpeicher {
  public:
    bool aktiv = true;
    int index = 0;

    static QByteArray sektion(int n) { return "[" + QByteArray::number(n) + "]"; }
    int zaehle() const {
        int n = 0;
        while (pruefe_ini_sektion(sektion(n + 1))) ++n;
        return n;
    }
    void beginne(int fachgebiet, const WString& titel, int option) {
        aktiv = true;
        int n = zaehle();
        if (n >= 20) {
            loesche_ini_zeilen_vor("[2]");
            for (int i = 1; i <= 19; ++i) ersetze_ini_zeile(sektion(i + 1), sektion(i));
            n = zaehle();
        }
        index = n + 1;
        schreibe_ini_wert(sektion(index), "Gruppe=" + QByteArray::number(fachgebiet));
        schreibe_ini_wert(sektion(index), "Name=" + cp1252::kodiere_verlustfrei(titel.qt()));
        schreibe_ini_wert(sektion(index), "OButton=" + QByteArray::number(option));
    }
    void aktualisiere(Form1_Numarel& f) {
        if (!aktiv)
            return;
        schreibe_ini_wert(sektion(index), "OButton=" + QByteArray::number(f.aktuelle_option));
        for (int k = 1; k <= 7; ++k) {
            if (box_von(f, k)->GetVisible())
                schreibe_ini_wert(sektion(index),
                                  "Parameter" + QByteArray::number(k) + "=" +
                                      cp1252::kodiere_verlustfrei(box_von(f, k)->GetText().qt()));
        }
    }
    void zurueck() {
        if (aktiv)
            index = zaehle();
        aktiv = false;
        --index;
    }
    void vor() {
        aktiv = false;
        ++index;
    }
};

class VerlaufNachspielen : public KatalogTest {
  protected:
    // Titles of real formulas in four subjects, with rows, options, constants and signs of their own.
    std::vector<std::pair<int, WString>> titel_auswahl() const {
        std::vector<std::pair<int, WString>> titel;
        for (int fachgebiet : {1, 2, 3, 6}) {
            const auto tabelle = titeltabelle(fachgebiet);
            for (std::size_t i = 0; i < tabelle.size(); i += tabelle.size() / 2 + 1)
                titel.emplace_back(fachgebiet, WString(tabelle[i].titel));
        }
        // A sign row, and a title with "=" in it.
        titel.emplace_back(1, WString("quadratische Gleichungen"));
        titel.emplace_back(1, WString("Umformungen nach x - Variante:  a * x = b"));
        titel.emplace_back(4, WString(probe_titel_informatik));
        return titel;
    }

    // One run of `schritte` random actions; the file's bytes are compared after each.
    void spiele(std::uint32_t saat, int schritte, SchrittweiserVerlauf& modell) {
        Form1_Numarel& f = hauptform();
        const auto titel = titel_auswahl();
        std::mt19937 zufall(saat);
        const auto wuerfel = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
        const char* tasten = "0123456789,,\b\b";
        for (int schritt = 0; schritt < schritte; ++schritt) {
            const bool formel_da = f.cb_zurueck->GetVisible();
            std::string was;
            // The sign row shows for few formulas: while it does, it is clicked more often.
            const int aktion = formel_da ? wuerfel(10) : 0;
            const bool zeichen_da = f.optb_vorzeichen_plus->GetVisible();
            switch (zeichen_da && aktion >= 5 && aktion <= 6 ? 2 : aktion) {
                case 0: {
                    const auto& [fachgebiet, name] =
                        titel[static_cast<std::size_t>(wuerfel(static_cast<int>(titel.size())))];
                    was = "choice " + name.qt().toStdString();
                    doppelklicke_titel(f, fachgebiet, name);
                    modell.beginne(fachgebiet, name, 1);
                    break;
                }
                case 1: {
                    std::vector<int> sichtbar;
                    for (int k = 1; k <= 15; ++k)
                        if (optionsknopf_von(f, k)->GetVisible())
                            sichtbar.push_back(k);
                    if (sichtbar.empty())
                        continue;
                    const int k =
                        sichtbar[static_cast<std::size_t>(wuerfel(static_cast<int>(sichtbar.size())))];
                    was = "option " + std::to_string(k);
                    const int fachgebiet = f.fachgebiet, alt = f.aktuelle_option;
                    const WString name = f.aktueller_titel;
                    klicke(optionsknopf_von(f, k));
                    modell.beginne(fachgebiet, name, alt);
                    modell.aktualisiere(f);
                    break;
                }
                case 2: {
                    WOptionButton* zeichen = wuerfel(2) ? f.optb_vorzeichen_plus : f.optb_vorzeichen_minus;
                    if (!zeichen->GetVisible())
                        continue;
                    was = "sign";
                    klicke(zeichen);
                    modell.aktualisiere(f);
                    break;
                }
                case 3:
                case 4: {
                    WWindow* knopf = wuerfel(3) ? static_cast<WWindow*>(f.cb_zurueck) : f.cb_vor;
                    if (!knopf->GetEnabled() || !knopf->GetVisible())
                        continue;
                    const bool zurueck = knopf == f.cb_zurueck;
                    was = zurueck ? "<<" : ">>";
                    klicke(knopf);
                    zurueck ? modell.zurueck() : modell.vor();
                    break;
                }
                default: {
                    WTextBox* box = box_von(f, 1 + wuerfel(3));
                    if (!box->GetVisible())
                        continue;
                    const char taste_ = tasten[wuerfel(static_cast<int>(std::strlen(tasten)))];
                    was = std::string("key ") + (taste_ == '\b' ? "backspace" : std::string(1, taste_));
                    if (taste_ == '\b')
                        taste(box, Qt::Key_Backspace);
                    else
                        tippe(box, QString(QChar(taste_)));
                    modell.aktualisiere(f);
                }
            }
            const std::string wo = "step " + std::to_string(schritt) + " (" + was + ")";
            ASSERT_EQ(verlauf(), modell.platte) << wo;
            ASSERT_EQ(f.verlauf_aktiv, modell.aktiv) << wo;
            ASSERT_EQ(f.verlauf_index, modell.index) << wo;
        }
    }
};

TEST_F(VerlaufNachspielen, FromAnEmptyHistory) {
    SchrittweiserVerlauf modell;
    spiele(20261219, 500, modell);
    EXPECT_GE(modell.zaehle(), 20) << "the run should have filled the history";
}

TEST_F(VerlaufNachspielen, FromAFullHistory) {
    // Twenty entries as the program leaves them: a choice, some boxes typed, the next choice.
    SchrittweiserVerlauf modell;
    for (int n = 1; n <= 20; ++n) {
        modell.beginne(1 + n % 6, WString(QString("Größe %1 = x²").arg(n)), 1 + n % 3);
        if (n % 4 == 0)
            continue;  // left without typing
        for (int k = 1; k <= n % 3 + 1; ++k)
            modell.schreibe_ini_wert(
                SchrittweiserVerlauf::sektion(n),
                "Parameter" + QByteArray::number(k) + "=" + QByteArray::number(n * k) + ",5");
    }
    schreibe_datei("nmrl_log.log", modell.platte);
    spiele(4711, 300, modell);
}

}  // namespace
