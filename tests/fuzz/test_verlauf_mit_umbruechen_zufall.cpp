// Histories with line breaks inside values, as a build that wrote a pasted value as it was left
// them: random runs of list choices and updates whose values hold line breaks, NUL, forged
// sections and keys. The file is read keeping every entry whole (its title, subject, option and
// the first line of each box's value), and no forged section counts as an entry. The same runs
// through today's writer give a file that reading leaves as it is.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

struct Eintrag {
    QByteArray titel;
    int fachgebiet;
    int option;
    std::array<std::optional<QByteArray>, 7> boxen;
};

QByteArray zahl(int n) {
    return QByteArray::number(n);
}

// What an older build's count gave: the numbers "[1]", "[2]", ... before the first missing one,
// forged sections included.
int alte_zaehlung(const IniArbeitskopie& verlauf) {
    int n = 0;
    while (verlauf.finde_zeile(WString(QString::fromLatin1("[" + zahl(n + 1) + "]")))) ++n;
    return n;
}

WString als_text(const QByteArray& bytes) {
    return WString(QString::fromLatin1(bytes));
}

// A value with pieces of a paste: its own entry's section or the next number's, keys, empty
// lines, the code points of every line break and NUL.
// Only with `faelschen` forged sections.
QByteArray zufallswert(std::mt19937& zufall, int nummer, bool faelschen) {
    const std::vector<QByteArray> stuecke = {"12,5",
                                             "3",
                                             "\n",
                                             "\r\n",
                                             "\r",
                                             "\n\n",
                                             "\v",
                                             "\f",
                                             QByteArray(1, '\0'),
                                             "-",
                                             "Name=EVIL",
                                             "Gruppe=9",
                                             "x",
                                             " ",
                                             "[" + zahl(nummer) + "]",
                                             "[" + zahl(nummer + 1) + "]"};
    std::uniform_int_distribution<int> stueck(0, static_cast<int>(stuecke.size()) - (faelschen ? 1 : 3));
    for (;;) {
        QByteArray wert;
        for (int n = static_cast<int>(zufall() % 6); n > 0; --n) wert += stuecke[stueck(zufall)];
        // An empty line in front of a section is an entry's end wherever it stands (the one shape
        // that the reader cannot tell from a value's). So is a later value's empty line in front
        // of what an earlier value left, the reason why only the last update forges sections.
        if (!QByteArray(wert).replace("\r\n", "\n").contains("\n\n["))
            return wert;
    }
}

// The first line of the value as a reader splits the line it was written on.
QByteArray erste_zeile(const QByteArray& wert) {
    const qsizetype lf = wert.indexOf('\n');
    if (lf < 0)
        return wert;
    return wert.left(lf > 0 && wert[lf - 1] == '\r' ? lf - 1 : lf);
}

QByteArray ohne_steuerzeichen(const QByteArray& wert) {
    QByteArray ohne;
    for (char c : wert)
        if (static_cast<unsigned char>(c) >= 0x20)
            ohne += c;
    return ohne;
}

struct Lauf {
    std::vector<Eintrag> eintraege;
    QByteArray alt;  // the bytes an older build left
    QByteArray neu;  // the bytes today's writer leaves
};

// Entries opened one after another, each updated a few times while it is the newest, the way
// one window does it; as an older build wrote them (values as they were) and as today's does.
Lauf zufallslauf(std::mt19937& zufall) {
    Lauf lauf;
    IniArbeitskopie alt(WString(""), {});
    IniArbeitskopie neu(WString(""), {});
    for (int e = static_cast<int>(zufall() % 6) + 1; e > 0; --e) {
        Eintrag eintrag{"Titel " + zahl(static_cast<int>(zufall() % 100)),
                        static_cast<int>(zufall() % 6) + 1,
                        static_cast<int>(zufall() % 15) + 1,
                        {}};
        const int nummer = alte_zaehlung(alt) + 1;
        const WString sektion = als_text("[" + zahl(nummer) + "]");
        alt.schreibe_wert(sektion, als_text("Gruppe=" + zahl(eintrag.fachgebiet)));
        alt.schreibe_wert(sektion, als_text("Name=" + eintrag.titel));
        alt.schreibe_wert(sektion, als_text("OButton=" + zahl(eintrag.option)));
        const int eigene =
            oeffne_verlaufseintrag(neu, eintrag.fachgebiet, als_text(eintrag.titel), eintrag.option).nummer;
        Verlaufskennung kennung = verlaufskennung(neu, eigene);
        const std::size_t sichtbar = zufall() % 8;
        for (int aenderung = static_cast<int>(zufall() % 4); aenderung > 0; --aenderung) {
            const bool letzte = aenderung == 1;
            Verlaufsboxen boxen;
            alt.schreibe_wert(sektion, als_text("OButton=" + zahl(eintrag.option)), true);
            for (std::size_t k = 0; k < sichtbar; ++k) {
                const QByteArray wert = zufallswert(zufall, nummer, letzte);
                eintrag.boxen[k] = wert;
                boxen[k] = als_text(wert);
                alt.schreibe_wert(sektion, als_text("Parameter" + zahl(static_cast<int>(k) + 1) + "=" + wert),
                                  true);
            }
            EXPECT_EQ(schreibe_verlaufsstand(neu, kennung, eintrag.option, boxen), eigene);
            kennung = verlaufskennung(neu, eigene);
        }
        lauf.eintraege.push_back(eintrag);
    }
    lauf.alt = alt.als_datei();
    lauf.neu = neu.als_datei();
    return lauf;
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(VerlaufMitUmbruechenZufall, EveryEntryReadsWholeAndNoForgedSectionCounts) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(verlaufsdatei_name);
    const WString datei(pfad);
    std::mt19937 zufall(106);
    for (int runde = 0; runde < 400; ++runde) {
        const Lauf lauf = zufallslauf(zufall);
        for (const bool von_heute : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "round " << runde << (von_heute ? ", today's writer" : ", older build") << ":\n"
                         << (von_heute ? lauf.neu : lauf.alt).toStdString());
            const QByteArray bytes = von_heute ? lauf.neu : lauf.alt;
            schreibe(pfad, bytes);
            ASSERT_EQ(zaehle_verlaufseintraege(datei), static_cast<int>(lauf.eintraege.size()));
            for (std::size_t i = 0; i < lauf.eintraege.size(); ++i) {
                const Eintrag& soll = lauf.eintraege[i];
                const Verlaufseintrag ist = lies_verlaufseintrag(datei, static_cast<int>(i) + 1);
                EXPECT_EQ(ist.titel, als_text(soll.titel)) << "entry " << i + 1;
                EXPECT_EQ(ist.fachgebiet, soll.fachgebiet) << "entry " << i + 1;
                EXPECT_EQ(ist.option, soll.option) << "entry " << i + 1;
                for (std::size_t k = 0; k < 7; ++k) {
                    const QByteArray wert = !soll.boxen[k] ? QByteArray()
                                            : von_heute    ? ohne_steuerzeichen(*soll.boxen[k])
                                                           : erste_zeile(*soll.boxen[k]);
                    EXPECT_EQ(ist.parameter[k], als_text(wert)) << "entry " << i + 1 << ", box " << k + 1;
                }
            }
            EXPECT_EQ(lies(pfad), bytes) << "reading changed the file";
            IniArbeitskopie kopie(datei);
            bereinige_verlauf(kopie);
            if (von_heute) {
                EXPECT_EQ(kopie.als_datei(), IniArbeitskopie(datei).als_datei())
                    << "today's file was changed";
            }
            const QByteArray bereinigt = kopie.als_datei();
            bereinige_verlauf(kopie);
            EXPECT_EQ(kopie.als_datei(), bereinigt) << "a second pass found more";
        }
    }
}

}  // namespace
