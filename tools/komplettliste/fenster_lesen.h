#pragma once
// Walks the real main window as a user would: every subject button, every title of its list, every
// option button; reads what each shows.

#include <QStringList>
#include <vector>

#include "tools/komplettliste/formelliste.h"

class Form1_Numarel;

struct GeleseneFormeln {
    std::vector<FachEintrag> faecher;
    QStringList probleme;  // steps that could not be taken, pictures of no key
};

GeleseneFormeln lies_alle_formeln(Form1_Numarel& f);
