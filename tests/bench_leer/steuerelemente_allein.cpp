// The main window's widget set as a program of its own, started by bench_start beside the real
// program. It takes the window's template and menu as data: the resources register them here,
// in the two lookups below, instead of in the platform layer, so that no code of ours is loaded.
#include <QApplication>
#include <QString>
#include <vector>

#include "platform/wdialogtemplate.h"
#include "platform/wmenu.h"
#include "tests/bench_leer/steuerelemente_des_hauptfensters.h"

namespace {

template <class Daten>
std::vector<const Daten*>& registriert() {
    static std::vector<const Daten*> alle;
    return alle;
}

template <class Daten>
const Daten* finde_in(const QString& name) {
    for (const Daten* d : registriert<Daten>())
        if (name.compare(QString::fromUtf8(d->name), Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

}  // namespace

void wvorlage::registriere(const Vorlage* vorlage) {
    registriert<Vorlage>().push_back(vorlage);
}
void wmenue::registriere(const Menue* menue) {
    registriert<Menue>().push_back(menue);
}
void wmenue::registriere(const Beschleuniger*) {}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    wie_ein_deutsches_qt_programm();
    const auto fenster = baue_steuerelemente_des_hauptfensters(
        finde_in<wvorlage::Vorlage>(QStringLiteral("ID_FORM1_NUMAREL")),
        finde_in<wmenue::Menue>(QStringLiteral("ID_FORM1_NUMAREL_MENU_NUMAREL")));
    if (!fenster)
        return 1;
    fenster->show();
    return app.exec();
}
