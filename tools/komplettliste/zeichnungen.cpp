/*
 * Gives a drawing's key its German description from one fixed table, so that someone who cannot
 * see the picture still learns what it shows. The table is the sole state: the first call builds
 * it, and later calls read it unchanged. The caller passes the whole key, letter, number and the
 * ending _bild, and gets back the stored text or an empty string. A drawing added to the sources
 * therefore needs an entry here under exactly its key before it has a description.
 */
#include "tools/komplettliste/zeichnungen.h"

#include <QHash>

// The key must match character for character: m_61_bild gives the text of the equilateral
// triangle, while m_61 and M_61_bild both give an empty string, as nothing is trimmed or changed
// in case first. An unknown key raises no error and writes no message, so a drawing renamed
// without its entry shows up only through its missing description, and a caller that depends on
// one has to test the result. The returned string is a value of its own; changing it leaves the
// table as it was.
QString zeichnung_beschreibung(const QString& schluessel) {
    // Initialised when the first call reaches this line; if several threads arrive together, one
    // builds it and the others wait. The entries run by letter, then by number, m_98_bild before
    // m_102_bild, merely to help the reader, since QHash keeps no order. A key belongs here once:
    // a second entry with the same key would silently replace the first. Adjacent literals join
    // with nothing between them, so a text split over lines needs the space at the end of its
    // first part. QString reads these literals as UTF-8, which the umlauts, Greek letters and
    // raised signs depend on.
    static const QHash<QString, QString> beschreibungen = {
        {"c_21_bild",
         "Gleichgewicht der Säurekonstante: die Säure HA gibt ihr Proton an Wasser ab; HA und A⁻ "
         "bilden das eine, H₃O⁺ und H₂O das andere Säure-Base-Paar"},
        {"c_22_bild",
         "Gleichgewicht der Basenkonstante: die Base B nimmt ein Proton vom Wasser auf; B und HB⁺ "
         "bilden das eine, H₂O und OH⁻ das andere Säure-Base-Paar"},
        {"c_31_bild", "Satz von Hess: die Reaktion von A nach C direkt und über das Zwischenprodukt B"},
        {"e_1_bild",
         "Walmdach mit schräger Traufe: Grundriss, Schnitt durch beide Giebel und halber Schnitt quer zu den "
         "Längsseiten"},
        {"e_18_bild",
         "Walmdach mit verschiedener Dachneigung: Grundriss, Schnitt längs des Firsts und Schnitt quer "
         "zur Breite"},
        {"e_29_bild",
         "Walmdach mit außermittigem First: Grundriss, Schnitt längs des Firsts und Schnitt quer zur "
         "Breite"},
        {"m_39_bild", "Strahlensatz an zwei Strahlen aus Z, geschnitten von den Parallelen g und h"},
        {"m_41_bild", "Strahlensatz an drei Strahlen aus Z, geschnitten von den Parallelen g und h"},
        {"m_42_bild",
         "zwei Dreiecke ABC: im ersten die Seitenhalbierenden mit dem Schwerpunkt S, im zweiten die "
         "Höhen mit dem Höhenschnittpunkt H"},
        {"m_46_bild",
         "drei Dreiecke ABC: das erste mit seinen drei Winkeln und seinem Umkreis um M, das zweite mit "
         "seinen drei Winkelhalbierenden, das dritte mit dem Winkel α und seinem Inkreis"},
        {"m_48_bild",
         "dasselbe allgemeine Dreieck ABC dreimal: mit der Grundseite g = c, den drei Winkeln und der Höhe h "
         "von C auf die Grundseite; mit seinen drei Höhen; mit seinem Umkreis um M und dessen Radius r"},
        {"m_55_bild",
         "rechtwinkliges Dreieck ABC, rechter Winkel bei C, mit der Höhe h auf die Hypotenuse c und "
         "ihren Abschnitten q und p"},
        {"m_61_bild", "gleichseitiges Dreieck ABC mit der Höhe h von C auf AB und den drei Winkeln von 60°"},
        {"m_64_bild", "Rechteck ABCD mit den Seiten a und b und den Diagonalen e und f"},
        {"m_67_bild",
         "Quadrat ABCD mit der Seite a und den Diagonalen e und f, die sich rechtwinklig schneiden"},
        {"m_71_bild",
         "Raute ABCD mit vier gleichen Seiten a und den Diagonalen e und f, die sich rechtwinklig "
         "schneiden"},
        {"m_74_bild",
         "Trapez ABCD mit den parallelen Seiten a und c, den Schenkeln b und d, der Mittellinie m und "
         "der Höhe h"},
        {"m_78_bild",
         "Parallelogramm ABCD mit den Seiten a und b, den Diagonalen e und f, der Höhe auf a und dem "
         "Winkel α bei A"},
        {"m_82_bild",
         "Drachenviereck ABCD, symmetrisch zur Diagonale e, mit den kurzen Seiten a, den langen Seiten "
         "c und den Diagonalen e und f"},
        {"m_84_bild",
         "Sehnenviereck ABCD, die vier Ecken auf einem Kreis, mit den Seiten a, b, c, d und den "
         "Diagonalen e und f"},
        {"m_87_bild", "Kreis um den Mittelpunkt M mit Radius, Durchmesser, Umfang und Fläche"},
        {"m_90_bild",
         "Kreis um M mit der Sehne AB und der Tangente t in A: Sehnentangentenwinkel und "
         "Mittelpunktswinkel über der Sehne"},
        {"m_91_bild",
         "Kreisausschnitt um M mit den zwei Radien, dem Bogen, dem Mittelpunktswinkel und der Fläche"},
        {"m_95_bild",
         "Kreisring um M mit dem inneren und dem äußeren Radius, der Ringbreite und der Ringfläche"},
        {"m_98_bild",
         "Kreisabschnitt um M mit der Sehne, dem Bogen, der Höhe des Abschnitts, dem Radius und dem "
         "Mittelpunktswinkel"},
        {"m_102_bild",
         "regelmäßiges Vieleck, als Sechseck um den Mittelpunkt M gezeichnet, mit der Seite, dem "
         "Inkreisradius, dem Mittelpunktswinkel und der Fläche"},
        {"m_105_bild", "Würfel mit der Kante a und der Raumdiagonale e"},
        {"m_109_bild", "Quader mit der Breite a, der Tiefe b, der Höhe c und der Raumdiagonale e"},
        {"m_113_bild",
         "gerades Prisma auf dreieckiger Grundfläche mit der Grundfläche, der Grundkante a und der "
         "Höhe h"},
        {"m_117_bild", "gerades Prisma auf regelmäßigem Sechseck mit der Grundkante a und der Höhe h"},
        {"m_120_bild",
         "gerade quadratische Pyramide mit der Grundkante a, der Körperhöhe h und der Höhe der "
         "Seitenfläche"},
        {"m_123_bild", "regelmäßiges Tetraeder aus vier gleichseitigen Dreiecken mit der Kante a"},
        {"m_126_bild",
         "regelmäßige sechseckige Pyramide mit der Grundkante a, der Höhe der Seitenfläche und der "
         "Körperhöhe h"},
        {"m_129_bild",
         "quadratischer Pyramidenstumpf mit der Grundkante, der Deckkante, einer Seitenkante, der Höhe "
         "der Seitenfläche und der Körperhöhe"},
        {"m_132_bild",
         "dreiseitiger regelmäßiger Pyramidenstumpf mit der Grundkante, der Deckkante, der Höhe der "
         "Seitenfläche und der Körperhöhe"},
        {"m_135_bild",
         "sechsseitiger regelmäßiger Pyramidenstumpf mit der Grundkante, der Deckkante, der Höhe der "
         "Seitenfläche und der Körperhöhe"},
        {"m_138_bild",
         "gerader Kreiszylinder mit der Höhe h, dem Mittelpunkt M der Grundfläche, dem Radius r und "
         "dem Durchmesser d"},
        {"m_142_bild",
         "gerader Hohlzylinder mit der Höhe h, dem inneren und dem äußeren Radius und der Wandstärke"},
        {"m_146_bild", "gerader Kreiskegel mit der Körperhöhe h, der Mantellinie s und dem Radius r um M"},
        {"m_151_bild",
         "gerader Kegelstumpf mit dem oberen und dem unteren Radius, der Körperhöhe h und der "
         "Mantellinie s"},
        {"m_156_bild", "Kugel um den Mittelpunkt M mit dem Radius r und dem Durchmesser d"},
        {"m_159_bild",
         "Kugelschicht zwischen zwei parallelen Ebenen im Abstand h, mit den Radien der beiden "
         "Schnittkreise und dem Kugelradius"},
        {"m_162_bild",
         "Kugelausschnitt: der Kegel vom Mittelpunkt M zum Rand einer Kappe der Höhe h, mit dem "
         "Kugelradius und dem Radius des Grundkreises"},
        {"m_166_bild",
         "Kugelabschnitt: die Kappe der Höhe h, mit dem Kugelradius und dem Radius ihres Grundkreises"},
        {"m_171_bild",
         "rechtwinkliges Dreieck ABC, rechter Winkel bei C, mit den Katheten, der Hypotenuse und den "
         "Winkeln α und β"},
        {"m_174_bild",
         "drei allgemeine Dreiecke ABC: das erste mit den drei Seiten und den drei Seitenhalbierenden, das "
         "zweite mit den drei Winkeln und ihren Winkelhalbierenden, das dritte mit seinem Inkreis und "
         "dessen Radius"},
        {"p_185_bild",
         "Vergrößerung eines optischen Geräts: derselbe Gegenstand unter dem Sehwinkel ohne Gerät "
         "und unter dem größeren Sehwinkel mit Gerät"},
    };
    // A missing key makes value() return a default-constructed QString, which is null and so also
    // empty; hit and miss thus need no separate branches. Unlike operator[] on a non-const QHash,
    // value() does not insert the key it was asked for, so lookups of unknown keys leave the table
    // at its size. On a hit the result shares its characters with the stored text, because QString
    // is implicitly shared, and they are copied only once someone modifies the result.
    return beschreibungen.value(schluessel);
}
