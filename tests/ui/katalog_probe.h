#pragma once
// A probe formula group for the catalogue's widget tests: it records every run (what the form held
// at that moment) and shows three parameter rows, as a group of three rows would. Its titles are
// listed only while a test holds a KatalogTest fixture.

#include <vector>

#include "tests/ui/fixture.h"

struct ProbeAufruf {
    int fachgebiet;
    WString titel;
    int option;
    int eingabeart;
    bool zeilen_neu;
    bool optionen_neu;
    bool bild_neu;
};

std::vector<ProbeAufruf>& probe_aufrufe();

// Titles of the probe in three lists; the Informatik one brings key filter 5.
inline constexpr const char* probe_titel_mathematik = "Test - Probe (Mathematik)";
inline constexpr const char* probe_titel_physik = "Test - Probe (Physik)";
inline constexpr const char* probe_titel_informatik = "Test - Probe (Informatik)";

class KatalogTest : public FensterTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the subject's list and double-clicks the title in it, as a user does.
    static void doppelklicke_titel(Form1_Numarel& f, int fachgebiet, const WString& titel);
    // The history file's bytes once the window's saves of it are made and reported; empty when
    // there is none.
    QByteArray verlauf() const;
    static void warte_auf_verlauf();
};
